// Sheet 20, the puzzle's pictures: every piece is the drawing under its hole, cut from the
// snap position where an accepted drop puts it, so that a placed piece continues the lines
// around it; every piece shows part of an object (not only sky, sea or sand) and no two pieces
// look alike; the coloured picture, as its screen shows it, has the drawing's lines.
#include "app/frmSTART0001.h"
#include "exercises/sheet20/frmOPGAVE0020.h"
#include "exercises/sheet20/frmOPGAVE0020x.h"
#include "exercises/sheet20/frmOPGAVE0020y.h"
#include "platform/controls/Image.h"
#include "support/GameTest.h"

#include <QImage>
#include <QPainter>
#include <cmath>

namespace kk::test {
namespace {

constexpr QRgb kHole = 0xFFEBF7C0;
constexpr float kTwipsPerPixel = 15;

int grey(QRgb c) {
    return qGray(c);
}

struct Screen {
    const char* name;
    PuzzleScreen& (*form)();
};

const Screen kScreens[] = {
    {"frmOPGAVE0020", []() -> PuzzleScreen& { return frmOPGAVE0020(); }},
    {"frmOPGAVE0020x", []() -> PuzzleScreen& { return frmOPGAVE0020x(); }},
    {"frmOPGAVE0020y", []() -> PuzzleScreen& { return frmOPGAVE0020y(); }},
};

QImage generated(const std::string& form, const char* name) {
    const QImage img(QString(":/pictures/%1/%2.png").arg(QString::fromStdString(form), name));
    return img.convertToFormat(QImage::Format_ARGB32);
}

class Sheet20Pictures : public GameTest {
  protected:
    PuzzleScreen& open(const Screen& s) {
        frmSTART0001().show();
        processEvents();
        PuzzleScreen& f = s.form();
        f.show();
        processEvents();
        return f;
    }
    static QImage pictureOf(Control& c) { return c.picture().convertToFormat(QImage::Format_ARGB32); }
    // The pixel rectangle of piece k at its snap position on the board.
    static QRect snapRect(PuzzleScreen& f, int k) {
        const auto& snap = f.data().snap[static_cast<std::size_t>(k - 1)];
        const QImage piece = f.control("imgBRON", k).picture();
        EXPECT_EQ(std::fmod(snap[0], kTwipsPerPixel), 0) << k;
        EXPECT_EQ(std::fmod(snap[1], kTwipsPerPixel), 0) << k;
        return {static_cast<int>(snap[0] / kTwipsPerPixel), static_cast<int>(snap[1] / kTwipsPerPixel),
                piece.width(), piece.height()};
    }
};

TEST_F(Sheet20Pictures, EveryPieceIsTheDrawingUnderItsHoleAtItsSnapPosition) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.name);
        PuzzleScreen& f = open(s);
        const QImage drawing = generated(s.name, "drawing");
        const QImage board = pictureOf(f.control("Picture1"));
        ASSERT_FALSE(drawing.isNull());
        // The drawing may reach past the board where a piece lies partly off it.
        ASSERT_TRUE(drawing.rect().contains(board.rect()));
        int holes = 0;
        for (int k = 1; k <= 8; ++k) {
            SCOPED_TRACE(k);
            const QImage piece = pictureOf(f.control("imgBRON", k));
            const QRect at = snapRect(f, k);
            ASSERT_TRUE(drawing.rect().contains(at));
            int differ = 0, notHole = 0;
            for (int y = 0; y < at.height(); ++y)
                for (int x = 0; x < at.width(); ++x) {
                    differ += piece.pixel(x, y) != drawing.pixel(at.x() + x, at.y() + y);
                    if (board.rect().contains(at.x() + x, at.y() + y))
                        notHole += board.pixel(at.x() + x, at.y() + y) != kHole;
                }
            EXPECT_EQ(differ, 0) << "pixels of the piece that are not the drawing's";
            EXPECT_EQ(notHole, 0) << "board pixels under the placed piece that are not the hole";
            // Its hole: 99 pixels square, a pixel left of and above the piece.
            const QRect hole = QRect(at.topLeft() - QPoint(1, 1), QSize(99, 99)) & board.rect();
            holes += hole.width() * hole.height();
        }
        // Outside its holes the board is the drawing itself.
        int differ = 0, hole = 0;
        for (int y = 0; y < board.height(); ++y)
            for (int x = 0; x < board.width(); ++x) {
                const QRgb b = board.pixel(x, y);
                hole += b == kHole;
                differ += b != kHole && b != drawing.pixel(x, y);
            }
        EXPECT_EQ(differ, 0);
        EXPECT_EQ(hole, holes) << "the eight holes, none overlapping, and no other pale green";
        f.unload();
        processEvents();
    }
}

TEST_F(Sheet20Pictures, EveryPieceShowsPartOfAnObjectAndNoTwoLookAlike) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.name);
        PuzzleScreen& f = open(s);
        const QImage landscape = generated(s.name, "landscape");
        ASSERT_FALSE(landscape.isNull());
        std::vector<QImage> pieces;
        for (int k = 1; k <= 8; ++k) {
            const QImage piece = pictureOf(f.control("imgBRON", k));
            const QRect at = snapRect(f, k);
            // Dark line pixels where the bare sky, sea and sand have none: an object's outline.
            int objectLine = 0;
            for (int y = 0; y < piece.height(); ++y)
                for (int x = 0; x < piece.width(); ++x)
                    objectLine +=
                        grey(piece.pixel(x, y)) < 110 && grey(landscape.pixel(at.x() + x, at.y() + y)) > 170;
            EXPECT_GE(objectLine, 150) << "piece " << k << " shows too little of an object";
            pieces.push_back(piece);
        }
        for (std::size_t i = 0; i < pieces.size(); ++i)
            for (std::size_t j = i + 1; j < pieces.size(); ++j) {
                const int w = std::min(pieces[i].width(), pieces[j].width());
                const int h = std::min(pieces[i].height(), pieces[j].height());
                int differ = 0;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        differ += std::abs(grey(pieces[i].pixel(x, y)) - grey(pieces[j].pixel(x, y))) > 40;
                EXPECT_GT(differ, w * h / 20) << "pieces " << i + 1 << " and " << j + 1 << " look alike";
            }
        f.unload();
        processEvents();
    }
}

TEST_F(Sheet20Pictures, TheCompletePictureAsShownHasTheDrawingsLines) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.name);
        PuzzleScreen& f = open(s);
        const QImage drawing = generated(s.name, "drawing");
        auto& complete = dynamic_cast<Image&>(f.control("Image1"));
        // The coloured picture on the board's pixels, placed and stretched as the screen shows it.
        QImage shown(drawing.size(), QImage::Format_ARGB32);
        shown.fill(Qt::white);
        {
            QPainter p(&shown);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            const QPointF at(complete.left() / kTwipsPerPixel, complete.top() / kTwipsPerPixel);
            const QSizeF size = complete.stretch()
                                    ? QSizeF(complete.width(), complete.height()) / kTwipsPerPixel
                                    : QSizeF(complete.picture().size());
            p.drawImage(QRectF(at, size), complete.picture());
        }
        // Every dark line of the drawing is dark in the coloured picture too, within a pixel (the
        // stretched picture is resampled).
        int lines = 0, missing = 0;
        for (int y = 1; y + 1 < drawing.height(); ++y)
            for (int x = 1; x + 1 < drawing.width(); ++x) {
                if (grey(drawing.pixel(x, y)) >= 90) continue;
                ++lines;
                int darkest = 255;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        darkest = std::min(darkest, grey(shown.pixel(x + dx, y + dy)));
                missing += darkest > 130;
            }
        EXPECT_GT(lines, 5000);
        EXPECT_LT(missing, lines / 100) << missing << " of " << lines << " line pixels";
        f.unload();
        processEvents();
    }
}

} // namespace
} // namespace kk::test
