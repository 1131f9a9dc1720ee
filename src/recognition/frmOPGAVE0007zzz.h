#pragma once
// Sheet 7, "Zoals op het blaadje": the suitcase game with the letters b, d, p, q.
// The screen has no activation handler: it speaks its first instruction once, as it is set up.

#include "exercises/ExerciseScreen.h"
#include "recognition/SuitcaseGame.h"

namespace kk {

class FrmOPGAVE0007zzz final : public ExerciseScreen {
  public:
    FrmOPGAVE0007zzz();

    SuitcaseGame& game() { return game_; }

  protected:
    void Form_Load() override;

  private:
    SuitcaseGame game_;
};

FrmOPGAVE0007zzz& frmOPGAVE0007zzz();

} // namespace kk
