#pragma once
// Sheet 20, "Extra spelletje": a puzzle of eight pieces dragged onto the drawing. Its frame:
// the replay pictogram, the instruction and the finish
// picture, on the form. One instruction serves the whole exercise.

#include "exercises/ExerciseScreen.h"

namespace kk {

class FrmOPGAVE0020y final : public ExerciseScreen {
  public:
    FrmOPGAVE0020y();

  protected:
    void Form_Activate() override;

  private:
    // Speaks the first instruction again.
    void picOEFNR_Click();
};

FrmOPGAVE0020y& frmOPGAVE0020y();

} // namespace kk
