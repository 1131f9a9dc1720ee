#pragma once
// Sheet 2, "Een beetje anders": the beach, a scene game in two phases. First the child finds the
// eight things that do not belong on the beach, then the five that do; each find colours the
// object in and takes one dot away.

#include "exercises/ExerciseScreen.h"

#include <array>
#include <string>

namespace kk {

class FrmOPGAVE0002x final : public ExerciseScreen {
  public:
    FrmOPGAVE0002x();

  protected:
    void Form_Load() override;
    void Form_Activate() override;

  private:
    // A click on one of the eight objects that do not belong (phase 1).
    void lblNIET_Click(int index);
    // A click on one of the five objects that belong (phase 2; in phase 1 the frog answers).
    void lblTUIN_Click(int index);
    // Speaks the instruction of the phase whose label is visible; silent once finished.
    void picOEFNR_Click();
    // Dots 0 to n - 1 shown, the others hidden, n the length of gMarks.
    void updateDots();

    // Found flags: element 0 the objects that do not belong, element 1 those that do; 2 to 4
    // are not used here.
    std::array<std::string, 5> mFound;
};

FrmOPGAVE0002x& frmOPGAVE0002x();

} // namespace kk
