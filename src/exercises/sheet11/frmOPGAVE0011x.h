#pragma once
// Sheet 11, "Een beetje anders": five tents in a garden, two pairs of equal ones and the big
// green tent. Once both pairs are found, a click on Tobbel sends him walking to the big tent, and
// he crawls in; then the finish picture appears (it is hidden during play, when the close box is
// the way back to the chooser).

#include "exercises/sheet11/TwoPairsScreen.h"

namespace kk {

class FrmOPGAVE0011x final : public TwoPairsScreen {
  public:
    FrmOPGAVE0011x();

  protected:
    void loadOwnParts() override;

  private:
    // The final click: Tobbel walks to the big tent and crawls in.
    void imgTOBBEL_Click();
};

FrmOPGAVE0011x& frmOPGAVE0011x();

} // namespace kk
