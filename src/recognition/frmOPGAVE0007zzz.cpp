/*
 * Joins the shared suitcase game to the screen for b, d, p and q: the record holds its settings,
 * the registration makes it findable, and loading and clicks are handed to the game.
 */
#include "recognition/frmOPGAVE0007zzz.h"

#include "platform/Forms.h"
#include "platform/ScreenRegistry.h"

namespace kk {

namespace {

constexpr SuitcaseScreen kRecord = {
    .targetMarks = {"b", "d", "p", "q"},
    .hasTargetLabel = true,
    .hasLetterTags = true,
    .searchingInstruction = "geluiden\\opk02.wav",
    .choosingAgainFlags = {3, 3, 3, 1},
};

const ScreenRegistration kScreen{"frmOPGAVE0007zzz", 7, {0}, makeForm<FrmOPGAVE0007zzz>};

} // namespace

// The lookup uses the name held by the registration, so those two cannot drift apart; the same
// name in the constructor must be kept equal by hand.
FrmOPGAVE0007zzz& frmOPGAVE0007zzz() {
    return Forms::instance().get<FrmOPGAVE0007zzz>(kScreen.name());
}

FrmOPGAVE0007zzz::FrmOPGAVE0007zzz() : ExerciseScreen("frmOPGAVE0007zzz", true), game_(*this, kRecord) {
    onClick("lblSELECT", [this](int index) { game_.lblSELECT_Click(index); });
    onClick("lblB", [this](int index) { game_.findSuitcase(1, index); });
    onClick("lblD", [this](int index) { game_.findSuitcase(2, index); });
    onClick("lblP", [this](int index) { game_.findSuitcase(3, index); });
    onClick("lblQ", [this](int index) { game_.findSuitcase(4, index); });
    onClick("picOEFNR", [this](int) { game_.picOEFNR_Click(); });
}

void FrmOPGAVE0007zzz::Form_Load() {
    game_.Form_Load();
}

} // namespace kk
