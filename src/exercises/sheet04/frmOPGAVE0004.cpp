#include "exercises/sheet04/frmOPGAVE0004.h"

#include "app/SharedState.h"
#include "platform/Forms.h"
#include "platform/ScreenRegistry.h"
#include "platform/Sound.h"
#include "platform/controls/Label.h"
#include "platform/controls/Shape.h"

#include <array>

namespace kk {

namespace {

struct Question {
    // The row frame while the question is open (twips on the form).
    float frameLeft, frameTop, frameWidth, frameHeight;
    const char* instruction;
    const char* rightSound;
};

// Question k is answered by hit area k; the others (up to 11) are never right.
constexpr std::array<Question, 4> kQuestions = {{
    {840, 675, 8385, 1680, "geluiden\\op0002.wav", "geluiden\\chime.wav"},      // row 1
    {525, 2790, 8565, 2160, "geluiden\\op0002b.wav", "geluiden\\deurbel.wav"},  // row 2
    {165, 5370, 3915, 2355, "geluiden\\op0002c.wav", "geluiden\\chime.wav"},    // row 3, left half
    {4335, 5370, 3915, 2355, "geluiden\\op0002d.wav", "geluiden\\deurbel.wav"}, // row 3, right half
}};
constexpr int kLastQuestion = static_cast<int>(kQuestions.size()) - 1;

constexpr const char* kWrongSound = "geluiden\\kikker.wav";
constexpr const char* kDoneSound = "geluiden\\gedaan.wav";

void placeRowFrame(Shape& frame, const Question& q) {
    frame.move(q.frameLeft, q.frameTop, q.frameWidth, q.frameHeight);
}

const ScreenRegistration kScreen{"frmOPGAVE0004", 4, {0}, makeForm<FrmOPGAVE0004>};

} // namespace

FrmOPGAVE0004& frmOPGAVE0004() {
    return Forms::instance().get<FrmOPGAVE0004>(kScreen.name());
}

FrmOPGAVE0004::FrmOPGAVE0004() : ExerciseScreen("frmOPGAVE0004", true) {
    onClick("lblANTWOORD", [this](int index) { lblANTWOORD_Click(index); });
    onClick("picOEFNR", [this](int) { picOEFNR_Click(); });
}

void FrmOPGAVE0004::Form_Load() {
    gStep = 0;
    label("Label1", 0).setVisible(true);
    Shape& rowFrame = shape("Shape2");
    placeRowFrame(rowFrame, kQuestions[0]);
    rowFrame.setVisible(true);
    control("picEINDE").setVisible(true);
}

void FrmOPGAVE0004::Form_Activate() {
    refresh();
    // Always the first question, whichever is open: the child hears where the sheet begins.
    playSound(kQuestions[0].instruction, 2);
}

void FrmOPGAVE0004::lblANTWOORD_Click(int index) {
    const int k = gStep;
    if (k < 0 || k > kLastQuestion) return; // all answered: the pictures no longer react
    if (index != k) {
        playSound(kWrongSound, 2);
        return;
    }
    if (k < kLastQuestion) {
        shape("shpANTWOORD", k).setVisible(true);
        gStep = static_cast<std::int16_t>(k + 1);
        label("Label1", k).setVisible(false);
        Label& next = label("Label1", k + 1);
        next.setVisible(true);
        next.refresh(); // the mark and the next question are seen while the sound plays
        playSound(kQuestions[static_cast<std::size_t>(k)].rightSound, 2);
        placeRowFrame(shape("Shape2"), kQuestions[static_cast<std::size_t>(k + 1)]);
        playSound(kQuestions[static_cast<std::size_t>(k + 1)].instruction, 3);
        return;
    }
    label("Label1", k).setVisible(false);
    Shape& mark = shape("shpANTWOORD", k);
    mark.setVisible(true);
    mark.refresh();
    gStep = static_cast<std::int16_t>(k + 1);
    playSound(kQuestions[static_cast<std::size_t>(k)].rightSound, 2);
    shape("Shape2").setVisible(false);
    playSound(kDoneSound, 1);
}

void FrmOPGAVE0004::picOEFNR_Click() {
    // Exactly one label is visible while a question is open; after the end none is.
    for (std::size_t k = 0; k < kQuestions.size(); ++k)
        if (label("Label1", static_cast<int>(k)).visible()) playSound(kQuestions[k].instruction, 2);
}

} // namespace kk
