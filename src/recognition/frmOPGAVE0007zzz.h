#pragma once
// Sheet 7, "Zoals op het blaadje": the suitcase game with the letters b, d, p, q. Its frame: the replay
// pictogram, the choosing instruction, the dots and the finish picture. The screen has no
// activation handler: it speaks its first instruction once, as it is set up.

#include "exercises/ExerciseScreen.h"

namespace kk {

class FrmOPGAVE0007zzz final : public ExerciseScreen {
  public:
    FrmOPGAVE0007zzz();

  protected:
    void Form_Load() override;

  private:
    // Speaks the first instruction again.
    void picOEFNR_Click();
};

FrmOPGAVE0007zzz& frmOPGAVE0007zzz();

} // namespace kk
