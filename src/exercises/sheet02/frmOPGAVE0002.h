#pragma once
// Sheet 2, "Zoals op het blaadje": the playground, a scene game in two phases. Its frame: the
// title row with the replay pictogram, the phase-1 instruction and the dots, and the finish picture.

#include "exercises/ExerciseScreen.h"

namespace kk {

class FrmOPGAVE0002 final : public ExerciseScreen {
  public:
    FrmOPGAVE0002();

  protected:
    void Form_Load() override;
    void Form_Activate() override;

  private:
    // Speaks the first instruction again.
    void picOEFNR_Click();
};

FrmOPGAVE0002& frmOPGAVE0002();

} // namespace kk
