#pragma once
#include "platform/Form.h"

#include <cstdint>

namespace kk {

// The farewell screen, the program's regular way to end: a tune, then Tobbel waving his paw for
// about six seconds, then the end of the program.
class FrmEINDE final : public Form {
  public:
    FrmEINDE();

  protected:
    void Form_Load() override;

  private:
    // Every 100 ms: the other frame; the 60th tick ends the program.
    void Timer1_Timer();

    std::int16_t mTicks = 0;
};

FrmEINDE& frmEINDE();

} // namespace kk
