#include "exercises/sheet14/frmOPGAVE0014x.h"

#include "platform/Forms.h"
#include "platform/ScreenRegistry.h"

namespace kk {

namespace {

// The Christmas tree, the snowman, the sledge, the three kings and Saint Nicholas.
constexpr OddOnesOutData kData = {"02 04 05 06 08 ", 5, "geluiden\\rubbereend.wav", "geluiden\\op14x.wav"};

const ScreenRegistration kScreen{"frmOPGAVE0014x", 14, {0}, makeForm<FrmOPGAVE0014x>};

} // namespace

FrmOPGAVE0014x& frmOPGAVE0014x() {
    return Forms::instance().get<FrmOPGAVE0014x>(kScreen.name());
}

FrmOPGAVE0014x::FrmOPGAVE0014x() : OddOnesOut("frmOPGAVE0014x", kData) {}

} // namespace kk
