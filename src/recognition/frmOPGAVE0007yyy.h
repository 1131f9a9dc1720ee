#pragma once
// Sheet 7, "Een beetje anders": the suitcase game with the letters N, M, W, V.
// The screen has no activation handler: it speaks its first instruction once, as it is set up.

#include "exercises/ExerciseScreen.h"
#include "recognition/SuitcaseGame.h"

namespace kk {

class FrmOPGAVE0007yyy final : public ExerciseScreen {
  public:
    FrmOPGAVE0007yyy();

    SuitcaseGame& game() { return game_; }

  protected:
    void Form_Load() override;

  private:
    SuitcaseGame game_;
};

FrmOPGAVE0007yyy& frmOPGAVE0007yyy();

} // namespace kk
