#pragma once
// Sheet 11, "Zoals op het blaadje": three rows of five figures, two pairs of equal ones and one
// odd one in each row. Six stages: first one pair per row (whichever pair the child clicks first),
// then the other pair of each row. A row frame shows the row of the stage; every figure found
// keeps its answer mark.

#include "exercises/ExerciseScreen.h"

namespace kk {

class FrmOPGAVE0011 final : public ExerciseScreen {
  public:
    FrmOPGAVE0011();

  protected:
    void Form_Load() override;
    void Form_Activate() override;

  private:
    // A click on figure `index`, judged against the pair list of the stage (gStep).
    void lblANTWOORD_Click(int index);
    // Speaks the instruction of the stage again.
    void picOEFNR_Click();
    // The stage `completed` is done: on to the next one, or the end after the sixth.
    void finishStage(int completed);
};

FrmOPGAVE0011& frmOPGAVE0011();

} // namespace kk
