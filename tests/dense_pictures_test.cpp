// The denser copies of the pictures: drawn on a screen that enlarges the design area, they change
// what is seen and nothing else. Every screen painted at scale 1 and at scale 4 keeps the same
// layout and sends a click at any point to the same control, and the transparent picture control
// draws its denser rendering over exactly its own see-through pixels.

#include "controls/cTransPictureBox.h"
#include "platform/Form.h"
#include "platform/Forms.h"
#include "platform/Pictures.h"
#include "platform/ScreenRegistry.h"
#include "support/GameTest.h"
#include "support/Pixels.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace kk::test {
namespace {

using DensePictures = GameTest;

struct Snapshot {
    std::map<std::string, QRectF> places; // every control's place and size, in twips
    std::vector<std::string> hits;        // the control a click reaches, on a grid of points
    std::map<std::string, Color> masks;   // every transparent picture's mask colour
};

std::string nameOf(const Control* c) {
    return c == nullptr ? "(form)" : c->displayName();
}

// Paints the form at `scale` (so that every picture is drawn, from its denser copies above scale 1)
// and notes its layout and where clicks go.
Snapshot paintAndLook(Form& form, double scale) {
    QImage device(QSize(800, 600) * scale, QImage::Format_RGB32);
    {
        QPainter p(&device);
        form.paint(p, Mapper::forWindow(QSizeF(device.size())));
    }
    Snapshot s;
    for (const Control* c : form.controls()) {
        s.places[c->displayName()] = c->rectInForm();
        if (const auto* tp = dynamic_cast<const cTransPictureBox*>(c))
            s.masks[c->displayName()] = tp->maskColor();
    }
    for (double y = 7.5; y < kDesignHeightTwips; y += 90)
        for (double x = 7.5; x < kDesignWidthTwips; x += 90)
            s.hits.push_back(nameOf(form.controlAt({x, y})));
    return s;
}

TEST_F(DensePictures, EveryScreenHasTheSameLayoutAndClicksAtScaleOneAndFour) {
    for (const ScreenEntry& screen : registeredScreens()) {
        SCOPED_TRACE(screen.name);
        Form& form = screen.form();
        form.load();
        ASSERT_FALSE(form.controls().empty());
        const Snapshot one = paintAndLook(form, 1);
        const Snapshot four = paintAndLook(form, 4);
        EXPECT_EQ(one.places, four.places);
        EXPECT_EQ(one.masks, four.masks);
        ASSERT_EQ(one.hits.size(), four.hits.size());
        int differ = 0;
        for (std::size_t i = 0; i < one.hits.size(); ++i)
            if (one.hits[i] != four.hits[i]) ++differ;
        EXPECT_EQ(differ, 0);
        Forms::instance().reset();
    }
}

// Where the 1x rendering is see-through the 4x one shows nothing either, and where it is solid
// the 4x one is solid too, but for the anti-aliased rim of the drawing.
TEST_F(DensePictures, TheTransparentPictureDrawsItsDenserCopyOverItsOwnPixels) {
    int checked = 0;
    for (const ScreenEntry& screen : registeredScreens()) {
        Form& form = screen.form();
        form.load();
        for (const Control* c : form.controls()) {
            const auto* tp = dynamic_cast<const cTransPictureBox*>(c);
            if (tp == nullptr || tp->shownImage().isNull()) continue;
            SCOPED_TRACE(screen.name + "." + c->displayName());
            const QImage& shown = tp->shownImage();
            const QImage dense = tp->denserShown(4);
            ASSERT_EQ(dense.size(), shown.size() * 4) << "every picture has its copy at 4x";
            EXPECT_EQ(qAlpha(dense.pixel(0, 0)), 0) << "the corner is see-through, as at 1x";
            int mismatched = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x) {
                    const bool solid = qAlpha(shown.pixel(x, y)) == 255;
                    const bool clear = qAlpha(shown.pixel(x, y)) == 0;
                    const int denseAlpha = qAlpha(dense.pixel(4 * x + 2, 4 * y + 2));
                    if ((solid && denseAlpha == 0) || (clear && denseAlpha == 255)) ++mismatched;
                }
            EXPECT_LE(mismatched, shown.width() * shown.height() / 20);
            ++checked;
        }
        Forms::instance().reset();
    }
    EXPECT_GT(checked, 50);
}

TEST_F(DensePictures, ACopyIsFoundForTheLoadedPictureOnly) {
    const QImage klaar = layoutPicture("shared/klaar", "test");
    ASSERT_FALSE(klaar.isNull());
    EXPECT_EQ(denserPicture(klaar, 2).size(), klaar.size() * 2);
    EXPECT_EQ(denserPicture(klaar, 4).size(), klaar.size() * 4);
    EXPECT_TRUE(denserPicture(klaar, 1).isNull());
    QImage changed = klaar;
    changed.setPixel(0, 0, 0xFF000000);
    EXPECT_TRUE(denserPicture(changed, 2).isNull()) << "a changed picture is no longer the drawing";

    const PictureFile sheet = loadPictureFile("figuren\\02R.gif");
    ASSERT_FALSE(sheet.image.isNull());
    EXPECT_EQ(denserPicture(sheet.image, 4).size(), sheet.image.size() * 4);
    EXPECT_FALSE(denserPicture(sheet.image, 4).hasAlphaChannel()) << "paper, as the sheet itself";
}

TEST_F(DensePictures, AnOpaquePictureScaledAsItIsReadLooksAsOneScaledAfterwards) {
    const QImage beach = layoutPicture("frmOPGAVE0011z/beach", "test");
    ASSERT_FALSE(beach.isNull());
    ASSERT_FALSE(beach.hasAlphaChannel());
    const QSize screen = beach.size() * 9 / 5; // a 1920 x 1080 screen
    const QImage readScaled = denserPictureScaledTo(beach, 2, screen);
    ASSERT_EQ(readScaled.size(), screen);
    const QImage scaledAfter =
        denserPicture(beach, 2).scaled(screen, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_LE(largestDifference(readScaled, scaledAfter), 16);

    // Not for what it cannot do: enlarging, see-through pixels, no copy at all.
    EXPECT_TRUE(denserPictureScaledTo(beach, 2, beach.size() * 2).isNull());
    EXPECT_TRUE(denserPictureScaledTo(beach, 1, beach.size() / 2).isNull());
    const QImage klaar = layoutPicture("shared/klaar", "test");
    ASSERT_TRUE(klaar.hasAlphaChannel());
    EXPECT_TRUE(denserPictureScaledTo(klaar, 2, klaar.size() * 3 / 2).isNull());
    QImage changed = beach;
    changed.setPixel(0, 0, 0xFF000000);
    EXPECT_TRUE(denserPictureScaledTo(changed, 2, screen).isNull());
}

} // namespace
} // namespace kk::test
