#pragma once
// Sheet 11, "Extra spelletje": five sailing boats on the sea, two pairs of equal ones and the
// green boat. Once both pairs are found, a click on the sandcastle sends the green boat sailing
// away over the waves.

#include "exercises/sheet11/TwoPairsScreen.h"

namespace kk {

class FrmOPGAVE0011z final : public TwoPairsScreen {
  public:
    FrmOPGAVE0011z();

  protected:
    void loadOwnParts() override;

  private:
    // The final click: the green boat sails away to the right.
    void lblMASK_Click();
};

FrmOPGAVE0011z& frmOPGAVE0011z();

} // namespace kk
