#pragma once
// Sheet 11, "Extra spelletje": five sailing boats on the sea, two pairs of equal ones. Its frame:
// the replay pictogram, the stage-0 instruction and the finish picture (a plain image here).

#include "exercises/ExerciseScreen.h"

namespace kk {

class FrmOPGAVE0011z final : public ExerciseScreen {
  public:
    FrmOPGAVE0011z();

  protected:
    void Form_Load() override;
    void Form_Activate() override;

  private:
    // Speaks the first instruction again.
    void picOEFNR_Click();
};

FrmOPGAVE0011z& frmOPGAVE0011z();

} // namespace kk
