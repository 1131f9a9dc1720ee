#pragma once
// The game of both sheet-17 screens: a scene full of objects; the child clicks every object of a
// first kind, then every object of a second kind. A found object is coloured in and makes its own
// sound; anything else croaks the frog. Everything the game keeps lives in the shared variables
// (gAnswers 0 and 1: the index lists of the two stages, gMarks: the countdown behind the dots,
// gStep: the stage for the replay pictogram); the stage itself is read from which instruction
// label is visible.

#include "exercises/ExerciseScreen.h"

#include <array>
#include <string>

namespace kk {

struct KindHuntData {
    const char* formName;
    int items;              // hit areas lblMASK(0) .. items - 1, coloured copies alike
    int lastOfSecondKind;   // stage 0 is items 0..3, stage 1 items 4..this one
    const char* secondList; // gAnswers(1) at the set-up
    int dots;               // Shape1(0) .. dots - 1, the whole row
    std::array<const char*, 2> instructions;
    int instructionFlags;   // step 0 on activation and stage 1 at the change
    bool pauseBeforeTheEnd; // 2000 ms before the screen is repainted for the done sound
};

class ClickAllOfAKind : public ExerciseScreen {
  public:
    explicit ClickAllOfAKind(const KindHuntData& data);

  protected:
    void Form_Load() override;
    void Form_Activate() override;

    // Plays the own sound of a found item (with flags 2: the screen waits until it has ended).
    virtual void playOwnSound(int index) = 0;

  private:
    void lblMASK_Click(int index);
    void picOEFNR_Click();
    // The index of the first visible instruction label, or -1 once the game is over.
    int stage();
    void showDots(int count);

    const KindHuntData& data_;
};

} // namespace kk
