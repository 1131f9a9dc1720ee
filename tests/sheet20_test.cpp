// Sheet 20, the puzzle: pieces dragged from the tray onto the drawing, judged by where the pointer
// is released, the coloured picture over the drawing once all eight are in.
#include "app/SharedState.h"
#include "app/frmSTART0001.h"
#include "exercises/sheet20/frmOPGAVE0020.h"
#include "exercises/sheet20/frmOPGAVE0020x.h"
#include "exercises/sheet20/frmOPGAVE0020y.h"
#include "platform/Forms.h"
#include "platform/GamePath.h"
#include "platform/SoundCache.h"
#include "platform/controls/Image.h"
#include "support/GameTest.h"

#include <array>
#include <sstream>

namespace kk::test {
namespace {

struct Heard {
    std::string path;
    int flags;
    std::int64_t atMs;
    bool operator==(const Heard&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Heard& h) {
    return os << h.path << " flags " << h.flags << " at " << h.atMs;
}

std::int64_t lengthMs(const std::string& path) {
    static SoundCache cache;
    const auto file = resolveGamePath(path);
    if (!file) return 0;
    const auto entry = cache.load(*file);
    return entry.sound ? entry.sound->durationMs() : 0;
}

constexpr std::array<QPointF, 8> kArea = {{{1620, 1245},
                                           {3675, 225},
                                           {6240, 2010},
                                           {315, 2850},
                                           {1980, 4110},
                                           {3825, 4410},
                                           {4245, 2520},
                                           {5910, 3855}}};
// The middle of a drop area, relative to the board.
QPointF areaMiddle(int k) {
    return kArea[static_cast<std::size_t>(k - 1)] + QPointF(772, 757);
}

class Sheet20 : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        frmSTART0001().show();
        processEvents();
        idle(500);
        frmOPGAVE0020().show();
        processEvents();
        forget();
    }
    std::vector<Heard> heard() {
        std::vector<Heard> out;
        for (std::size_t i = seen_; i < sound.calls().size(); ++i) {
            const auto& c = sound.calls()[i];
            out.push_back({c.path, c.flags, c.atMs});
        }
        seen_ = sound.calls().size();
        return out;
    }
    void forget() { seen_ = sound.calls().size(); }

    Form& f() { return frmOPGAVE0020(); }
    Control& piece(int k) { return f().control("imgBRON", k); }
    QPointF board() { return f().control("Picture1").originInForm(); }
    QPointF middleOf(Control& c) { return c.rectInForm().center(); }
    // Grabs piece k in its middle and lets go with the pointer at `to` (board twips).
    void dragPiece(int k, QPointF to) { dragTo(f(), middleOf(piece(k)), board() + to); }
    // The drop of piece k with the pointer exactly at (x, y) on the board, after a press on it.
    void dropAt(int k, float x, float y) {
        dragTo(f(), middleOf(piece(k)), middleOf(piece(k))); // a plain click: the press only
        forget();
        f().raiseDragDrop(f().control("Picture1"), piece(k), x, y);
    }
    std::size_t seen_ = 0;
};

TEST_F(Sheet20, TheRoadFromTheTrayToTheCompletePicture) {
    EXPECT_EQ(gMarks, "00000000");
    EXPECT_FALSE(f().image("Image1").visible());
    const std::array<int, 8> order = {4, 1, 8, 2, 7, 3, 6, 5}; // any order will do
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int k = order[i];
        const std::int64_t at = clock.nowMs();
        dragPiece(k, areaMiddle(k));
        EXPECT_FLOAT_EQ(piece(k).left(), static_cast<float>(kArea[std::size_t(k - 1)].x())) << k;
        EXPECT_FLOAT_EQ(piece(k).top(), static_cast<float>(kArea[std::size_t(k - 1)].y())) << k;
        EXPECT_EQ(frmOPGAVE0020().piece(), k) << "pressed piece";
        if (i + 1 < order.size()) {
            EXPECT_EQ(heard(), (std::vector<Heard>{{"geluiden\\floop.wav", 1, at}})) << k;
            EXPECT_FALSE(f().image("Image1").visible());
        } else {
            const std::int64_t effectEnd = at + lengthMs("geluiden\\floop2.wav");
            EXPECT_EQ(heard(), (std::vector<Heard>{{"geluiden\\floop.wav", 1, at},
                                                   {"geluiden\\floop2.wav", 2, at},
                                                   {"geluiden\\gedaan.wav", 1, effectEnd}}));
        }
    }
    EXPECT_EQ(gMarks, "11111111");
    EXPECT_TRUE(f().image("Image1").visible());
    // The complete picture lies over every piece: a press on a piece now reaches the picture.
    EXPECT_EQ(f().controlAt(middleOf(piece(3))), &f().control("Image1"));
    // The replay still speaks the one instruction.
    click(f().control("picOEFNR"));
    EXPECT_EQ(heard().back().path, "geluiden\\op0020.wav");
}

TEST_F(Sheet20, TheEdgesOfADropAreaAreOutsideIt) {
    const float ax = 1620, ay = 1245; // piece 1
    struct Case {
        float x, y;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {ax, ay + 700, false},        {ax + 1545, ay + 700, false}, {ax + 700, ay, false},
        {ax + 700, ay + 1515, false}, {ax + 1, ay + 1, true},       {ax + 1544, ay + 1514, true},
    };
    for (const auto& c : cases) {
        piece(1).move(4470, 6015);
        dropAt(1, c.x, c.y);
        const auto sounds = heard();
        ASSERT_FALSE(sounds.empty());
        EXPECT_EQ(sounds.front().path, c.accepted ? "geluiden\\floop.wav" : "geluiden\\kikker.wav")
            << c.x << ", " << c.y;
        EXPECT_FLOAT_EQ(piece(1).left(), c.accepted ? ax : 4470.0F);
    }
}

TEST_F(Sheet20, AWrongHoleCroaksAndMovesNothing) {
    dragPiece(2, areaMiddle(5));
    EXPECT_EQ(heard(), (std::vector<Heard>{{"geluiden\\kikker.wav", 1, clock.nowMs()}}));
    EXPECT_FLOAT_EQ(piece(2).left(), 8010);
    EXPECT_EQ(gMarks, "00000000");
    // A placed piece dropped again in its own area snaps back with the right sound, no end.
    dragPiece(2, areaMiddle(2));
    dragPiece(2, areaMiddle(2) + QPointF(600, 600));
    EXPECT_EQ(heard().back().path, "geluiden\\floop.wav");
    EXPECT_FLOAT_EQ(piece(2).left(), 3675);
    EXPECT_EQ(gMarks, "01000000");
    EXPECT_FALSE(f().image("Image1").visible());
}

TEST_F(Sheet20, ReleasesNotOnTheBareBoardAreLostSilently) {
    const std::vector<QPointF> elsewhere = {
        middleOf(piece(3)),                 // over another piece in the tray
        middleOf(f().control("picEINDE")),  // over the finish picture
        middleOf(f().control("lblOPGAVE")), // on the title strip
        middleOf(piece(1)),                 // a plain click: over the piece itself
    };
    for (const QPointF& at : elsewhere) {
        dragTo(f(), middleOf(piece(1)), at);
        EXPECT_TRUE(heard().empty()) << at.x() << ", " << at.y();
        EXPECT_FLOAT_EQ(piece(1).left(), 4470);
    }
    EXPECT_EQ(gMarks, "00000000");
}

TEST_F(Sheet20, ComingBackGivesAFreshPuzzle) {
    dragPiece(6, areaMiddle(6));
    EXPECT_EQ(gMarks, "00000100");
    click(f().control("picEINDE"));
    EXPECT_EQ(front(), &frmSTART0001());
    frmOPGAVE0020().show();
    processEvents();
    EXPECT_EQ(gMarks, "00000000");
    EXPECT_FLOAT_EQ(piece(6).left(), 8010);
    EXPECT_FALSE(f().image("Image1").visible());
    EXPECT_EQ(heard().back(), (Heard{"geluiden\\op0020.wav", 3, clock.nowMs()}));
}

// The other two variants run the same puzzle with their own data: every piece, dropped with the
// pointer in the middle of its area, lands on its own snap position (some 15 or 30 twips off the
// area's corner), and the eighth brings the complete picture.
struct Variant {
    const char* name;
    Form& (*form)();
    std::array<QPointF, 8> area;
    std::array<QPointF, 8> snap;
    QRectF complete; // Image1 after the set-up
};

const std::vector<Variant>& variants() {
    static const std::vector<Variant> v = {
        {"frmOPGAVE0020x",
         []() -> Form& { return frmOPGAVE0020x(); },
         {{{5985, 3810},
           {4305, 2490},
           {6300, 1980},
           {3735, 180},
           {2040, 4080},
           {3900, 4365},
           {1680, 1230},
           {375, 2820}}},
         {{{5985, 3825},
           {4305, 2490},
           {6300, 1980},
           {3750, 195},
           {2040, 4095},
           {3900, 4395},
           {1680, 1230},
           {375, 2820}}},
         {-60, -60, 7905, 5955}},
        {"frmOPGAVE0020y",
         []() -> Form& { return frmOPGAVE0020y(); },
         {{{1770, 1290},
           {3825, 240},
           {6390, 2025},
           {465, 2895},
           {2130, 4155},
           {3975, 4470},
           {4395, 2550},
           {6090, 3885}}},
         {{{1770, 1290},
           {3825, 240},
           {6390, 2025},
           {480, 2895},
           {2130, 4155},
           {3990, 4455},
           {4395, 2550},
           {6075, 3885}}},
         {0, 0, 7995, 6045}},
    };
    return v;
}

TEST_F(Sheet20, TheOtherVariantsPlayTheSamePuzzleWithTheirOwnData) {
    for (const auto& v : variants()) {
        SCOPED_TRACE(v.name);
        Form& form = v.form();
        form.show();
        processEvents();
        EXPECT_EQ(heard().back(), (Heard{"geluiden\\op0020.wav", 3, clock.nowMs()}));
        EXPECT_EQ(gMarks, "00000000");
        Control& complete = form.control("Image1");
        EXPECT_FALSE(complete.visible());
        EXPECT_EQ(QRectF(complete.left(), complete.top(), complete.width(), complete.height()), v.complete);
        const QPointF boardAt = form.control("Picture1").originInForm();
        for (int k = 1; k <= 8; ++k) {
            Control& p = form.control("imgBRON", k);
            const auto i = static_cast<std::size_t>(k - 1);
            dragTo(form, p.rectInForm().center(), boardAt + v.area[i] + QPointF(772, 757));
            EXPECT_FLOAT_EQ(p.left(), static_cast<float>(v.snap[i].x())) << k;
            EXPECT_FLOAT_EQ(p.top(), static_cast<float>(v.snap[i].y())) << k;
        }
        const auto sounds = heard();
        ASSERT_EQ(sounds.size(), 10U);
        EXPECT_EQ(sounds[7].path, "geluiden\\floop.wav");
        EXPECT_EQ(sounds[8].path, "geluiden\\floop2.wav");
        EXPECT_EQ(sounds[9].path, "geluiden\\gedaan.wav");
        EXPECT_EQ(gMarks, "11111111");
        EXPECT_TRUE(complete.visible());
        form.unload();
        processEvents();
    }
}

} // namespace
} // namespace kk::test
