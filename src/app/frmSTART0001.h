#pragma once
#include "platform/Form.h"

namespace kk {

// The variant chooser: the sheet picture, its tune, and up to three ways to play the sheet. The
// start page sets its caption, picture and buttons before showing it; it stays loaded beneath
// every exercise screen it opens.
class FrmSTART0001 final : public Form {
  public:
    FrmSTART0001();

  protected:
    void Form_Load() override;

  private:
    // The one tick of the timer armed by the set-up: the tune, once per load.
    void Timer1_Timer();
    // Index 0..2: the variant (gVariant) and its exercise screen; 3: back to the start page.
    void cmdSOORT_Click(int index);
};

FrmSTART0001& frmSTART0001();

} // namespace kk
