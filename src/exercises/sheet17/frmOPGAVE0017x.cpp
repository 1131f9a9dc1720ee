/*
 * Sets up the shared click game with thirteen items, two kinds of four, and gives each find a
 * sound file named from its index.
 */
#include "exercises/sheet17/frmOPGAVE0017x.h"

#include "app/SharedState.h"
#include "exercises/ProgressStrings.h"
#include "platform/Forms.h"
#include "platform/ScreenRegistry.h"
#include "platform/Sound.h"

namespace kk {

namespace {

constexpr KindHuntData kData = {
    "frmOPGAVE0017x", 13, 7, "04 05 06 07 ", 4, {"geluiden\\op0017x.wav", "geluiden\\op0017xa.wav"}, 1, false,
};

const ScreenRegistration kScreen{"frmOPGAVE0017x", 17, {1}, makeForm<FrmOPGAVE0017x>};

} // namespace

FrmOPGAVE0017x& frmOPGAVE0017x() {
    return Forms::instance().get<FrmOPGAVE0017x>(kScreen.name());
}

FrmOPGAVE0017x::FrmOPGAVE0017x() : ClickAllOfAKind(kData) {}

void FrmOPGAVE0017x::playOwnSound(int index) {
    // Index 5 gives R05.wav, so the sound files must follow the hit-area numbering.
    gSoundName = "R" + progress::entryText(index) + ".wav";
    playSound("geluiden\\" + gSoundName, 2);
}

} // namespace kk
