#pragma once
// "Wat past niet?": the game of both sheet-14 screens. Twelve pictures start in colour; the child
// clicks the ones that do not belong. A right picture loses its colour after its sound and takes
// one dot from the row; a picture that belongs, or the small hit area beside the pictures, rings
// the frog. The screens differ only in their data.

#include "exercises/ExerciseScreen.h"

#include <string>

namespace kk {

struct OddOnesOutData {
    const char* rightList;   // index list of the pictures to click, e.g. "02 04 05 06 08 "
    int rightCount;          // how many entries it has (and dots the row has)
    const char* rightSound;  // played to its end on a right picture
    const char* instruction; // the only instruction: on activation and on replay
};

class OddOnesOut : public ExerciseScreen {
  public:
    OddOnesOut(std::string formName, const OddOnesOutData& data);

  protected:
    void Form_Load() override;
    void Form_Activate() override;

  private:
    // A click on hit area `index` (0 to 11 the pictures, 12 the background beside them).
    void lblMASK_Click(int index);
    void picOEFNR_Click();

    OddOnesOutData data_;
};

} // namespace kk
