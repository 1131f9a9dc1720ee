#pragma once
#include "platform/Form.h"

namespace kk {

// The variant chooser: the sheet picture, its tune, and up to three ways to play the sheet.
class FrmSTART0001 final : public Form {
public:
    FrmSTART0001();
};

FrmSTART0001& frmSTART0001();

} // namespace kk
