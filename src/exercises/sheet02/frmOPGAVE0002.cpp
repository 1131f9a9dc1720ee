#include "exercises/sheet02/frmOPGAVE0002.h"

#include "app/Glides.h"
#include "app/SharedState.h"
#include "exercises/ProgressStrings.h"
#include "platform/Clock.h"
#include "platform/Forms.h"
#include "platform/ScreenRegistry.h"
#include "platform/Sound.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace kk {

namespace {

constexpr const char* kInstruction1 = "geluiden\\op0001.wav";
constexpr const char* kInstruction2 = "geluiden\\op0001b.wav";
constexpr const char* kFoundThing = "geluiden\\glijfluit.wav";
constexpr const char* kMascotSound = "geluiden\\tobbel2.wav";
constexpr const char* kDoneSound = "geluiden\\gedaan.wav";

constexpr int kThings = 5;    // that do not belong
constexpr int kEquipment = 7; // pieces of playground equipment
constexpr int kLastDot = 6;

// Where the hit areas of the equipment lie in the scene, one table per property.
constexpr const char* kTuinLeft = "0660 3450 1245 0000 7200 5835 5505 ";
constexpr const char* kTuinTop = "0165 0180 2025 3495 0000 5175 1545 ";
constexpr const char* kTuinWidth = "1710 2805 2805 2685 2835 1935 2235 ";
constexpr const char* kTuinHeight = "1875 1665 1425 3075 5115 1365 2010 ";

// One leg of a walk: a glide to (x, y), slow or fast, then a pause (0: none).
struct Leg {
    bool slow;
    std::int16_t x, y;
    int pauseMs;
};

// Per piece, the legs to where the mascot plays on it; the first starts wherever it stands, each
// later one where the one before ended. The last leg's pause is the walk's final pause.
const std::array<std::vector<Leg>, kEquipment> kWalks = {{
    {{true, 840, 45, 0}, {true, 1800, 1485, 100}}, // slide
    {{true, 4155, 810, 100}},                      // swings
    {{true, 1425, 2265, 0},
     {false, 2175, 2670, 500},
     {false, 3030, 2310, 500},
     {false, 2295, 1785, 500}},                       // merry-go-round
    {{true, 1095, 5805, 0}, {true, 660, 3570, 100}},  // climbing net
    {{true, 7155, 4320, 0}, {true, 8910, 2100, 100}}, // play tower
    {{true, 6930, 5520, 100}},                        // tunnel
    {{true, 7140, 1365, 0}, {true, 5325, 2775, 100}}, // seesaw
}};

std::int16_t nearestTwip(float position) {
    return static_cast<std::int16_t>(std::lround(position));
}

const ScreenRegistration kScreen{"frmOPGAVE0002", 2, {0}, makeForm<FrmOPGAVE0002>};

} // namespace

FrmOPGAVE0002& frmOPGAVE0002() {
    return Forms::instance().get<FrmOPGAVE0002>(kScreen.name());
}

FrmOPGAVE0002::FrmOPGAVE0002() : ExerciseScreen("frmOPGAVE0002", false) {
    onClick("lblNIET", [this](int index) { lblNIET_Click(index); });
    onClick("lblTUIN", [this](int index) { lblTUIN_Click(index); });
    onClick("picOEFNR", [this](int) { picOEFNR_Click(); });
}

void FrmOPGAVE0002::Form_Load() {
    control("lblOPGAVE", 0).setVisible(true);
    control("lblOPGAVE", 1).setVisible(false);
    gBusy = 0;
    mFound[0] = "00000";
    mFound[1] = "0000000";
    for (int i = 0; i < kThings; ++i) {
        Control& area = control("lblNIET", i);
        const Control& copy = control("imgNIET", i);
        area.setLeft(copy.left());
        area.setTop(copy.top());
        area.setWidth(copy.width());
        area.setHeight(copy.height());
        area.setVisible(true);
    }
    for (int i = 0; i < kEquipment; ++i) {
        Control& area = control("lblTUIN", i);
        area.setLeft(static_cast<float>(progress::positionField(kTuinLeft, i)));
        area.setTop(static_cast<float>(progress::positionField(kTuinTop, i)));
        area.setWidth(static_cast<float>(progress::positionField(kTuinWidth, i)));
        area.setHeight(static_cast<float>(progress::positionField(kTuinHeight, i)));
        area.setVisible(false);
    }
    control("imgTOB").setVisible(false);
    for (int k = 0; k < kThings; ++k)
        control("Shape1", k).setVisible(true);
    gMarks = progress::countdown(kThings);
}

void FrmOPGAVE0002::Form_Activate() {
    refresh();
    playSound(kInstruction1, 2);
}

void FrmOPGAVE0002::picOEFNR_Click() {
    if (control("lblOPGAVE", 0).visible()) playSound(kInstruction1, 2);
    if (control("lblOPGAVE", 1).visible()) playSound(kInstruction2, 2);
}

void FrmOPGAVE0002::updateDots() {
    const int n = progress::remaining(gMarks);
    for (int k = 1; k <= n; ++k) {
        Control& dot = control("Shape1", k - 1);
        dot.setVisible(true);
        dot.refresh();
    }
    for (int k = n; k <= kLastDot; ++k) {
        Control& dot = control("Shape1", k);
        dot.setVisible(false);
        dot.refresh();
    }
}

void FrmOPGAVE0002::lblNIET_Click(int index) {
    if (progress::isFound(mFound[0], index)) return;
    playSound(kFoundThing, 1);
    Control& copy = control("imgNIET", index);
    copy.setVisible(true);
    copy.refresh();
    progress::shorten(gMarks);
    updateDots();
    progress::markFound(mFound[0], index);
    if (!progress::noneLeft(mFound[0])) return;

    // Phase 2: its label is drawn before the pause, its dots and hit areas only after it.
    gBusy = 0;
    Control& label2 = control("lblOPGAVE", 1);
    label2.setVisible(true);
    label2.refresh();
    control("lblOPGAVE", 0).setVisible(false);
    Sleep(1000);
    playSound(kInstruction2, 3);
    for (int i = 0; i < kEquipment; ++i) {
        control("Shape1", i).setVisible(true);
        control("lblTUIN", i).setVisible(true);
    }
    gMarks = progress::countdown(kEquipment);
}

void FrmOPGAVE0002::lblTUIN_Click(int index) {
    if (progress::isFound(mFound[1], index)) return;
    control("imgTOB").setVisible(true);
    playSound(kMascotSound, 1);
    Control& copy = control("imgTUIN", index);
    copy.setVisible(true);
    copy.refresh();
    walkTo(index);
    Sleep(500);
    // Set only now: a click on the same piece made during the walk finds it found.
    progress::markFound(mFound[1], index);
    progress::shorten(gMarks);
    updateDots();
    if (!progress::noneLeft(mFound[1])) return;

    gBusy = 0;
    Control& label2 = control("lblOPGAVE", 1);
    label2.setVisible(false);
    label2.refresh();
    control("fraTITELS").refresh();
    playSound(kDoneSound, 1);
}

void FrmOPGAVE0002::walkTo(int index) {
    Control& mascot = control("imgTOB");
    // The first leg starts where the mascot stands, to the nearest whole twip.
    std::int16_t fromX = nearestTwip(mascot.left());
    std::int16_t fromY = nearestTwip(mascot.top());
    for (const Leg& leg : kWalks[static_cast<std::size_t>(index)]) {
        // Each glide repaints the screen at every one of its steps, so the child sees the walk.
        if (leg.slow)
            GlideSlow(mascot, fromX, fromY, leg.x, leg.y, *this);
        else
            GlideFast(mascot, fromX, fromY, leg.x, leg.y, *this);
        if (leg.pauseMs > 0) Sleep(leg.pauseMs);
        fromX = leg.x;
        fromY = leg.y;
    }
}

} // namespace kk
