#pragma once
// Sheet 20, "Zoals op het blaadje": the puzzle of the boy with the kite, the boat and the
// sandcastle; eight pieces dragged from the tray onto the drawing. The title row holds the replay
// pictogram and the instruction; the finish picture lies on the board.

#include "exercises/sheet20/PuzzleScreen.h"

namespace kk {

class FrmOPGAVE0020 final : public PuzzleScreen {
  public:
    FrmOPGAVE0020();
};

FrmOPGAVE0020& frmOPGAVE0020();

} // namespace kk
