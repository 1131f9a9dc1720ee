#include "exercises/sheet17/frmOPGAVE0017.h"

#include "platform/Forms.h"
#include "platform/ScreenRegistry.h"
#include "platform/Sound.h"

#include <array>

namespace kk {

namespace {

constexpr KindHuntData kData = {
    "frmOPGAVE0017",
    16,
    12,
    "04 05 06 07 08 09 10 11 12 ",
    9,
    {"geluiden\\op0017.wav", "geluiden\\op0017a.wav"},
    3,
    true,
};

// The sound of each vehicle and animal, by hit area; the butterfly shares its sound with the
// butterfly of the other variant.
constexpr std::array<const char*, 13> kOwnSounds = {
    "geluiden\\auto.wav",  "geluiden\\fiets.wav", "geluiden\\truck.wav",    "geluiden\\traktor.wav",
    "geluiden\\vogel.wav", "geluiden\\r02.wav",   "geluiden\\papegaai.wav", "geluiden\\paard.wav",
    "geluiden\\ezel.wav",  "geluiden\\muis.wav",  "geluiden\\olifant.wav",  "geluiden\\vis.wav",
    "geluiden\\kat.wav",
};

const ScreenRegistration kScreen{"frmOPGAVE0017", 17, {0}, makeForm<FrmOPGAVE0017>};

} // namespace

FrmOPGAVE0017& frmOPGAVE0017() {
    return Forms::instance().get<FrmOPGAVE0017>(kScreen.name());
}

FrmOPGAVE0017::FrmOPGAVE0017() : ClickAllOfAKind(kData) {}

void FrmOPGAVE0017::playOwnSound(int index) {
    // Only items of the open stage's kind get here: 0 to 12.
    playSound(kOwnSounds.at(static_cast<std::size_t>(index)), 2);
}

} // namespace kk
