#pragma once
// Sheet 14, "Zoals op het blaadje" ("Wat past niet?"): twelve scenes; the winter ones do not fit the summer.
// Its frame: the title row with the replay pictogram, the instruction and the dots, and the
// finish picture. The screen has this one instruction.

#include "exercises/ExerciseScreen.h"

namespace kk {

class FrmOPGAVE0014x final : public ExerciseScreen {
  public:
    FrmOPGAVE0014x();

  protected:
    void Form_Load() override;
    void Form_Activate() override;

  private:
    // Speaks the first instruction again.
    void picOEFNR_Click();
};

FrmOPGAVE0014x& frmOPGAVE0014x();

} // namespace kk
