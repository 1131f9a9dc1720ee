#pragma once
// Sheet 24, all three variants ("Luister en klik"): a spoken question answered by one of twelve
// pictures; the variant picks the question set. Its frame: the title row with the replay
// pictogram and the question, the picture area with the finish picture.

#include "exercises/ExerciseScreen.h"

namespace kk {

class FrmOPGAVE0024 final : public ExerciseScreen {
  public:
    FrmOPGAVE0024();

  protected:
    void Form_Load() override;
    void Form_Activate() override;

  private:
    // Speaks the first instruction again.
    void picOEFNR_Click();
};

FrmOPGAVE0024& frmOPGAVE0024();

} // namespace kk
