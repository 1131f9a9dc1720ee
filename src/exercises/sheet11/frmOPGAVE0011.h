#pragma once
// Sheet 11, "Zoals op het blaadje": three rows of figures, two pairs of equal ones in each. Its
// frame: the replay pictogram, the stage-0 instruction and the finish picture.

#include "exercises/ExerciseScreen.h"

namespace kk {

class FrmOPGAVE0011 final : public ExerciseScreen {
  public:
    FrmOPGAVE0011();

  protected:
    void Form_Load() override;
    void Form_Activate() override;

  private:
    // Speaks the first instruction again.
    void picOEFNR_Click();
};

FrmOPGAVE0011& frmOPGAVE0011();

} // namespace kk
