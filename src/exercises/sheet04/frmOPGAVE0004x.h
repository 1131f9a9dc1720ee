#pragma once
// Sheet 4, "Een beetje anders": sixteen poses of the mascot, asked for one after the other. Its
// frame: the title row with the replay pictogram, the prompt and two rows of dots, and the finish
// picture in the play area.

#include "exercises/ExerciseScreen.h"

namespace kk {

class FrmOPGAVE0004x final : public ExerciseScreen {
  public:
    FrmOPGAVE0004x();

  protected:
    void Form_Load() override;
    void Form_Activate() override;

  private:
    // Speaks the first instruction again.
    void picOEFNR_Click();
};

FrmOPGAVE0004x& frmOPGAVE0004x();

} // namespace kk
