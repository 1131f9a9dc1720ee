#pragma once
// Sheet 17, "Zoals op het blaadje": find everything that can drive (four vehicles), then every
// animal (nine); a tent, a pencil and a boat are neither. Each find plays its own sound.

#include "exercises/sheet17/ClickAllOfAKind.h"

namespace kk {

class FrmOPGAVE0017 final : public ClickAllOfAKind {
  public:
    FrmOPGAVE0017();

  protected:
    void playOwnSound(int index) override;
};

FrmOPGAVE0017& frmOPGAVE0017();

} // namespace kk
