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

// The screen that the chooser opens for a sheet position (gSheet, 1..10) and a variant, or none
// for an empty cell or a sheet outside 1..10.
Form* exerciseScreenFor(int sheet, int variant);
// Shows that screen (nothing for an empty cell). Only one exercise screen is loaded at a time:
// another one still loaded (the chooser was brought to the front by the window system) is
// unloaded first, so no screen ever plays on with another screen's shared state.
void openExercise(int sheet, int variant);

} // namespace kk
