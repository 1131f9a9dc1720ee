#pragma once
// Sheet 11, "Een beetje anders": five tents in a garden, two pairs of equal ones. Its frame: the
// replay pictogram, the stage-0 instruction, and the finish picture, which stays hidden during
// play (the close box leads back to the chooser meanwhile).

#include "exercises/ExerciseScreen.h"

namespace kk {

class FrmOPGAVE0011x final : public ExerciseScreen {
  public:
    FrmOPGAVE0011x();

  protected:
    void Form_Load() override;
    void Form_Activate() override;

  private:
    // Speaks the first instruction again.
    void picOEFNR_Click();
};

FrmOPGAVE0011x& frmOPGAVE0011x();

} // namespace kk
