#pragma once
// Sheet 20, "Een beetje anders": the puzzle of the girl and the boy building a big sandcastle; eight pieces
// dragged from the tray onto the drawing. The replay pictogram, the instruction and the finish picture lie on
// the form.

#include "exercises/sheet20/PuzzleScreen.h"

namespace kk {

class FrmOPGAVE0020x final : public PuzzleScreen {
  public:
    FrmOPGAVE0020x();

  protected:
    void Form_Load() override;
};

FrmOPGAVE0020x& frmOPGAVE0020x();

} // namespace kk
