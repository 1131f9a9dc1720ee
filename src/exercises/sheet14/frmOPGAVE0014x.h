#pragma once
// Sheet 14, "Zoals op het blaadje" ("Wat past niet?"): twelve scenes; the five winter ones do not
// fit the summer and are the ones to click.

#include "exercises/sheet14/OddOnesOut.h"

namespace kk {

class FrmOPGAVE0014x final : public OddOnesOut {
  public:
    FrmOPGAVE0014x();
};

FrmOPGAVE0014x& frmOPGAVE0014x();

} // namespace kk
