#include "exercises/sheet20/frmOPGAVE0020x.h"

#include "platform/Forms.h"
#include "platform/ScreenRegistry.h"
#include "platform/controls/Image.h"

namespace kk {

namespace {

const PuzzleData kPuzzle{
    "5985 4305 6300 3735 2040 3900 1680 0375 ",
    "3810 2490 1980 0180 4080 4365 1230 2820 ",
    {{{5985, 3825},
      {4305, 2490},
      {6300, 1980},
      {3750, 195},
      {2040, 4095},
      {3900, 4395},
      {1680, 1230},
      {375, 2820}}},
};

const ScreenRegistration kScreen{"frmOPGAVE0020x", 20, {1}, makeForm<FrmOPGAVE0020x>};

} // namespace

FrmOPGAVE0020x& frmOPGAVE0020x() {
    return Forms::instance().get<FrmOPGAVE0020x>(kScreen.name());
}

FrmOPGAVE0020x::FrmOPGAVE0020x() : PuzzleScreen("frmOPGAVE0020x", kPuzzle) {}

// The complete picture is hidden by the set-up as well as by the layout.
void FrmOPGAVE0020x::Form_Load() {
    PuzzleScreen::Form_Load();
    image("Image1").setVisible(false);
}

} // namespace kk
