#pragma once
#include "platform/Form.h"

namespace kk {

// The start page: the child's first name, the ten sheet buttons, help and stop.
class FrmOPSTART final : public Form {
public:
    FrmOPSTART();

protected:
    void Form_Load() override;
};

FrmOPSTART& frmOPSTART();

} // namespace kk
