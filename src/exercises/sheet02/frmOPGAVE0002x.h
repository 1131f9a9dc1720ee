#pragma once
// Sheet 2, "Een beetje anders": the beach, a scene game in two phases. Its frame: the title row
// with the replay pictogram, the phase-1 instruction and the dots, and the finish picture.

#include "exercises/ExerciseScreen.h"

namespace kk {

class FrmOPGAVE0002x final : public ExerciseScreen {
  public:
    FrmOPGAVE0002x();

  protected:
    void Form_Load() override;
    void Form_Activate() override;

  private:
    // Speaks the first instruction again.
    void picOEFNR_Click();
};

FrmOPGAVE0002x& frmOPGAVE0002x();

} // namespace kk
