#pragma once
// Sheet 24, all three variants ("Luister en klik"): four spoken questions, each answered by one
// of the three pictures in its row of twelve; the variant picks the question set. A right click
// colours the picture, a row frame marks the row of the open question.

#include "exercises/ExerciseScreen.h"

#include <array>
#include <cstdint>
#include <string>

namespace kk {

class FrmOPGAVE0024 final : public ExerciseScreen {
  public:
    FrmOPGAVE0024();

  protected:
    void Form_Load() override;
    void Form_Activate() override;

  private:
    // A click on picture `index`, judged against the open question (gStep).
    void lblMASK_Click(int index);
    // Speaks the open question again.
    void picOEFNR_Click();
    // Builds the name of the open question's sound into gSoundName and plays it in the
    // background.
    void speakOpenQuestion();

    // The answer key of the chosen set: field q (three characters) is the right picture of
    // question q.
    std::string mKey;
    // The row frame's Top for questions 1 to 3 (question 0 keeps the layout's place).
    std::array<std::int16_t, 4> mRowTops{};
};

FrmOPGAVE0024& frmOPGAVE0024();

} // namespace kk
