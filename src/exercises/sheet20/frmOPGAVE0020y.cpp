/*
 * Supplies the piece positions of one puzzle and adds a set-up step for the finish picture; the
 * play itself runs in PuzzleScreen.
 */
#include "exercises/sheet20/frmOPGAVE0020y.h"

#include "platform/Forms.h"
#include "platform/ScreenRegistry.h"
#include "platform/controls/Image.h"

namespace kk {

namespace {

// The two tables are not interchangeable: pieces 4, 6 and 8 snap 15 twips away from their area's
// corner, as piece 4 with area left 465 and snap left 480.
const PuzzleData kPuzzle{
    "1770 3825 6390 0465 2130 3975 4395 6090 ",
    "1290 0240 2025 2895 4155 4470 2550 3885 ",
    {{{1770, 1290},
      {3825, 240},
      {6390, 2025},
      {480, 2895},
      {2130, 4155},
      {3990, 4455},
      {4395, 2550},
      {6075, 3885}}},
};

const ScreenRegistration kScreen{"frmOPGAVE0020y", 20, {2}, makeForm<FrmOPGAVE0020y>};

} // namespace

FrmOPGAVE0020y& frmOPGAVE0020y() {
    return Forms::instance().get<FrmOPGAVE0020y>(kScreen.name());
}

FrmOPGAVE0020y::FrmOPGAVE0020y() : PuzzleScreen("frmOPGAVE0020y", kPuzzle) {}

// The set-up places the complete picture over the whole drawing before hiding it.
void FrmOPGAVE0020y::Form_Load() {
    // Must still run: it loads the position tables that judge a drop and resets gMarks.
    PuzzleScreen::Form_Load();
    Image& complete = image("Image1");
    complete.setTop(0);
    complete.setLeft(0);
    complete.setWidth(7995);
    complete.setHeight(6045);
    complete.setVisible(false);
}

} // namespace kk
