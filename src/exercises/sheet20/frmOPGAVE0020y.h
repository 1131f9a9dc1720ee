#pragma once
// Sheet 20, "Extra spelletje": the puzzle of the children playing on the beach; eight pieces dragged from the
// tray onto the drawing. The replay pictogram, the instruction and the finish picture lie on the form.

#include "exercises/sheet20/PuzzleScreen.h"

namespace kk {

class FrmOPGAVE0020y final : public PuzzleScreen {
  public:
    FrmOPGAVE0020y();

  protected:
    void Form_Load() override;
};

FrmOPGAVE0020y& frmOPGAVE0020y();

} // namespace kk
