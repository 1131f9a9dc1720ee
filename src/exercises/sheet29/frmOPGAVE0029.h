#pragma once
// Sheet 29, all three variants ("Luister en klik"): a spoken question answered by one of nine
// pictures; the variant picks the question set. Its frame: the replay pictogram, the first
// question and the mouse pictogram at the top, and the finish picture.

#include "exercises/ExerciseScreen.h"

namespace kk {

class FrmOPGAVE0029 final : public ExerciseScreen {
  public:
    FrmOPGAVE0029();

  protected:
    void Form_Load() override;
    void Form_Activate() override;

  private:
    // Speaks the first instruction again.
    void picOEFNR_Click();
};

FrmOPGAVE0029& frmOPGAVE0029();

} // namespace kk
