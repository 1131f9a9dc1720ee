/*
 * Asks for sixteen poses in a fixed order and lets the coloured figure glide onto its drawing when
 * the right one is clicked. The shared gStep is at once the number of the open prompt and the
 * index of the only right answer, so prompts, drawings, figures and hit areas must keep the same
 * numbering. Form_Load parks the figures at their edges, and lblMASK_Click judges each click and
 * moves gStep on. Here gMarks holds found flags, not a countdown.
 */
#include "exercises/sheet04/frmOPGAVE0004x.h"

#include "app/Glides.h"
#include "app/SharedState.h"
#include "exercises/ProgressStrings.h"
#include "platform/Clock.h"
#include "platform/Forms.h"
#include "platform/ScreenRegistry.h"
#include "platform/Sound.h"
#include "platform/controls/Label.h"

#include <QPointF>
#include <array>
#include <cstdio>

namespace kk {

namespace {

constexpr int kPoses = 16;
constexpr int kLastPrompt = kPoses - 1;

constexpr std::array<const char*, kPoses> kPrompts = {
    " Klik op Tobbel die met de bal speelt.",
    " Zoek nu Tobbel met een hoed op.",
    " Vind je Tobbel met de zonnebril?",
    " Zoek Tobbel die in de hangmat ligt.",
    " Vind je Tobbel met een boek?",
    " Zoek Tobbel die eet.",
    " Klik op Tobbel die door de hangmat valt.",
    " Zoek Tobbel met het vergrootglas.",
    " Klik op Tobbel met het kluifbeentje.",
    " Zoek Tobbel in de mand.",
    " Tobbel speelt met papier.Vind je hem?",
    " Zoek Tobbel met potloden.",
    " Tobbel loopt op zijn achterpoten. Klik hem aan.",
    " Zoek Tobbel die snuffelt.",
    " Tobbel kijkt verbaasd. Zoek hem.",
    " Herken je Tobbel met het verband?",
};

// Where each coloured figure starts its glide: the poses of one edge, and the start place
// computed from the figure's own size as laid out.
enum class Edge { Top, Right, Bottom, Left };
struct EdgeGroup {
    const char* poses; // an index list of four poses
    Edge edge;
};
// Together the four lists name each pose from 0 to 15 exactly once; a pose left out would not be
// given a start place in Form_Load.
constexpr std::array<EdgeGroup, 4> kEdgeGroups = {{
    {"02 04 06 12 ", Edge::Top},
    {"00 05 07 10 ", Edge::Right},
    {"01 09 14 15 ", Edge::Bottom},
    {"03 08 11 13 ", Edge::Left},
}};

// The fixed numbers are shifted by the figure's size: at the right edge a figure 1000 high gets
// top 4500 - 500 = 4000, and at the bottom one 2000 wide gets left 6000 - 1000 = 5000.
QPointF startOf(Edge edge, const Control& figure) {
    switch (edge) {
    case Edge::Top:
        return {5000, 0};
    case Edge::Right:
        return {12000, 4500 - figure.height() / 2};
    case Edge::Bottom:
        return {6000 - figure.width() / 2, 9000};
    case Edge::Left:
        return {0, 4500 - figure.height()};
    }
    return {};
}

constexpr const char* kInstruction = "geluiden\\b00.wav";
constexpr const char* kMascotSound = "geluiden\\tobbel2.wav";
constexpr const char* kWrongSound = "geluiden\\kikker.wav";
constexpr const char* kDoneSound = "geluiden\\gedaan.wav";
constexpr int kSettleMs = 1000;

const ScreenRegistration kScreen{"frmOPGAVE0004x", 4, {1}, makeForm<FrmOPGAVE0004x>};

} // namespace

FrmOPGAVE0004x& frmOPGAVE0004x() {
    return Forms::instance().get<FrmOPGAVE0004x>(kScreen.name());
}

FrmOPGAVE0004x::FrmOPGAVE0004x() : ExerciseScreen("frmOPGAVE0004x", false) {
    onClick("lblMASK", [this](int index) { lblMASK_Click(index); });
    onClick("picOEFNR", [this](int) { picOEFNR_Click(); });
}

void FrmOPGAVE0004x::Form_Load() {
    for (std::size_t k = 0; k < kPrompts.size(); ++k)
        gTexts[k] = kPrompts[k];
    gStep = 0;
    label("lblOPGAVE").setCaption(gTexts[0]);
    for (int k = 0; k < kPoses; ++k)
        control("imgTOBBEL", k).setVisible(false);
    gMarks = std::string(kPoses, '0');
    for (int k = 0; k < kPoses; ++k) {
        const Control& drawing = control("imgWIT", k);
        Label& hit = label("lblMASK", k);
        hit.setBorder(false);
        hit.setTransparent(true);
        hit.setLeft(drawing.left());
        hit.setTop(drawing.top());
        hit.setSize(drawing.width(), drawing.height());
    }
    for (const EdgeGroup& group : kEdgeGroups) {
        for (int i = 0; i < 4; ++i) {
            // For the first group, i = 3 reads characters 9 and 10 of "02 04 06 12 ", which gives
            // pose 12.
            gIndex = static_cast<std::int16_t>(progress::entryAt(group.poses, i));
            Control& figure = control("imgTOBBEL", gIndex);
            const QPointF start = startOf(group.edge, figure);
            figure.setLeft(static_cast<float>(start.x()));
            figure.setTop(static_cast<float>(start.y()));
        }
    }
    for (int k = 0; k < kPoses; ++k)
        control("Shape1", k).setVisible(true);
    control("picEINDE").setVisible(true);
}

void FrmOPGAVE0004x::Form_Activate() {
    refresh();
    playSound(kInstruction, 2);
}

void FrmOPGAVE0004x::playPrompt(int flags) {
    char name[16];
    // Two digits with a leading zero: gStep 0 gives "b00.wav", the same sound as kInstruction, and
    // gStep 15 gives "b15.wav".
    std::snprintf(name, sizeof name, "b%02d.wav", static_cast<int>(gStep));
    gSoundName = name;
    playSound("geluiden\\" + gSoundName, flags);
}

void FrmOPGAVE0004x::lblMASK_Click(int index) {
    // Comes before the comparison with gStep, so a figure found earlier stays silent instead of
    // sounding as a wrong answer. After the last find all flags are '1' and every hit area stops
    // here.
    if (progress::isFound(gMarks, index)) return;
    if (index != gStep) {
        playSound(kWrongSound, 3);
        return;
    }
    playSound(kMascotSound, 3);
    GlideOnto(control("imgWIT", index), control("imgTOBBEL", index), *this);
    kk::Sleep(kSettleMs);

    if (gStep < kLastPrompt) {
        // Must come first: the dots, the caption and playPrompt below all read gStep as the new
        // prompt.
        ++gStep;
        // Dots go from the end, one for each find: with gStep at 3, dots 13 to 15 are hidden and
        // 13 remain for the 13 prompts still open. Dot 0 is left for the final find.
        for (int k = kPoses - gStep; k < kPoses; ++k)
            control("Shape1", k).setVisible(false);
        label("lblOPGAVE").setCaption(gTexts[static_cast<std::size_t>(gStep)]);
        // Uses index, because gStep already points to the next pose.
        progress::markFound(gMarks, index);
        playPrompt(1);
    } else {
        progress::markFound(gMarks, kLastPrompt);
        // One past the last prompt marks the game as finished, and picOEFNR_Click then plays
        // nothing.
        gStep = kPoses;
        control("Shape1", 0).setVisible(false);
        control("lblOPGAVE").setVisible(false);
        control("fraTITELS").refresh();
        playSound(kDoneSound, 1);
    }
}

void FrmOPGAVE0004x::picOEFNR_Click() {
    if (gStep > kLastPrompt) return;
    playPrompt(3);
}

} // namespace kk
