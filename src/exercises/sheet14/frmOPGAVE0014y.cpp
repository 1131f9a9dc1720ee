#include "exercises/sheet14/frmOPGAVE0014y.h"

#include "platform/Forms.h"
#include "platform/ScreenRegistry.h"

namespace kk {

namespace {

// Everything but the bone, the basket, the food bowl and the kennel.
constexpr OddOnesOutData kData = {"03 04 05 07 08 09 10 11 ", 8, "geluiden\\phaser.wav",
                                  "geluiden\\op14y.wav"};

const ScreenRegistration kScreen{"frmOPGAVE0014y", 14, {1}, makeForm<FrmOPGAVE0014y>};

} // namespace

FrmOPGAVE0014y& frmOPGAVE0014y() {
    return Forms::instance().get<FrmOPGAVE0014y>(kScreen.name());
}

FrmOPGAVE0014y::FrmOPGAVE0014y() : OddOnesOut("frmOPGAVE0014y", kData) {}

} // namespace kk
