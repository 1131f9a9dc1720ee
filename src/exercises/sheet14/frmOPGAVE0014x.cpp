#include "exercises/sheet14/frmOPGAVE0014x.h"

#include "platform/Forms.h"

namespace kk {

namespace {

// The Christmas tree, the snowman, the sledge, the three kings and Saint Nicholas.
constexpr OddOnesOutData kData = {"02 04 05 06 08 ", 5, "geluiden\\rubbereend.wav", "geluiden\\op14x.wav"};

} // namespace

FrmOPGAVE0014x& frmOPGAVE0014x() {
    return Forms::instance().get<FrmOPGAVE0014x>();
}

FrmOPGAVE0014x::FrmOPGAVE0014x() : OddOnesOut("frmOPGAVE0014x", kData) {}

} // namespace kk
