/*
 * Sets up one suitcase game screen: a constant record tells the shared game how this screen
 * differs, a registration object enters it under a name, sheet and variant, and clicks go straight
 * on to the game.
 */
#include "recognition/frmOPGAVE0007xxx.h"

#include "platform/Forms.h"
#include "platform/ScreenRegistry.h"

namespace kk {

namespace {

constexpr SuitcaseScreen kRecord = {
    .targetMarks = {"", "", "", ""},
    .hasTargetLabel = false,
    .hasLetterTags = false,
    .searchingInstruction = "geluiden\\opk03.wav",
    .choosingAgainFlags = {1, 3, 3, 3},
};

const ScreenRegistration kScreen{"frmOPGAVE0007xxx", 7, {2}, makeForm<FrmOPGAVE0007xxx>};

} // namespace

FrmOPGAVE0007xxx& frmOPGAVE0007xxx() {
    return Forms::instance().get<FrmOPGAVE0007xxx>(kScreen.name());
}

FrmOPGAVE0007xxx::FrmOPGAVE0007xxx() : ExerciseScreen("frmOPGAVE0007xxx", true), game_(*this, kRecord) {
    onClick("lblSELECT", [this](int index) { game_.lblSELECT_Click(index); });
    // The first argument, 1 to 4, tells which of the four label arrays was clicked; the index
    // tells which label in it.
    onClick("lblB", [this](int index) { game_.findSuitcase(1, index); });
    onClick("lblD", [this](int index) { game_.findSuitcase(2, index); });
    onClick("lblP", [this](int index) { game_.findSuitcase(3, index); });
    onClick("lblQ", [this](int index) { game_.findSuitcase(4, index); });
    onClick("picOEFNR", [this](int) { game_.picOEFNR_Click(); });
}

void FrmOPGAVE0007xxx::Form_Load() {
    game_.Form_Load();
}

} // namespace kk
