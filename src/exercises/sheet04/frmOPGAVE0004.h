#pragma once
// Sheet 4, "Zoals op het blaadje": four questions about three rows of drawings (bones, dogs
// carrying bones, children with sticks), asked one after the other. A row frame encloses the
// pictures of the open question; a right click rings, marks the picture for good, and moves on.

#include "exercises/ExerciseScreen.h"

namespace kk {

class FrmOPGAVE0004 final : public ExerciseScreen {
  public:
    FrmOPGAVE0004();

  protected:
    void Form_Load() override;
    void Form_Activate() override;

  private:
    // A click on hit area `index`, judged against the open question (gStep).
    void lblANTWOORD_Click(int index);
    // Speaks the open question again: the one whose label is visible.
    void picOEFNR_Click();
};

FrmOPGAVE0004& frmOPGAVE0004();

} // namespace kk
