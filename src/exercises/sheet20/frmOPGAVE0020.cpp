/*
 * Supplies the piece positions of one puzzle; dragging, judging and finishing all run in the
 * PuzzleScreen base.
 */
#include "exercises/sheet20/frmOPGAVE0020.h"

#include "platform/Forms.h"
#include "platform/ScreenRegistry.h"

namespace kk {

namespace {

// Here every snap position equals its drop area's corner: piece 1 is accepted for 1620 < x < 3165
// and lands at 1620, 1245.
const PuzzleData kPuzzle{
    "1620 3675 6240 0315 1980 3825 4245 5910 ",
    "1245 0225 2010 2850 4110 4410 2520 3855 ",
    {{{1620, 1245},
      {3675, 225},
      {6240, 2010},
      {315, 2850},
      {1980, 4110},
      {3825, 4410},
      {4245, 2520},
      {5910, 3855}}},
};

const ScreenRegistration kScreen{"frmOPGAVE0020", 20, {0}, makeForm<FrmOPGAVE0020>};

} // namespace

FrmOPGAVE0020& frmOPGAVE0020() {
    return Forms::instance().get<FrmOPGAVE0020>(kScreen.name());
}

FrmOPGAVE0020::FrmOPGAVE0020() : PuzzleScreen("frmOPGAVE0020", kPuzzle) {}

} // namespace kk
