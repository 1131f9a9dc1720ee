#pragma once
// Sheet 20, "Zoals op het blaadje": a puzzle of eight pieces dragged onto the drawing. Its frame:
// the title row with the replay pictogram and the
// instruction, and the finish picture on the board. One instruction serves the whole exercise.

#include "exercises/ExerciseScreen.h"

namespace kk {

class FrmOPGAVE0020 final : public ExerciseScreen {
  public:
    FrmOPGAVE0020();

  protected:
    void Form_Activate() override;

  private:
    // Speaks the first instruction again.
    void picOEFNR_Click();
};

FrmOPGAVE0020& frmOPGAVE0020();

} // namespace kk
