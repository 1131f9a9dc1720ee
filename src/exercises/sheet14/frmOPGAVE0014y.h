#pragma once
// Sheet 14, "Een beetje anders" ("Wat past niet?"): twelve things; the eight that are not
// Tobbel's do not fit and are the ones to click.

#include "exercises/sheet14/OddOnesOut.h"

namespace kk {

class FrmOPGAVE0014y final : public OddOnesOut {
  public:
    FrmOPGAVE0014y();
};

FrmOPGAVE0014y& frmOPGAVE0014y();

} // namespace kk
