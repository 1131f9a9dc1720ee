#pragma once
// Sheet 26 ("Tellen en aanklikken"): count what the football picture shows, in four rounds. Its
// frame: the replay pictogram, the mouse pictogram, the first round frame with its instruction,
// and the finish picture.

#include "exercises/ExerciseScreen.h"

namespace kk {

class FrmOPGAVE0026 final : public ExerciseScreen {
  public:
    FrmOPGAVE0026();

  protected:
    void Form_Load() override;
    void Form_Activate() override;

  private:
    // Speaks the first instruction again.
    void picOEFNR_Click();
};

FrmOPGAVE0026& frmOPGAVE0026();

} // namespace kk
