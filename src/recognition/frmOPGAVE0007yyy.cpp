/*
 * Runs the suitcase game with N, M, W and V by handing the shared game a record of its settings.
 * The click handlers and the loading step hold no rules of their own; they pass straight to that
 * game.
 */
#include "recognition/frmOPGAVE0007yyy.h"

#include "platform/Forms.h"
#include "platform/ScreenRegistry.h"

namespace kk {

namespace {

constexpr SuitcaseScreen kRecord = {
    .targetMarks = {"N", "M", "W", "V"},
    .hasTargetLabel = true,
    .hasLetterTags = true,
    .searchingInstruction = "geluiden\\opk02.wav",
    .choosingAgainFlags = {1, 3, 3, 1},
};

const ScreenRegistration kScreen{"frmOPGAVE0007yyy", 7, {1}, makeForm<FrmOPGAVE0007yyy>};

} // namespace

FrmOPGAVE0007yyy& frmOPGAVE0007yyy() {
    return Forms::instance().get<FrmOPGAVE0007yyy>(kScreen.name());
}

// The base is built before game_, so the game receives a reference to a screen whose base part
// exists already.
FrmOPGAVE0007yyy::FrmOPGAVE0007yyy() : ExerciseScreen("frmOPGAVE0007yyy", true), game_(*this, kRecord) {
    onClick("lblSELECT", [this](int index) { game_.lblSELECT_Click(index); });
    onClick("lblB", [this](int index) { game_.findSuitcase(1, index); });
    onClick("lblD", [this](int index) { game_.findSuitcase(2, index); });
    onClick("lblP", [this](int index) { game_.findSuitcase(3, index); });
    onClick("lblQ", [this](int index) { game_.findSuitcase(4, index); });
    onClick("picOEFNR", [this](int) { game_.picOEFNR_Click(); });
}

void FrmOPGAVE0007yyy::Form_Load() {
    game_.Form_Load();
}

} // namespace kk
