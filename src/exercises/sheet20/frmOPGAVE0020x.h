#pragma once
// Sheet 20, "Een beetje anders": a puzzle of eight pieces dragged onto the drawing. Its frame:
// the replay pictogram, the instruction and the finish
// picture, on the form. One instruction serves the whole exercise.

#include "exercises/ExerciseScreen.h"

namespace kk {

class FrmOPGAVE0020x final : public ExerciseScreen {
  public:
    FrmOPGAVE0020x();

  protected:
    void Form_Activate() override;

  private:
    // Speaks the first instruction again.
    void picOEFNR_Click();
};

FrmOPGAVE0020x& frmOPGAVE0020x();

} // namespace kk
