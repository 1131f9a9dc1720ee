#pragma once
// Sheet 4, "Extra spelletje": two questions about two rows of beach balls. A right click sends
// the sniffing mascot of that row walking to the right ball, whose big copy then appears.

#include "exercises/ExerciseScreen.h"

namespace kk {

class FrmOPGAVE0004y final : public ExerciseScreen {
  public:
    FrmOPGAVE0004y();

  protected:
    void Form_Load() override;
    void Form_Activate() override;

  private:
    // A click on hit area `index`, judged against the open question (gStep).
    void lblANTWOORD_Click(int index);
    // Speaks the question that gInstruction names.
    void picOEFNR_Click();
};

FrmOPGAVE0004y& frmOPGAVE0004y();

} // namespace kk
