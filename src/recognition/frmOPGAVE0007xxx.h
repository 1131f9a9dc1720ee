#pragma once
// Sheet 7, "Extra spelletje": the suitcase game with the digits 6, 9, 1, 7; the digits of the
// example suitcases show themselves, so it has no target label and no letter tags.
// The screen has no activation handler: it speaks its first instruction once, as it is set up.

#include "exercises/ExerciseScreen.h"
#include "recognition/SuitcaseGame.h"

namespace kk {

class FrmOPGAVE0007xxx final : public ExerciseScreen {
  public:
    FrmOPGAVE0007xxx();

    SuitcaseGame& game() { return game_; }

  protected:
    void Form_Load() override;

  private:
    SuitcaseGame game_;
};

FrmOPGAVE0007xxx& frmOPGAVE0007xxx();

} // namespace kk
