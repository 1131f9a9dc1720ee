#pragma once
// Sheet 2, "Zoals op het blaadje": the playground, a scene game in two phases. First the child
// finds the five things that do not belong in a playground, then the seven pieces of equipment;
// at each piece found the mascot walks there and plays on it.

#include "exercises/ExerciseScreen.h"

#include <array>
#include <string>

namespace kk {

class FrmOPGAVE0002 final : public ExerciseScreen {
  public:
    FrmOPGAVE0002();

  protected:
    void Form_Load() override;
    void Form_Activate() override;

  private:
    // A click on the thing that does not belong with this index; the fifth find opens phase 2.
    void lblNIET_Click(int index);
    // A click on the piece of equipment with this index: the mascot walks to it and plays.
    void lblTUIN_Click(int index);
    // Speaks the instruction of the phase whose label is shown (nothing once finished).
    void picOEFNR_Click();
    // Dots 0 to n - 1 shown, the rest hidden, n the length of gMarks.
    void updateDots();
    // The mascot's walk to piece `index`, leg after leg, drawn at every step.
    void walkTo(int index);

    // Found flags: element 0 for the things that do not belong, element 1 for the equipment;
    // the others are not used here.
    std::array<std::string, 5> mFound;
};

FrmOPGAVE0002& frmOPGAVE0002();

} // namespace kk
