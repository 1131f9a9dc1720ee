#pragma once
// Sheet 17, "Zoals op het blaadje": find everything that can drive, then every animal. Its frame:
// the replay pictogram, the stage-0 instruction, the dots and the finish picture, on the form.

#include "exercises/ExerciseScreen.h"

namespace kk {

class FrmOPGAVE0017 final : public ExerciseScreen {
  public:
    FrmOPGAVE0017();

  protected:
    void Form_Load() override;
    void Form_Activate() override;

  private:
    // Speaks the first instruction again.
    void picOEFNR_Click();
};

FrmOPGAVE0017& frmOPGAVE0017();

} // namespace kk
