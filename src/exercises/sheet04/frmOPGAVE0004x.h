#pragma once
// Sheet 4, "Een beetje anders": sixteen poses of the mascot, asked for one after the other. A right
// click sends the coloured figure of that pose gliding in from an edge of the play area onto its
// uncoloured drawing; a dot goes out and the next prompt is shown and spoken.

#include "exercises/ExerciseScreen.h"

namespace kk {

class FrmOPGAVE0004x final : public ExerciseScreen {
  public:
    FrmOPGAVE0004x();

  protected:
    void Form_Load() override;
    void Form_Activate() override;

  private:
    // A click on the hit area of pose `index`, judged against the open prompt (gStep).
    void lblMASK_Click(int index);
    // Speaks the open prompt; silent once every pose is found.
    void picOEFNR_Click();
    // Builds gSoundName for the open prompt and plays it.
    void playPrompt(int flags);
};

FrmOPGAVE0004x& frmOPGAVE0004x();

} // namespace kk
