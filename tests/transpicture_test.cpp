// The transparent picture control: its three rendering styles, the mask taken from the rendered
// image, rendering on size changes only, its stored settings, and clicks that pass through its
// see-through pixels to what lies beneath.
#include "controls/cTransPictureBox.h"
#include "platform/Form.h"
#include "platform/Forms.h"
#include "support/GameTest.h"

#include <QPainter>
#include <QWidget>
#include <functional>
#include <memory>
#include <stdexcept>

namespace kk::test {
namespace {

using transpicture::kBufferBackground;

constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kBlue = qRgb(0, 0, 255);
constexpr QRgb kGreen = qRgb(0, 160, 0);
// Fully transparent, whereas the three colours above carry alpha 255. The tests use it for pixels
// where the buffer's background, and so possibly the mask, must show.
constexpr QRgb kClear = qRgba(0, 0, 0, 0);

// A picture as the layouts give them: premultiplied ARGB, one colour per pixel from `at`.
QImage picture(int w, int h, const std::function<QRgb(int, int)>& at) {
    // Pixels are set in the straight format because `at` gives colours not yet multiplied by their
    // alpha; the conversion at the end does that, which matters for half-transparent pixels such
    // as alpha 128.
    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, at(x, y));
    return img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// 128 x 96 like the finish picture: a transparent background round an opaque figure.
QImage finishLike() {
    // The figure covers columns 8 to 119 and rows 8 to 89, so pixel (60, 89) is in its last row
    // and the corner (0, 0) is clear.
    return picture(128, 96,
                   [](int x, int y) { return x >= 8 && x < 120 && y >= 8 && y < 90 ? kRed : kClear; });
}

// Opaque, left half red and right half blue: shows whether a narrowed picture is cut or squeezed.
QImage halves() {
    return picture(128, 96, [](int x, int) { return x < 64 ? kRed : kBlue; });
}

// Gives a control made by hand a form to belong to, without a layout that would make controls of
// its own.
struct BareForm final : Form {
    BareForm() : Form("frmBARE", FormLayout{}) {}
};

ControlSpec specOf(double width, double height) {
    ControlSpec s;
    s.name = "picTEST";
    s.kind = ControlKind::TransPicture;
    s.width = width;
    s.height = height;
    return s;
}

// The settings that the layouts store, with the picture, style and synchronisation given.
PropertyBag stored(const QImage& pic, int style, bool sync, float width, float height) {
    // Width goes in as a whole number and Height as a float, so a fraction in the given width is
    // cut off here while one in the height is kept.
    PropertyBag bag;
    bag.write("PictureFile", pic);
    bag.write("TransparentColor", 14215660);
    bag.write("BackColor", 0);
    bag.write("Style", style);
    bag.write("SyncTransColor", sync);
    bag.write("BorderStyle", 0);
    bag.write("MousePointer", 0);
    bag.write("Enabled", true);
    bag.write("Width", static_cast<std::int32_t>(width));
    bag.write("Height", height);
    return bag;
}

// Makes controls straight from a settings bag, without a window. The form is a member of the
// fixture, so it outlives the controls that the test bodies hold.
class TransPicture : public GameTest {
  protected:
    // The size in the layout entry is separate from the one in the bag. Where a test leaves the
    // defaults, 3045 x 1680 differs from the stored size, and the expectations show that the
    // stored one wins.
    std::unique_ptr<cTransPictureBox> make(const PropertyBag& bag, double width = 3045,
                                           double height = 1680) {
        return std::make_unique<cTransPictureBox>(bare, specOf(width, height), bag);
    }
    // What the control paints at scale 1 (1 device pixel = 15 twips) on white.
    static QImage painted(const cTransPictureBox& tp) {
        // 200 x 200 pixels is larger than the controls painted here, so a pixel outside the
        // control, or one it leaves see-through, still reads white.
        QImage out(200, 200, QImage::Format_ARGB32);
        out.fill(Qt::white);
        QPainter p(&out);
        tp.paint(p, Mapper{});
        return out;
    }
    // The middle of a pixel in twips, away from the borders where rounding could pick a neighbour:
    // pixel (60, 89) gives (907.5, 1342.5).
    static QPointF atPixel(int x, int y) { return {(x + 0.5) * 15.0, (y + 0.5) * 15.0}; }

    BareForm bare;
};

TEST_F(TransPicture, StyleOutsideItsRangeIsTiledWithoutError) {
    // 300 x 240 twips are 20 x 16 pixels, so the 10 x 8 picture fits exactly two by two. Its one
    // red pixel at (1, 1) must come back 10 columns and 8 rows further on, and its clear pixels
    // show the buffer's background.
    const QImage small = picture(10, 8, [](int x, int y) { return x == 1 && y == 1 ? kRed : kClear; });
    for (const int value : {3, -1}) {
        auto tp = make(stored(small, 2, false, 300, 240), 300, 240);
        EXPECT_NO_THROW(tp->Style(value));
        EXPECT_EQ(tp->Style(), 1) << value;
        const QImage& r = tp->renderedImage();
        ASSERT_EQ(r.size(), QSize(20, 16)) << value;
        for (const QPoint at : {QPoint(1, 1), QPoint(11, 1), QPoint(1, 9), QPoint(11, 9)})
            EXPECT_EQ(r.pixel(at), kRed) << value << " tile at " << at.x() << "," << at.y();
        EXPECT_EQ(r.pixel(5, 5), kBufferBackground);
    }
}

// In run mode 5 stays 5, and 65536 becomes 0, as when only the low sixteen bits are kept. In
// design mode the nonzero values listed all become -1. The mode has to be set before the value,
// since it decides how the setter treats it.
TEST_F(TransPicture, SyncValueIsCheckedInDesignModeOnly) {
    const struct {
        bool design;
        int value;
        int stored;
    } cases[] = {
        {false, 5, 5}, {false, 65536, 0}, {true, 5, -1}, {true, 0, 0}, {true, -1, -1}, {true, 65535, -1},
    };
    for (const auto& c : cases) {
        auto tp = make(stored(finishLike(), 0, false, 1920, 1500));
        tp->setDesignMode(c.design);
        tp->SyncTransparentColor(c.value);
        EXPECT_EQ(tp->SyncTransparentColor(), c.stored) << (c.design ? "design " : "run ") << c.value;
    }
}

TEST_F(TransPicture, SynchronisationCountsFromTheNextRendering) {
    const QImage greenCorner = picture(20, 20, [](int x, int y) { return x < 2 && y < 2 ? kGreen : kRed; });
    auto tp = make(stored(greenCorner, 0, false, 300, 300), 300, 300);
    // No pixel of the picture is white, so with this mask even the green corner takes clicks. The
    // key is read after this call, so that an image made by it cannot disturb the comparison
    // below.
    tp->TransparentColor(rgb(255, 255, 255));
    const qint64 before = tp->renderedImage().cacheKey();

    tp->SyncTransparentColor(5); // run mode: taken as it is, and on
    EXPECT_EQ(tp->TransparentColor(), rgb(255, 255, 255));
    EXPECT_EQ(tp->renderedImage().cacheKey(), before) << "setting the synchronisation renders nothing";
    EXPECT_TRUE(tp->takesClickAt(atPixel(0, 0)));

    // From 300 to 285 twips is one pixel less, enough of a size change to render again. Only then
    // is the corner sampled: green becomes the mask colour and stops taking clicks, while the red
    // at (5, 5) still takes them.
    tp->setWidth(285);
    EXPECT_EQ(tp->TransparentColor(), rgb(0, 160, 0));
    EXPECT_FALSE(tp->takesClickAt(atPixel(0, 0)));
    EXPECT_TRUE(tp->takesClickAt(atPixel(5, 5)));
}

TEST_F(TransPicture, NoPictureKeepsTheSizeAndShowsNothing) {
    // Pixel (60, 50) lies inside the red figure, so a leftover of the old image would show up both
    // in the click test and in the painting. The stored size stays although style 0 otherwise
    // follows the picture.
    auto tp = make(stored(finishLike(), 0, true, 1920, 1500));
    tp->PictureFile(QImage());
    EXPECT_EQ(tp->width(), 1920);
    EXPECT_EQ(tp->height(), 1500);
    EXPECT_EQ(tp->TransparentColor(), 0U);
    EXPECT_TRUE(tp->PictureFile().isNull());
    EXPECT_TRUE(tp->shownImage().isNull());
    EXPECT_FALSE(tp->takesClickAt(atPixel(60, 50)));
    EXPECT_EQ(painted(*tp).pixel(60, 50), qRgb(255, 255, 255));

    tp->Style(2); // re-renders nothing there is to render; the mask colour stays 0
    EXPECT_EQ(tp->TransparentColor(), 0U);
    EXPECT_TRUE(tp->shownImage().isNull());
}

TEST_F(TransPicture, NaturalSizeTakesThePictureSizeAndLoadingRestoresTheStoredSize) {
    auto tiled = make(stored(finishLike(), 1, true, 3045, 1680));
    // Going to natural size resizes the control at once: 128 pixels x 15 = 1920 twips and 96 x 15
    // = 1440.
    tiled->Style(0);
    EXPECT_EQ(tiled->width(), 1920);
    EXPECT_EQ(tiled->height(), 1440);

    // Loading ends with the stored height of 1500 and not the picture's 1440. The 60 twips between
    // them are pixel rows 96 to 99, which belong to the control but not to its image.
    auto finish = make(stored(finishLike(), 0, true, 1920, 1500));
    EXPECT_EQ(finish->width(), 1920);
    EXPECT_EQ(finish->height(), 1500);
    EXPECT_EQ(finish->renderedImage().size(), QSize(128, 96));
    // The colour is read from the rendered image, where the background already lies behind the
    // clear corner, so it is a real colour and not the picture's transparent black.
    EXPECT_EQ(finish->TransparentColor(), kButtonFace) << "sampled from the transparent corner";
    EXPECT_TRUE(finish->takesClickAt(atPixel(60, 89)));
    // The strip of 60 twips under the picture holds nothing of it.
    for (int y = 96; y < 100; ++y)
        EXPECT_FALSE(finish->takesClickAt(atPixel(60, y))) << y;
    const QImage shown = painted(*finish);
    EXPECT_EQ(shown.pixel(60, 89), kRed);
    EXPECT_EQ(shown.pixel(60, 97), qRgb(255, 255, 255));
}

TEST_F(TransPicture, TilingIncludesTheEdgesOfTheBuffer) {
    // The origins run up to and including the edge: 1920 is listed although a tile there starts
    // just outside a 1920 wide area. The row at 1440 is needed, as 60 of the 1500 twips are still
    // uncovered.
    const std::vector<QPoint> expected{{0, 0}, {1920, 0}, {0, 1440}, {1920, 1440}};
    EXPECT_EQ(transpicture::tileOrigins(1920, 1500, 1920, 1440), expected);
    EXPECT_TRUE(transpicture::tileOrigins(1920, 1500, 0, 1440).empty())
        << "a picture without width never advances";

    // Every pixel but the corner has its own colour (x * 2 reaches 254 and y * 2 reaches 190), so
    // a tile shifted by one pixel would be noticed. The clear corner lets the background through,
    // which is why the loop below starts at column 1.
    const QImage gradient =
        picture(128, 96, [](int x, int y) { return x == 0 && y == 0 ? kClear : qRgb(x * 2, y * 2, 100); });
    auto tp = make(stored(gradient, 1, false, 1920, 1500), 1920, 1500);
    const QImage& r = tp->renderedImage();
    ASSERT_EQ(r.size(), QSize(128, 100));
    EXPECT_EQ(r.pixel(0, 0), kBufferBackground);
    for (int x = 1; x < 128; x += 9) {
        EXPECT_EQ(r.pixel(x, 50), gradient.pixel(x, 50));
        // The lower left tile shows only its top 60 twips (4 pixels).
        for (int y = 0; y < 4; ++y)
            EXPECT_EQ(r.pixel(x, 96 + y), gradient.pixel(x, y)) << x << "," << y;
    }
}

TEST_F(TransPicture, NarrowingCutsANaturalSizePictureAndSqueezesAStretchedOne) {
    // Both controls end up 64 pixels wide. At natural size the image stays 128 wide and is cut
    // when painted, so column 50 is still picture column 50, which is red. Stretched, the image
    // itself becomes 64 wide and column 50 comes from about picture column 100, which is blue.
    auto natural = make(stored(halves(), 0, false, 1920, 1440), 1920, 1440);
    auto stretched = make(stored(halves(), 2, false, 1920, 1440), 1920, 1440);
    natural->setWidth(960);
    stretched->setWidth(960);

    EXPECT_EQ(natural->renderedImage().size(), QSize(128, 96));
    EXPECT_EQ(stretched->renderedImage().size(), QSize(64, 96));
    const QImage cut = painted(*natural);
    const QImage squeezed = painted(*stretched);
    EXPECT_EQ(cut.pixel(20, 40), kRed);
    EXPECT_EQ(cut.pixel(50, 40), kRed) << "the left half at full scale";
    EXPECT_EQ(squeezed.pixel(20, 40), kRed);
    EXPECT_EQ(squeezed.pixel(50, 40), kBlue) << "the whole picture in half the width";
    for (const QImage* img : {&cut, &squeezed})
        EXPECT_EQ(img->pixel(70, 40), qRgb(255, 255, 255)) << "nothing beyond the control";
}

TEST_F(TransPicture, EveryPixelOfTheMaskColourIsSeeThrough) {
    // An opaque corner: its colour is the mask colour, inside the drawing too.
    const QRgb corner = qRgb(10, 200, 30);
    const QImage opaque = picture(
        20, 20, [&](int x, int y) { return (x == 0 && y == 0) || (x == 5 && y == 5) ? corner : kBlue; });
    // With synchronisation on, the stored mask colour gives way to that of the corner pixel. The
    // same colour at (5, 5) then becomes see-through as well, and its neighbour (6, 5) stays
    // opaque.
    auto a = make(stored(opaque, 0, true, 300, 300), 300, 300);
    EXPECT_EQ(a->TransparentColor(), rgb(10, 200, 30));
    EXPECT_FALSE(a->takesClickAt(atPixel(0, 0)));
    EXPECT_FALSE(a->takesClickAt(atPixel(5, 5)));
    EXPECT_TRUE(a->takesClickAt(atPixel(6, 5)));
    EXPECT_EQ(qAlpha(a->shownImage().pixel(5, 5)), 0);
    EXPECT_EQ(qAlpha(a->shownImage().pixel(6, 5)), 255);

    // A transparent corner samples the buffer's background: transparent pixels and opaque ones of
    // exactly that colour let the screen through; a half-transparent edge pixel does not.
    const QImage soft = picture(20, 20, [](int x, int y) {
        // Only row 3 holds anything: column 3 has the background's exact colour, column 4 the same
        // colour at alpha 128, and column 5 is red. Column 4 must still take clicks, so likeness
        // to the mask colour is not enough.
        if (y != 3) return kClear;
        if (x == 3) return qRgb(0xEC, 0xE9, 0xD8);
        if (x == 4) return qRgba(0xEC, 0xE9, 0xD8, 128);
        return x == 5 ? kRed : kClear;
    });
    auto b = make(stored(soft, 0, true, 300, 300), 300, 300);
    EXPECT_EQ(b->TransparentColor(), kButtonFace);
    EXPECT_FALSE(b->takesClickAt(atPixel(2, 3)));
    EXPECT_FALSE(b->takesClickAt(atPixel(3, 3)));
    EXPECT_TRUE(b->takesClickAt(atPixel(4, 3)));
    EXPECT_TRUE(b->takesClickAt(atPixel(5, 3)));
}

TEST_F(TransPicture, WidthIsRoundedToWholeTwips) {
    const struct {
        float width;
        std::int32_t rounded;
    } cases[] = {{1920.4F, 1920}, {1920.6F, 1921}, {1919.5F, 1920}, {0.49F, 0}};
    // Stretched, so the changes of width act on the image too. The last case goes down to a width
    // that rounds to 0, and the control must still accept 855 after it.
    auto tp = make(stored(finishLike(), 2, false, 1920, 1500));
    for (const auto& c : cases) {
        tp->setWidth(c.width);
        EXPECT_EQ(tp->Width(), c.rounded) << c.width;
    }
    tp->Width(855);
    EXPECT_EQ(tp->width(), 855.0F);
}

TEST_F(TransPicture, SixteenBitSettingsOverflowOutsideTheirRange) {
    // -32768 is the lowest value that fits in sixteen signed bits, and 32768 is one past the
    // highest. The refused assignment must leave the earlier value in place, as the last line
    // checks.
    auto tp = make(stored(finishLike(), 0, true, 1920, 1500));
    EXPECT_NO_THROW(tp->BorderStyle(-32768));
    EXPECT_THROW(tp->BorderStyle(32768), std::overflow_error);
    EXPECT_THROW(tp->MousePointer(70000), std::overflow_error);
    EXPECT_EQ(tp->BorderStyle(), -32768);
}

TEST_F(TransPicture, StoredSettingsRoundTrip) {
    // Synchronisation is off, so the mask colour 123 survives the rendering that the new height
    // causes; with it on, the corner would be sampled instead.
    auto a = make(stored(halves(), 2, false, 900, 750));
    a->TransparentColor(123);
    a->BackColor(456);
    a->BorderStyle(1);
    a->MousePointer(3);
    a->Enabled(false);
    a->setHeight(750.5F);

    PropertyBag bag;
    a->UserControl_WriteProperties(bag);
    const std::vector<std::string> keys{
        "PictureFile", "TransparentColor", "BackColor", "Style", "SyncTransColor",
        "MouseIcon",   "MousePointer",     "Enabled",   "Width", "Height"};
    EXPECT_EQ(bag.keys(), keys) << "BorderStyle 1 is left out, every other key is written";

    // The entry's size of 100 x 100 matches neither stored value, so 900 and 750.5 can only come
    // from the bag. The fraction of the height must survive the trip.
    auto b = make(bag, 100, 100);
    EXPECT_EQ(b->BorderStyle(), 1);
    EXPECT_EQ(b->Style(), 2);
    EXPECT_EQ(b->TransparentColor(), 123U);
    EXPECT_EQ(b->BackColor(), 456U);
    EXPECT_EQ(b->SyncTransparentColor(), 0);
    EXPECT_EQ(b->MousePointer(), 3);
    EXPECT_FALSE(b->Enabled());
    EXPECT_EQ(b->Width(), 900);
    EXPECT_EQ(b->height(), 750.5F);
    EXPECT_EQ(b->PictureFile(), halves());
    EXPECT_TRUE(b->MouseIcon().isNull());

    // A border style of 0 is written where 1 was left out, which makes eleven keys, with the new
    // one sixth, right after SyncTransColor. Reading it with 1 as the fallback proves that the 0
    // was really stored, and the lower-case key that the lookup ignores case.
    b->BorderStyle(0);
    PropertyBag again;
    b->UserControl_WriteProperties(again);
    ASSERT_EQ(again.size(), 11U);
    EXPECT_EQ(again.keys()[5], "BorderStyle");
    EXPECT_EQ(again.readInt("borderstyle", 1), 0);
}

TEST_F(TransPicture, LayoutSettingsMatchWithoutRegardToCase) {
    ControlSpec entry = specOf(1920, 1500);
    // Height is missing here and is filled in from the entry's own 1500, while the width of 900
    // stands against the entry's 1920. The fallback of true below shows that the stored false was
    // found.
    entry.settings = QJsonObject{{"synctranscolor", false}, {"STYLE", 2}, {"width", 900}};
    const PropertyBag bag = cTransPictureBox::storedSettings(entry, "test");
    EXPECT_FALSE(bag.readBool("SyncTransColor", true));
    EXPECT_EQ(bag.readInt("Style"), 2);
    EXPECT_EQ(bag.readInt("Width"), 900) << "the layout's own size does not replace a stored one";
    EXPECT_EQ(bag.readFloat("Height"), 1500.0F);

    // Text where a number belongs is refused with an exception and does not fall back to a default
    // style.
    entry.settings = QJsonObject{{"Style", "natural"}};
    EXPECT_THROW((void)cTransPictureBox::storedSettings(entry, "test"), std::runtime_error);
}

TEST_F(TransPicture, NewInstanceGetsThePlaceholderTiled) {
    auto tp = make(stored(halves(), 0, false, 1920, 1440));
    // Run on a control that is already loaded, so each value checked below differs from what the
    // bag gave it: style 0, synchronisation off and a size of 1920 x 1440.
    tp->UserControl_InitProperties();
    EXPECT_EQ(tp->Style(), 1);
    EXPECT_EQ(tp->SyncTransparentColor(), -1);
    EXPECT_EQ(tp->BackColor(), 0U);
    EXPECT_FALSE(tp->PictureFile().isNull()) << "the placeholder picture is built in";
    // Set while natural size was still the style: the placeholder's 100 x 108 pixels, then tiled
    // over that size.
    EXPECT_EQ(tp->width(), 1500);
    EXPECT_EQ(tp->height(), 1620);
    EXPECT_EQ(tp->renderedImage().size(), QSize(100, 108));
}

// ---- on a form -----------------------------------------------------------------------------------

const char* const kLayout = R"({
  "form": "frmTPTEST", "caption": "Test", "backColor": "#C0FFFF",
  "controls": [
    {"name": "lblUNDER", "kind": "label", "left": 0, "top": 0, "width": 9000, "height": 6000, "transparent": true},
    {"name": "picEINDE", "kind": "transpicture", "left": 1500, "top": 1500, "width": 1920, "height": 1500,
     "settings": {"TransparentColor": 14215660, "Style": 0, "SyncTransColor": true, "BorderStyle": 0}},
    {"name": "picKLAAR", "kind": "transpicture", "left": 6000, "top": 6000, "width": 1920, "height": 1500,
     "picture": "shared/klaar",
     "settings": {"transparentcolor": 14215660, "style": 0, "synctranscolor": true, "borderstyle": 0}}
  ]})";

// Records the clicks of the picture and of the label beneath it in one list, so their order and
// their receiver can be checked together, and keeps the mouse arguments of presses on the picture.
class TpForm final : public Form {
  public:
    TpForm() : Form("frmTPTEST", parseLayout(kLayout, "test layout")) {
        for (const char* n : {"lblUNDER", "picEINDE"})
            onClick(n, [this, n](int) { clicks.emplace_back(n); });
        onMouseDown("picEINDE", [this](int, const MouseArgs& a) { downs.push_back(a); });
    }
    std::vector<std::string> clicks;
    std::vector<MouseArgs> downs;
};

class TransPictureOnForm : public GameTest {
  protected:
    // The base fixture is set up first, and the window size is fixed before the form is shown. The
    // picture comes last: at natural size it shrinks the control from 1920 x 1500 to 960 x 960
    // twips.
    void SetUp() override {
        GameTest::SetUp();
        windowSize = QSize(800, 600); // 1 device pixel = 15 twips: exact positions
        form().show();
        // Transparent corner; an opaque green band at the top; below it the left half
        // transparent and the right half opaque blue.
        tp().PictureFile(picture(64, 64, [](int x, int y) {
            if (x == 0 && y == 0) return kClear;
            if (y < 8) return kGreen;
            return x < 32 ? kClear : kBlue;
        }));
    }
    // Fetched by name from the shared set of forms on each call; the tests rely on getting the
    // same form back, with the clicks gathered so far.
    TpForm& form() { return Forms::instance().get<TpForm>("frmTPTEST"); }
    cTransPictureBox& tp() { return form().as<cTransPictureBox>("picEINDE"); }
    // Turns twips from the control's corner into form coordinates. The control's place is read
    // anew each time, so the result follows a move.
    QPointF local(double x, double y) { return tp().rectInForm().topLeft() + QPointF(x, y); }
};

TEST_F(TransPictureOnForm, ClicksOnSeeThroughPixelsGoToWhatLiesBeneath) {
    ASSERT_EQ(tp().width(), 960);
    // Divided by 15, the four points are pixels (16, 32), (48, 32), (0, 0) and (32, 4): clear,
    // blue, clear and in the green band.
    clickAt(form(), local(240, 480)); // transparent
    clickAt(form(), local(720, 480)); // blue
    clickAt(form(), local(7, 7));     // the transparent corner
    clickAt(form(), local(480, 60));  // green
    const std::vector<std::string> expected{"lblUNDER", "picEINDE", "lblUNDER", "picEINDE"};
    EXPECT_EQ(form().clicks, expected);
}

TEST_F(TransPictureOnForm, MouseCoordinatesAreTwipsFromTheControlsCorner) {
    // (30, 45) is pixel (2, 3), inside the green band. On a see-through pixel the press would go
    // to the label and nothing would be recorded.
    press(form(), local(30, 45));
    release(form(), local(30, 45));
    ASSERT_EQ(form().downs.size(), 1U);
    EXPECT_FLOAT_EQ(form().downs[0].x, 30);
    EXPECT_FLOAT_EQ(form().downs[0].y, 45);
    EXPECT_EQ(form().downs[0].button, 1);
}

TEST_F(TransPictureOnForm, OnlySizeChangesRender) {
    // The cache key of an image changes when its pixels are altered or another image takes its
    // place, so equal keys mean that nothing was rendered anew. The events are handled before
    // comparing, so the work of the window's resize is included.
    const qint64 rendered = tp().renderedImage().cacheKey();
    const qint64 shown = tp().shownImage().cacheKey();
    tp().move(3000, 2000);
    tp().setLeft(3015);
    form().window()->resize(1024, 768);
    processEvents();
    EXPECT_EQ(tp().renderedImage().cacheKey(), rendered);
    EXPECT_EQ(tp().shownImage().cacheKey(), shown);
    tp().setHeight(900);
    EXPECT_NE(tp().renderedImage().cacheKey(), rendered);
}

TEST_F(TransPictureOnForm, TheFinishPictureOfTheLayoutsLoadsAtItsStoredSize) {
    // Its settings hold no Width or Height, so the entry's 1920 x 1500 counts, and their
    // lower-case names must work as well. The picture is 1440 twips high, so y = 1480 lies below
    // it but still inside the control.
    auto& klaar = form().as<cTransPictureBox>("picKLAAR");
    EXPECT_EQ(klaar.width(), 1920);
    EXPECT_EQ(klaar.height(), 1500);
    EXPECT_EQ(klaar.Style(), 0);
    EXPECT_EQ(klaar.renderedImage().size(), QSize(128, 96));
    EXPECT_EQ(klaar.TransparentColor(), kButtonFace);
    EXPECT_FALSE(klaar.takesClickAt({7, 7}));
    EXPECT_FALSE(klaar.takesClickAt({960, 1480})) << "the empty strip under the picture";
}

} // namespace
} // namespace kk::test
