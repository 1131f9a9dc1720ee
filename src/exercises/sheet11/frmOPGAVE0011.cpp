#include "exercises/sheet11/frmOPGAVE0011.h"

#include "app/SharedState.h"
#include "exercises/ProgressStrings.h"
#include "platform/Forms.h"
#include "platform/ScreenRegistry.h"
#include "platform/Sound.h"
#include "platform/controls/Label.h"
#include "platform/controls/Shape.h"

#include <array>

namespace kk {

namespace {

constexpr int kFigures = 15;
constexpr int kStages = 6;
constexpr int kLabels = 6;

// The pair lists of stages 0 to 2 at load: row 1, 2 and 3. Stages 3 to 5 get the pair that the
// child did not take in stage 0, 1 and 2.
constexpr std::array<const char*, 3> kFirstLists = {"00 01 06 07 ", "02 03 08 09 ", "04 05 10 11 "};

// The row frame round row 1, 2 and 3 (twips in Frame1); its Left and Width are the same for all.
constexpr float kRowFrameLeft = 150;
constexpr float kRowFrameWidth = 8295;
struct RowPlace {
    float top, height;
};
constexpr std::array<RowPlace, 3> kRows = {{{120, 2520}, {2610, 2520}, {5115, 2205}}};

constexpr std::array<const char*, kStages> kInstructions = {"geluiden\\op11a.wav", "geluiden\\op11b.wav",
                                                            "geluiden\\op11c.wav", "geluiden\\op11d.wav",
                                                            "geluiden\\op11d.wav", "geluiden\\op11d.wav"};

constexpr const char* kRightSound = "geluiden\\phaser.wav";
constexpr const char* kWrongSound = "geluiden\\kikker.wav";
constexpr const char* kDoneSound = "geluiden\\gedaan.wav";

std::string& pairList(int stage) {
    return gPairs[static_cast<std::size_t>(stage)];
}

const ScreenRegistration kScreen{"frmOPGAVE0011", 11, {0}, makeForm<FrmOPGAVE0011>};

} // namespace

FrmOPGAVE0011& frmOPGAVE0011() {
    return Forms::instance().get<FrmOPGAVE0011>(kScreen.name());
}

FrmOPGAVE0011::FrmOPGAVE0011() : ExerciseScreen("frmOPGAVE0011", true) {
    onClick("lblANTWOORD", [this](int index) { lblANTWOORD_Click(index); });
    onClick("picOEFNR", [this](int) { picOEFNR_Click(); });
}

void FrmOPGAVE0011::Form_Load() {
    for (int i = 0; i < kFigures; ++i) {
        Shape& mark = shape("Shape1", i);
        mark.setVisible(false);
        Label& hit = label("lblANTWOORD", i);
        hit.setTransparent(true);
        hit.move(mark.left(), mark.top(), mark.width(), mark.height());
        hit.setEnabled(true);
    }
    for (int i = 0; i < kLabels; ++i)
        label("lblOPGAVE", i).setVisible(false);
    label("lblOPGAVE", 0).setVisible(true);

    gStep = 0;
    gMarks = "000000000000"; // kept for the screens that read it; nothing here does
    for (std::size_t r = 0; r < kFirstLists.size(); ++r)
        gPairs[r] = kFirstLists[r];

    Control& rowFrame = label("shape2");
    rowFrame.move(kRowFrameLeft, kRows[0].top, kRowFrameWidth, kRows[0].height);
    rowFrame.setVisible(true);
}

void FrmOPGAVE0011::Form_Activate() {
    refresh();
    // Always the first instruction, whichever stage is open.
    playSound(kInstructions[0], 2);
}

void FrmOPGAVE0011::lblANTWOORD_Click(int index) {
    const int r = gStep;
    if (r < 0 || r >= kStages) return;
    std::string& list = pairList(r);
    if (!progress::markInList(list, index)) {
        playSound(kWrongSound, 1);
        return;
    }
    Shape& mark = shape("Shape1", index);
    mark.setVisible(true);
    mark.refresh(); // the mark is seen while the right-answer sound holds the screen
    playSound(kRightSound, 2);

    if (r < 3) {
        // The first right click of the row decides which pair this stage is about; the other pair
        // waits for stage r + 3. Decided by the clicked figure, so the second click of the stage
        // writes the same again.
        const std::string fresh = kFirstLists[static_cast<std::size_t>(r)];
        const int taken = progress::inList(fresh.substr(0, 6), index) ? 0 : 1;
        const int waiting = 1 - taken;
        progress::settlePair(list, waiting);
        std::string later = fresh;
        progress::settlePair(later, taken);
        pairList(r + 3) = later;
    }
    if (progress::pairListDone(list)) finishStage(r);
}

void FrmOPGAVE0011::finishStage(int completed) {
    label("lblOPGAVE", completed).setVisible(false);
    Control& rowFrame = label("shape2");
    if (completed == kStages - 1) {
        rowFrame.setVisible(false);
        refresh();
        playSound(kDoneSound, 1);
        return;
    }
    const int next = completed + 1;
    gStep = static_cast<std::int16_t>(next);
    label("lblOPGAVE", next).setVisible(true);
    const RowPlace& row = kRows[static_cast<std::size_t>(next % 3)];
    rowFrame.move(kRowFrameLeft, row.top, kRowFrameWidth, row.height);
    refresh();
    playSound(kInstructions[static_cast<std::size_t>(next)], 1);
}

void FrmOPGAVE0011::picOEFNR_Click() {
    const int r = gStep;
    if (r < 0 || r >= kStages) return;
    playSound(kInstructions[static_cast<std::size_t>(r)], 1);
}

} // namespace kk
