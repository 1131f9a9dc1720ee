#pragma once
// Sheet 26 ("Tellen en aanklikken"): count what the football picture shows, in four rounds. Each
// round has its own frame of eight white boxes; the child marks as many boxes as there are things
// to count and clicks the goal to have the count judged. A right count opens the next round's
// frame beside the previous one.

#include "exercises/ExerciseScreen.h"

namespace kk {

class FrmOPGAVE0026 final : public ExerciseScreen {
  public:
    FrmOPGAVE0026();

  protected:
    void Form_Load() override;
    void Form_Activate() override;

  private:
    // Marks box `index` in the colour of its round, or makes a marked box white again.
    void lblBAL_Click(int index);
    // The check of the current round (gStep): too many, too few or right.
    void lblMASK_Click();
    // Speaks the instruction of the current round.
    void picOEFNR_Click();
    // The verdict of a wrong count: shown and spoken for four seconds, then the round's text again.
    void showVerdict(int round, const char* text, const char* sound);
    // gSoundName for the current round, then that instruction spoken.
    void speakRoundInstruction();
};

FrmOPGAVE0026& frmOPGAVE0026();

} // namespace kk
