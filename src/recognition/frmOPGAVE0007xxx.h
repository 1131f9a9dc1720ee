#pragma once
// Sheet 7, "Extra spelletje": the suitcase game with the digits 6, 9, 1, 7. Its frame: the replay
// pictogram, the choosing instruction, the dots and the finish picture. The screen has no
// activation handler: it speaks its first instruction once, as it is set up.

#include "exercises/ExerciseScreen.h"

namespace kk {

class FrmOPGAVE0007xxx final : public ExerciseScreen {
  public:
    FrmOPGAVE0007xxx();

  protected:
    void Form_Load() override;

  private:
    // Speaks the first instruction again.
    void picOEFNR_Click();
};

FrmOPGAVE0007xxx& frmOPGAVE0007xxx();

} // namespace kk
