/*
 * Runs a hunt in two stages, first for items 0 to 3 and then for those from 4 to lastOfSecondKind.
 * The visible lblOPGAVE label decides the stage for a click, while gStep only selects the
 * instruction to replay, so both must change together. Each find is marked in the gAnswers list of
 * the stage, shortens the countdown in gMarks that the dots show, and uncovers the coloured copy.
 * A finished list opens the second stage or ends the game.
 */
#include "exercises/sheet17/ClickAllOfAKind.h"

#include "app/SharedState.h"
#include "exercises/ProgressStrings.h"
#include "platform/Clock.h"
#include "platform/Sound.h"

namespace kk {

namespace {

constexpr const char* kFirstList = "00 01 02 03 ";
constexpr int kLastOfFirstKind = 3;
constexpr const char* kWrongSound = "geluiden\\kikker.wav";
constexpr const char* kDoneSound = "geluiden\\gedaan.wav";
constexpr int kReplayFlags = 3;

} // namespace

ClickAllOfAKind::ClickAllOfAKind(const KindHuntData& data)
    : ExerciseScreen(data.formName, true), data_(data) {
    onClick("lblMASK", [this](int index) { lblMASK_Click(index); });
    onClick("picOEFNR", [this](int) { picOEFNR_Click(); });
}

void ClickAllOfAKind::Form_Load() {
    // Both labels are hidden first because stage() takes the first visible one as the open stage.
    control("lblOPGAVE", 0).setVisible(false);
    control("lblOPGAVE", 1).setVisible(false);
    // Clicks mark entries in these lists, so each load must put fresh ones back.
    gAnswers[0] = kFirstList;
    gAnswers[1] = data_.secondList;
    // The hit areas are transparent in the layout; they take the rectangles of the copies.
    for (int i = 0; i < data_.items; ++i) {
        Control& copy = control("imgKLEUR", i);
        control("lblMASK", i).move(copy.left(), copy.top(), copy.width(), copy.height());
        copy.setVisible(false);
    }
    gStep = 0;
    control("lblOPGAVE", 0).setVisible(true);
    for (int k = 0; k <= kLastOfFirstKind; ++k)
        control("Shape1", k).setVisible(true);
    // The countdown must start at the number of dots just lit, here 4.
    gMarks = progress::countdown(kLastOfFirstKind + 1);
}

void ClickAllOfAKind::Form_Activate() {
    refresh();
    // The first instruction, whichever stage is open: the replay pictogram has the current one.
    playSound(data_.instructions[0], data_.instructionFlags);
}

// Gives -1 once the end has hidden both labels.
int ClickAllOfAKind::stage() {
    for (int s = 0; s < 2; ++s)
        if (control("lblOPGAVE", s).visible()) return s;
    return -1;
}

// Lights dots 0 to count - 1 and hides the rest: after the first find of stage 0, count is 3 and
// dot 3 goes out.
void ClickAllOfAKind::showDots(int count) {
    // Each dot is painted at once: the own sound that follows holds the screen.
    for (int k = 0; k < data_.dots; ++k) {
        Control& dot = control("Shape1", k);
        dot.setVisible(k < count);
        dot.refresh();
    }
}

void ClickAllOfAKind::lblMASK_Click(int index) {
    const int s = stage();
    if (s < 0) return; // over: the hit areas are disabled by then
    // Stage 0 accepts 0 to 3, stage 1 starts at 4. An item of the other kind is turned away here,
    // before the list is touched.
    const int first = s == 0 ? 0 : kLastOfFirstKind + 1;
    const int last = s == 0 ? kLastOfFirstKind : data_.lastOfSecondKind;
    if (index < first || index > last) {
        playSound(kWrongSound, 2);
        return;
    }
    std::string& list = gAnswers[static_cast<std::size_t>(s)];
    if (!progress::markInList(list, index)) { // found before in this stage
        playSound(kWrongSound, 1);
        return;
    }
    progress::shorten(gMarks);
    showDots(progress::remaining(gMarks));
    Control& copy = control("imgKLEUR", index);
    copy.setVisible(true);
    copy.refresh();
    playOwnSound(index);

    // Each entry takes three characters, so the 12 of "00 01 02 03 " make 4 entries.
    const int entries = static_cast<int>(list.size() / 3);
    if (!progress::listDone(list, entries)) return;
    if (s == 0) {
        // The labels change before the instruction plays, so the new text is set when it is
        // spoken.
        control("lblOPGAVE", 0).setVisible(false);
        control("lblOPGAVE", 1).setVisible(true);
        playSound(data_.instructions[1], data_.instructionFlags);
        gStep = 1;
        // The second stage lights the full row again, with a countdown of the same length.
        for (int k = 0; k < data_.dots; ++k)
            control("Shape1", k).setVisible(true);
        gMarks = progress::countdown(data_.dots);
        return;
    }
    control("lblOPGAVE", 0).setVisible(false);
    control("lblOPGAVE", 1).setVisible(false);
    for (int i = 0; i < data_.items; ++i)
        control("lblMASK", i).setEnabled(false);
    Control& replay = control("picOEFNR");
    // With the pause, the last find stays in view for two seconds before the repaint, and replay
    // is disabled only after that; without it, replay is disabled first.
    if (data_.pauseBeforeTheEnd) {
        kk::Sleep(2000);
        refresh();
        replay.setEnabled(false);
    } else {
        replay.setEnabled(false);
        refresh();
    }
    copy.setVisible(true);
    copy.refresh();
    playSound(kDoneSound, 1);
}

void ClickAllOfAKind::picOEFNR_Click() {
    if (gStep == 0)
        playSound(data_.instructions[0], kReplayFlags);
    else if (gStep == 1)
        playSound(data_.instructions[1], kReplayFlags);
}

} // namespace kk
