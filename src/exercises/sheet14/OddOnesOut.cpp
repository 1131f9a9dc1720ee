/*
 * Plays a game of finding all the pictures on a list, with the details taken from data_. Form_Load
 * stacks each coloured picture and its hit area on the white drawing and resets the shared state:
 * gAnswers[0] holds the right indexes, gMarks one found flag per picture and gStep the number
 * found. Each right click uncovers a drawing and puts out a dot, until gStep reaches rightCount.
 */
#include "exercises/sheet14/OddOnesOut.h"

#include "app/SharedState.h"
#include "exercises/ProgressStrings.h"
#include "platform/Sound.h"

namespace kk {

namespace {

constexpr int kPictures = 12;
constexpr const char* kWrongSound = "geluiden\\kikker.wav";
constexpr const char* kDoneSound = "geluiden\\gedaan.wav";

} // namespace

OddOnesOut::OddOnesOut(std::string formName, const OddOnesOutData& data)
    : ExerciseScreen(std::move(formName), false), data_(data) {
    onClick("lblMASK", [this](int index) { lblMASK_Click(index); });
    onClick("picOEFNR", [this](int) { picOEFNR_Click(); });
}

void OddOnesOut::Form_Load() {
    for (int i = 0; i < kPictures; ++i) {
        const Control& drawing = control("imgWIT", i);
        control("imgKLEUR", i).move(drawing.left(), drawing.top(), drawing.width(), drawing.height());
    }
    for (int i = 0; i < kPictures; ++i) {
        const Control& drawing = control("imgWIT", i);
        control("lblMASK", i).move(drawing.left(), drawing.top(), drawing.width(), drawing.height());
    }
    for (int k = 0; k < data_.rightCount; ++k)
        control("Shape1", k).setVisible(true);
    gAnswers[0] = data_.rightList;
    gMarks = std::string(kPictures, '0');
    gStep = 0;
}

void OddOnesOut::Form_Activate() {
    refresh();
    playSound(data_.instruction, 1);
}

void OddOnesOut::lblMASK_Click(int index) {
    // The small hit area beside the pictures has no flag, so it never counts as found.
    if (progress::isFound(gMarks, index)) return;
    // The list is only read here; finds are kept in gMarks. That is why a second click on a found
    // picture is silent and not wrong.
    if (!progress::inList(gAnswers[0], index)) {
        playSound(kWrongSound, 1);
        return;
    }
    progress::markFound(gMarks, index);
    control("imgKLEUR", index).setVisible(false);
    // Nothing is repainted first: the picture keeps its colour until the sound has ended.
    playSound(data_.rightSound, 2);
    const int n = data_.rightCount;
    if (gStep >= n) return;
    gStep = static_cast<std::int16_t>(gStep + 1);
    // Dots go out from the right: with n = 5, the second find gives gStep = 2 and hides dots 3 and
    // 4.
    for (int k = n - gStep; k < n; ++k)
        control("Shape1", k).setVisible(false);
    if (gStep == n) {
        control("lblOPGAVE").setVisible(false);
        control("fraTITELS").refresh();
        playSound(kDoneSound, 1);
    }
}

void OddOnesOut::picOEFNR_Click() {
    playSound(data_.instruction, 1);
}

} // namespace kk
