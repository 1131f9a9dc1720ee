#pragma once
// The sheet-20 puzzle shared by its three screens: eight pieces dragged from the tray onto the
// drawing on the board `Picture1`. A piece dropped with the pointer inside its drop area snaps
// into its hole and is found; when all eight are found the coloured picture `Image1` covers the
// drawing. The screens differ only in their data and in a last step of the set-up.

#include "exercises/ExerciseScreen.h"

#include <array>
#include <string>

namespace kk {

struct PuzzleData {
    const char* posX;                         // position table: left edges of the drop areas, piece order
    const char* posY;                         // position table: top edges
    std::array<std::array<float, 2>, 8> snap; // where an accepted piece is put (left, top)
};

class PuzzleScreen : public ExerciseScreen {
  public:
    PuzzleScreen(std::string formName, const PuzzleData& data);

    [[nodiscard]] int piece() const { return mPiece; }
    [[nodiscard]] const PuzzleData& data() const { return data_; }

  protected:
    void Form_Load() override;
    void Form_Activate() override;

  private:
    void picOEFNR_Click();
    void imgBRON_MouseDown(int index);
    void Image1_MouseDown();
    void Picture1_DragDrop(Control& source, float x, float y);

    const PuzzleData& data_;
    std::string mPosX;
    std::string mPosY;
    short mPiece = 0; // kept over set-ups: only a press writes it
};

} // namespace kk
