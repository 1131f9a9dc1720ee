/*
 * Runs the shared part of a two-pair search: Form_Load lays transparent hit areas over five
 * pictures and resets the shared state, and each click is then judged against the list in gPairs
 * that gStep selects. The first right click also fixes which pair is left for stage 1. A finished
 * list moves gStep on, and at 2 the derived screen takes over, asking bothPairsFound before it
 * calls clearForTheEnd and then frame for each step of its animation.
 */
#include "exercises/sheet11/TwoPairsScreen.h"

#include "app/SharedState.h"
#include "exercises/ProgressStrings.h"
#include "platform/Clock.h"
#include "platform/Sound.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/Shape.h"

#include <string_view>

namespace kk {

namespace {

constexpr int kItems = 5;
// The items in the order the set-up lays them out.
constexpr std::string_view kLayoutList = "00 01 02 03 04";
// Stage 0: the yellow (or orange) pair 0-3, then the blue (or yellow) pair 1-4.
constexpr const char* kFirstList = "00 03 01 04 ";

constexpr const char* kRightSound = "geluiden\\laser.wav";
constexpr const char* kWrongSound = "geluiden\\kikker.wav";

} // namespace

// words_ is a reference, so the Words passed in must outlive the screen.
TwoPairsScreen::TwoPairsScreen(std::string formName, bool returnsOnClose, const Words& words)
    : ExerciseScreen(std::move(formName), returnsOnClose), words_(words) {
    onClick("lblANTWOORD", [this](int index) { lblANTWOORD_Click(index); });
    onClick("picOEFNR", [this](int) { picOEFNR_Click(); });
}

void TwoPairsScreen::Form_Load() {
    for (std::size_t i = 0; i < words_.texts.size(); ++i)
        gTexts[i] = words_.texts[i];
    for (int i = 0; i < kItems; ++i) {
        image("imgKLEUR", i).setVisible(false);
        shape("Shape1", i).setVisible(false);
        label("lblANTWOORD", i).setVisible(false);
    }
    for (int i = 0; i < kItems; ++i) {
        // An entry is two digits and a space, so entry i starts at 3 * i: for i = 3 that is offset
        // 9, "03".
        gIndex = static_cast<std::int16_t>(
            progress::readNumber(kLayoutList.substr(3 * static_cast<std::size_t>(i), 2)));
        Image& item = image("imgKLEUR", gIndex);
        item.setVisible(true);
        Label& hit = label("lblANTWOORD", gIndex);
        hit.move(item.left(), item.top(), item.width(), item.height());
        hit.setTransparent(true);
        hit.setVisible(true);
        hit.setEnabled(true);
        // The answer mark is placed while still hidden, so a right click only has to show it.
        shape("Shape1", gIndex).move(item.left(), item.top(), item.width(), item.height());
    }
    Label& instruction = label("lblOPDRACHT");
    instruction.setCaption(gTexts[0]);
    instruction.setVisible(true);
    // Runs before gStep and gPairs are reset, so an override must not rely on either.
    loadOwnParts();
    gStep = 0;
    gPairs[0] = kFirstList;
}

void TwoPairsScreen::Form_Activate() {
    refresh();
    // Always the first instruction, whichever stage is open.
    playSound(words_.instructions[0], words_.activateFlags);
}

void TwoPairsScreen::lblANTWOORD_Click(int index) {
    const int r = gStep;
    if (r != 0 && r != 1) return; // the pairs are found: only the final click is left
    std::string& list = gPairs[static_cast<std::size_t>(r)];
    // An entry can be marked once; clicking a found item again counts as wrong.
    if (!progress::markInList(list, index)) {
        playSound(kWrongSound, 1);
        return;
    }
    Shape& mark = shape("Shape1", index);
    mark.setVisible(true);
    mark.refresh(); // seen while the right-answer sound holds the screen
    playSound(kRightSound, 2);

    if (r == 0) {
        // The first right click decides which pair stage 0 is about; the other pair is stage 1's.
        if (index == 0 || index == 3) {
            // Pair 1 (01 04) is taken out of this stage, so the list is done after 00 and 03. The
            // second click of the pair takes the same branch and writes the same stage 1 list.
            progress::settlePair(list, 1);
            gPairs[1] = "XX XX 01 04 ";
        } else if (index == 1 || index == 4) {
            progress::settlePair(list, 0);
            gPairs[1] = "00 03 XX XX ";
        }
    }
    if (!progress::pairListDone(list)) return;
    gStep = static_cast<std::int16_t>(r + 1);
    Label& instruction = label("lblOPDRACHT");
    instruction.setCaption(gTexts[static_cast<std::size_t>(r + 1)]);
    instruction.setVisible(true);
    instruction.refresh();
    playSound(words_.instructions[static_cast<std::size_t>(r + 1)], 3);
}

void TwoPairsScreen::picOEFNR_Click() {
    const int r = gStep;
    if (r < 0 || r > 2) return;
    playSound(words_.instructions[static_cast<std::size_t>(r)], 1);
}

bool TwoPairsScreen::bothPairsFound() {
    return gStep == 2;
}

void TwoPairsScreen::clearForTheEnd() {
    label("lblOPDRACHT").setVisible(false);
    // Item 2 is left out because its mark is never shown.
    for (const int i : {0, 1, 3, 4})
        shape("Shape1", i).setVisible(false);
}

// The repaint comes first, so that the new position stays in view during the pause.
void TwoPairsScreen::frame(int pauseMs) {
    refresh();
    kk::Sleep(pauseMs);
}

} // namespace kk
