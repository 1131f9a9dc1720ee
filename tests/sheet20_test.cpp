// Sheet 20, the puzzle: pieces dragged from the tray onto the drawing, judged by where the pointer
// is released, the coloured picture over the drawing once all eight are in.
#include "app/SharedState.h"
#include "app/frmSTART0001.h"
#include "exercises/sheet20/frmOPGAVE0020.h"
#include "exercises/sheet20/frmOPGAVE0020x.h"
#include "exercises/sheet20/frmOPGAVE0020y.h"
#include "platform/Forms.h"
#include "platform/controls/Image.h"
#include "support/ScreenTest.h"

#include <array>
#include <sstream>

namespace kk::test {
namespace {

// A puzzle piece on the board: the corner of its drop area and where an accepted drop puts it.
struct Piece {
    QPointF corner;
    QPointF snap;
};
using Pieces = std::array<Piece, 8>;

// clang-format off
const Pieces kPieces = {{
    {{1620, 1245}, {1620, 1245}}, // 1: the sail of the boat
    {{3675, 225}, {3675, 225}}, // 2: the sun
    {{6240, 2010}, {6240, 2010}}, // 3: the tail of the kite
    {{315, 2850}, {315, 2850}}, // 4: the boy's head with his cap
    {{1980, 4110}, {1980, 4110}}, // 5: the bucket
    {{3825, 4410}, {3825, 4410}}, // 6: the spade in the sandcastle
    {{4245, 2520}, {4245, 2520}}, // 7: the flag on the sandcastle
    {{5910, 3855}, {5910, 3855}}, // 8: the beach ball
}};
// clang-format on

// The middle of a drop area, relative to the board.
QPointF areaMiddle(int k) {
    return kPieces[static_cast<std::size_t>(k - 1)].corner + QPointF(772, 757);
}

class Sheet20 : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        frmOPGAVE0020().show();
        processEvents();
        forget();
    }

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
};

TEST_F(Sheet20, TheRoadFromTheTrayToTheCompletePicture) {
    EXPECT_EQ(gMarks, "00000000");
    EXPECT_FALSE(f().image("Image1").visible());
    const std::array<int, 8> order = {4, 1, 8, 2, 7, 3, 6, 5}; // any order will do
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int k = order[i];
        const std::int64_t at = clock.nowMs();
        dragPiece(k, areaMiddle(k));
        EXPECT_FLOAT_EQ(piece(k).left(), static_cast<float>(kPieces[std::size_t(k - 1)].snap.x())) << k;
        EXPECT_FLOAT_EQ(piece(k).top(), static_cast<float>(kPieces[std::size_t(k - 1)].snap.y())) << k;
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
    Pieces pieces;
    QRectF complete; // Image1 after the set-up
};

const std::vector<Variant>& variants() {
    // clang-format off
    static const std::vector<Variant> v = {
        {"frmOPGAVE0020x", []() -> Form& { return frmOPGAVE0020x(); }, {{
            {{5985, 3810}, {5985, 3825}}, // 1: the boy's feet, a bucket and a shell
            {{4305, 2490}, {4305, 2490}}, // 2: a tower of the sandcastle
            {{6300, 1980}, {6300, 1980}}, // 3: the boy's arms on the spade
            {{3735, 180}, {3750, 195}}, // 4: a small flag against the sky
            {{2040, 4080}, {2040, 4095}}, // 5: a striped ball at the foot of the sandcastle
            {{3900, 4365}, {3900, 4395}}, // 6: the big beach ball and a bucket
            {{1680, 1230}, {1680, 1230}}, // 7: the girl's face and the boat on the sea
            {{375, 2820}, {375, 2820}}, // 8: the beach with a starfish
         }}, {-60, -60, 7905, 5955}},
        {"frmOPGAVE0020y", []() -> Form& { return frmOPGAVE0020y(); }, {{
            {{1770, 1290}, {1770, 1290}}, // 1: the girl in the dress, hands at her face
            {{3825, 240}, {3825, 240}}, // 2: a seagull and a cloud
            {{6390, 2025}, {6390, 2025}}, // 3: a boy in a cap on the sand, arms spread
            {{465, 2895}, {480, 2895}}, // 4: the legs of a running girl
            {{2130, 4155}, {2130, 4155}}, // 5: a child's legs in the air and a bucket
            {{3975, 4470}, {3990, 4455}}, // 6: the sandcastle with the spade
            {{4395, 2550}, {4395, 2550}}, // 7: the head of a diving boy and the flag
            {{6090, 3885}, {6075, 3885}}, // 8: sand and the foot of the sandcastle
         }}, {0, 0, 7995, 6045}},
    };
    // clang-format on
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
            dragTo(form, p.rectInForm().center(), boardAt + v.pieces[i].corner + QPointF(772, 757));
            EXPECT_FLOAT_EQ(p.left(), static_cast<float>(v.pieces[i].snap.x())) << k;
            EXPECT_FLOAT_EQ(p.top(), static_cast<float>(v.pieces[i].snap.y())) << k;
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
