#include "exercises/sheet20/PuzzleScreen.h"

#include "app/SharedState.h"
#include "exercises/ProgressStrings.h"
#include "platform/Sound.h"
#include "platform/controls/Image.h"

namespace kk {

namespace {

constexpr const char* kInstruction = "geluiden\\op0020.wav";
constexpr int kPieces = 8;
// The drop area reaches a little past the hole: 1545 x 1515 twips from its corner, edges excluded.
constexpr float kAreaWidth = 1545;
constexpr float kAreaHeight = 1515;

} // namespace

PuzzleScreen::PuzzleScreen(std::string formName, const PuzzleData& data)
    : ExerciseScreen(std::move(formName), false), data_(data) {
    onClick("picOEFNR", [this](int) { picOEFNR_Click(); });
    onMouseDown("imgBRON", [this](int index, const MouseArgs& a) {
        imgBRON_MouseDown(index);
        gDragX = a.x;
        gDragY = a.y;
    });
    onMouseDown("Image1", [this](int, const MouseArgs& a) {
        Image1_MouseDown();
        gDragX = a.x;
        gDragY = a.y;
    });
    onDragDrop("Picture1",
               [this](int, Control& source, float x, float y) { Picture1_DragDrop(source, x, y); });
}

void PuzzleScreen::Form_Load() {
    mPosX = data_.posX;
    mPosY = data_.posY;
    gMarks = "00000000";
}

void PuzzleScreen::Form_Activate() {
    refresh();
    playSound(kInstruction, 3);
}

void PuzzleScreen::picOEFNR_Click() {
    playSound(kInstruction, 3);
}

void PuzzleScreen::imgBRON_MouseDown(int index) {
    mPiece = static_cast<short>(index);
    image("imgBRON", index).drag();
}

// Only reachable once the puzzle is complete: the coloured picture can be picked up too, and a
// drop of it is judged as piece 1, whose area lies under it, so the frog sounds.
void PuzzleScreen::Image1_MouseDown() {
    mPiece = 1;
    image("Image1").drag();
}

void PuzzleScreen::Picture1_DragDrop(Control& source, float x, float y) {
    const int k = mPiece;
    if (k < 1 || k > kPieces) return;
    const auto ax = static_cast<float>(progress::positionField(mPosX, k - 1));
    const auto ay = static_cast<float>(progress::positionField(mPosY, k - 1));
    if (!(ax < x && x < ax + kAreaWidth && ay < y && y < ay + kAreaHeight)) {
        playSound("geluiden\\kikker.wav", 1);
        return;
    }
    const auto& snap = data_.snap[static_cast<std::size_t>(k - 1)];
    source.move(snap[0], snap[1]);
    progress::markFound(gMarks, k - 1);
    playSound("geluiden\\floop.wav", 1);
    if (gMarks == "11111111") {
        playSound("geluiden\\floop2.wav", 2);
        image("Image1").setVisible(true);
        image("Image1").refresh();
        playSound("geluiden\\gedaan.wav", 1);
    }
}

} // namespace kk
