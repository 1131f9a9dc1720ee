/*
 * Runs one screen of a search game through click handlers on the controls of a form. Form_Load()
 * resets the state, lblSELECT_Click() opens a group, and findSuitcase() handles clicks on the
 * fields until the group's four are found, after which another group can be chosen or the end
 * sound plays. mFound[0] flags the groups chosen so far and mFound[1] to mFound[4] the fields
 * found in each; gBusy is -1 while a group is open, and gInstruction tells picOEFNR_Click() what
 * to repeat. Form_Load() must run first, as it fills the flag strings that the other handlers
 * change.
 */
#include "recognition/SuitcaseGame.h"

#include "app/Glides.h"
#include "app/SharedState.h"
#include "exercises/ProgressStrings.h"
#include "platform/Clock.h"
#include "platform/Form.h"
#include "platform/Sound.h"

#include <algorithm>

namespace kk {

namespace {

struct Group {
    const char* code;
    const char* copies;     // the coloured copies, over the white pictures
    const char* whites;     // the white field pictures
    const char* hitAreas;   // laid over the copies
    const char* marks;      // the mark labels over the digits
    const char* effect;     // on choosing its example suitcase
    const char* rightSound; // on each find
};

// The order matters: entry 0 belongs to example index 0, group 1 and mFound[1], so moving a row
// would tie clicks to the wrong controls.
constexpr std::array<Group, 4> kGroups = {{
    {"B", "imgGEELB", "Image1", "lblB", "lblCIJFER1", "geluiden\\laser2.wav", "geluiden\\laser2.wav"},
    {"D", "imgROODD", "Image2", "lblD", "lblCIJFER2", "geluiden\\floop2.wav", "geluiden\\floop2.wav"},
    {"P", "imgBLAUWP", "Image3", "lblP", "lblCIJFER3", "geluiden\\laser2.wav", "geluiden\\laser2.wav"},
    {"Q", "imgGROENQ", "Image4", "lblQ", "lblCIJFER4", "geluiden\\floop2.wav", "geluiden\\floop2.wav"},
}};

constexpr const char* kChoosingInstruction = "geluiden\\opk01.wav";
constexpr const char* kWrongSound = "geluiden\\kikker.wav";
constexpr const char* kDoneSound = "geluiden\\gedaan.wav";
constexpr int kDots = 4;
constexpr int kNarrowSteps = 21;
constexpr float kNarrowStep = 50; // twips a step, off the left edge
constexpr int kNarrowPauseMs = 50;

void copyPlace(const Control& from, Control& to) {
    to.move(from.left(), from.top(), from.width(), from.height());
}

// Field flags count from character 1 for index 1; example flags from character 1 for index 0.
bool flagSet(const std::string& flags, int position) {
    // A position outside the string reads as not set.
    return position >= 1 && static_cast<std::size_t>(position) <= flags.size() &&
           flags[static_cast<std::size_t>(position - 1)] == '1';
}
void setFlag(std::string& flags, int position) {
    // Here the position must lie within the string; Form_Load() gives each one four characters.
    flags[static_cast<std::size_t>(position - 1)] = '1';
}

} // namespace

// The screen and the record are held by reference and must outlive the game.
SuitcaseGame::SuitcaseGame(Form& screen, const SuitcaseScreen& record) : screen_(screen), record_(record) {}

void SuitcaseGame::Form_Load() {
    for (int i = 0; i < 4; ++i) {
        Control& hit = screen_.control("lblSELECT", i);
        hit.setEnabled(true);
        copyPlace(screen_.control("imgVB", i), hit);
    }
    gBusy = 0;
    mFound.fill("0000");
    mChosen.clear();
    for (const Group& g : kGroups)
        for (int i = 1; i <= 4; ++i) {
            // A copy found in an earlier game was moved and narrowed, so each goes back over its
            // white picture, hidden, before the hit areas take their places from the copies.
            Control& copy = screen_.control(g.copies, i);
            copyPlace(screen_.control(g.whites, i), copy);
            copy.setVisible(false);
        }
    for (const Group& g : kGroups)
        for (int i = 1; i <= 4; ++i)
            copyPlace(screen_.control(g.copies, i), screen_.control(g.hitAreas, i));
    if (record_.hasLetterTags)
        for (int i = 0; i < 4; ++i)
            screen_.control("lblLETTERVB", i).setVisible(false);
    showDots(0);
    if (record_.hasTargetLabel) screen_.control("lblGEZOCHT").setVisible(false);
    screen_.control("Label1").setVisible(true);
    screen_.control("Label2").setVisible(false);
    screen_.refresh();
    // In the background: the screen comes up while it speaks.
    playSound(kChoosingInstruction, 1);
    gInstruction = 1;
}

void SuitcaseGame::picOEFNR_Click() {
    if (gInstruction == 1) playSound(kChoosingInstruction, 3);
    if (gInstruction == 2) playSound(record_.searchingInstruction, 3);
}

void SuitcaseGame::lblSELECT_Click(int index) {
    if (gBusy == -1) return; // the chosen group is still being searched
    if (flagSet(mFound[0], index + 1)) return;
    const Group& g = kGroups[static_cast<std::size_t>(index)];
    gBusy = -1;
    mChosen = g.code;
    if (record_.hasTargetLabel) {
        Control& target = screen_.control("lblGEZOCHT");
        target.setCaption(record_.targetMarks[static_cast<std::size_t>(index)]);
        target.setVisible(true);
    }
    showDots(kDots);
    // Flagged at choosing, not at completion: this keeps the same example from being chosen twice.
    setFlag(mFound[0], index + 1);
    playSound(g.effect, 3);
    screen_.control("imgVB", index).setVisible(true);
    if (record_.hasLetterTags) screen_.control("lblLETTERVB", index).setVisible(true);
    screen_.control("Label1").setVisible(false);
    Control& searching = screen_.control("Label2");
    searching.setVisible(true);
    searching.refresh();
    // Started at once, it cuts the effect short.
    playSound(record_.searchingInstruction, 3);
    gInstruction = 2;
}

void SuitcaseGame::findSuitcase(int group, int index) {
    std::string& found = mFound[static_cast<std::size_t>(group)];
    if (flagSet(found, index)) return; // carried away before: no reaction at all
    const Group& g = kGroups[static_cast<std::size_t>(group - 1)];
    // Before the first choice mChosen is empty and matches no code, so a click on a field then
    // gives the wrong sound too.
    if (mChosen != g.code) {
        playSound(kWrongSound, 3);
        return;
    }
    playSound(g.rightSound, 3);
    Control& copy = screen_.control(g.copies, index);
    copy.setVisible(true);
    screen_.control(g.marks, index).setForeColor(rgb(0xFF, 0x00, 0x00));
    GlideOnto(screen_.control("lblEINDE", 1), copy, screen_);
    // Into the hut: the copy shrinks from its left, its right edge staying at the door.
    for (int step = 0; step < kNarrowSteps; ++step) {
        // Over 21 steps the width loses 1050 twips and the left gains as much; changing only one
        // of the two would move the right edge.
        copy.setWidth(copy.width() - kNarrowStep);
        copy.setLeft(copy.left() + kNarrowStep);
        screen_.refresh();
        Sleep(kNarrowPauseMs);
    }
    copy.setVisible(false);
    screen_.refresh();
    setFlag(found, index);
    // The dots show what is left to find: flags 0110 hold two zeros, so two dots stay.
    gCount = static_cast<std::int16_t>(std::count(found.begin(), found.begin() + 4, '0'));
    showDots(gCount);
    if (found.find('0') != std::string::npos) return;

    gBusy = 0;
    // Reached only with the open group complete, so flags 1101 here mean that one group is still
    // to be chosen, and 1111 that the game is done.
    if (mFound[0].find('0') != std::string::npos) {
        screen_.control("Label1").setVisible(true);
        Control& searching = screen_.control("Label2");
        searching.setVisible(false);
        searching.refresh();
        if (record_.hasTargetLabel) screen_.control("lblGEZOCHT").setVisible(false);
        playSound(kChoosingInstruction, record_.choosingAgainFlags[static_cast<std::size_t>(group - 1)]);
        gInstruction = 1;
        return;
    }
    screen_.control("Label2").setVisible(false);
    if (record_.hasTargetLabel) screen_.control("lblGEZOCHT").setVisible(false);
    screen_.refresh();
    playSound(kDoneSound, 1);
}

void SuitcaseGame::showDots(int count) {
    // A count of 2 shows dots 0 and 1 and hides 2 and 3; a count of 0 hides all four.
    for (int k = 0; k < kDots; ++k)
        screen_.control("Shape1", k).setVisible(k < count);
}

} // namespace kk
