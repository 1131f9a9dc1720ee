#pragma once
// Sheet 29, all three variants ("Luister en klik"): three spoken questions about Selinde's
// dresses, Korvan's outfits and Tobbel's cutlery, each answered by one of the three pictures in
// its row; the variant picks the question set. A right click colours the picture.

#include "exercises/ExerciseScreen.h"

namespace kk {

class FrmOPGAVE0029 final : public ExerciseScreen {
  public:
    FrmOPGAVE0029();

  protected:
    void Form_Load() override;
    void Form_Activate() override;

  private:
    // A click on picture `index`, judged against the open question (gStep).
    void lblMASK_Click(int index);
    // Speaks the open question again (after the end: the last one).
    void picOEFNR_Click();
    // Builds the name of the open question's sound into gSoundName and plays it in the
    // background.
    void speakOpenQuestion();
};

FrmOPGAVE0029& frmOPGAVE0029();

} // namespace kk
