#pragma once
// Sheet 14, "Een beetje anders" ("Wat past niet?"): twelve things; those that are not Tobbel's do not fit.
// Its frame: the title row with the replay pictogram, the instruction and the dots, and the
// finish picture. The screen has this one instruction.

#include "exercises/ExerciseScreen.h"

namespace kk {

class FrmOPGAVE0014y final : public ExerciseScreen {
  public:
    FrmOPGAVE0014y();

  protected:
    void Form_Load() override;
    void Form_Activate() override;

  private:
    // Speaks the first instruction again.
    void picOEFNR_Click();
};

FrmOPGAVE0014y& frmOPGAVE0014y();

} // namespace kk
