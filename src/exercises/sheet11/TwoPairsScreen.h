#pragma once
// The design that the tent and the boat screens of sheet 11 share: five items, two pairs of equal
// ones and one odd one. Stage 0 finds a pair (whichever the child clicks first), stage 1 the other
// pair, stage 2 waits for the final click, which runs the screen's own final animation.

#include "exercises/ExerciseScreen.h"

#include <array>

namespace kk {

class TwoPairsScreen : public ExerciseScreen {
  public:
    struct Words {
        std::array<const char*, 3> texts;        // the instruction label of stages 0, 1, 2
        std::array<const char*, 3> instructions; // the spoken instruction of stages 0, 1, 2
        int activateFlags;                       // how the step-0 instruction plays on activation
    };

  protected:
    TwoPairsScreen(std::string formName, bool returnsOnClose, const Words& words);

    void Form_Load() override;
    void Form_Activate() override;
    // The part of the set-up that only this screen has (its mascot or sailing boat).
    virtual void loadOwnParts() = 0;

    // Both pairs found: the final click is what is left.
    [[nodiscard]] static bool bothPairsFound();
    // Hides the instruction and the four answer marks of the pairs, as the final animation begins.
    void clearForTheEnd();
    // Repaints and pauses: one frame of a final animation.
    void frame(int pauseMs);

  private:
    // A click on item `index`, judged against the pair list of the stage (gStep).
    void lblANTWOORD_Click(int index);
    // Speaks the instruction of the stage again.
    void picOEFNR_Click();

    const Words& words_;
};

} // namespace kk
