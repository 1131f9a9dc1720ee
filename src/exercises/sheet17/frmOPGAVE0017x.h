#pragma once
// Sheet 17, "Een beetje anders": find every animal that can fly (four), then every Tobbel (four
// poses); a big brown dog, a rabbit, a mouse, an elephant and a kite are neither. The own sound
// of a find is named after its hit area: R00.wav to R07.wav.

#include "exercises/sheet17/ClickAllOfAKind.h"

namespace kk {

class FrmOPGAVE0017x final : public ClickAllOfAKind {
  public:
    FrmOPGAVE0017x();

  protected:
    void playOwnSound(int index) override;
};

FrmOPGAVE0017x& frmOPGAVE0017x();

} // namespace kk
