#pragma once
// Sheet 7, "Een beetje anders": the suitcase game with the letters N, M, W, V. Its frame: the replay
// pictogram, the choosing instruction, the dots and the finish picture. The screen has no
// activation handler: it speaks its first instruction once, as it is set up.

#include "exercises/ExerciseScreen.h"

namespace kk {

class FrmOPGAVE0007yyy final : public ExerciseScreen {
  public:
    FrmOPGAVE0007yyy();

  protected:
    void Form_Load() override;

  private:
    // Speaks the first instruction again.
    void picOEFNR_Click();
};

FrmOPGAVE0007yyy& frmOPGAVE0007yyy();

} // namespace kk
