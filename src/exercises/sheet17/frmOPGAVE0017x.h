#pragma once
// Sheet 17, "Een beetje anders": find every animal that can fly, then every Tobbel. Its frame: the
// title row with the stage-0 instruction, the dots and the mouse pictogram; the replay pictogram
// and the finish picture.

#include "exercises/ExerciseScreen.h"

namespace kk {

class FrmOPGAVE0017x final : public ExerciseScreen {
  public:
    FrmOPGAVE0017x();

  protected:
    void Form_Load() override;
    void Form_Activate() override;

  private:
    // Speaks the first instruction again.
    void picOEFNR_Click();
};

FrmOPGAVE0017x& frmOPGAVE0017x();

} // namespace kk
