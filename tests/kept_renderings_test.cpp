// What controls keep between repaints to paint faster: a curved shape its rendering, a picture box
// its picture composed over its back colour, a label its lines laid out. Painted from what they
// keep, they look as drawn afresh, and a change of text, colour, place or size shows at the next
// paint.

#include "platform/Form.h"
#include "platform/Forms.h"
#include "platform/Pictures.h"
#include "platform/controls/Label.h"
#include "platform/controls/Shape.h"
#include "support/GameTest.h"
#include "support/Pixels.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

namespace kk::test {
namespace {

// The form painted as a window paints it: into an image with an alpha channel, as Qt's X11 back
// buffer is.
QImage painted(const Form& form, QSize device) {
    QImage image(device, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter p(&image);
    form.paint(p, Mapper::forWindow(QSizeF(device)));
    return image;
}

// A case's test name: what it is, blanks made underscores.
template <class Case> std::string nameOfCase(const testing::TestParamInfo<Case>& tested) {
    std::string name = tested.param.what;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

constexpr QSize kOddScreen{1111, 833}; // a scale that puts every edge on a fraction of a pixel

struct ShapeCase {
    const char* what;
    const char* shape; // as the layout names it
    bool filled;
    int borderWidth; // 0: no border
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.what;
}

class KeptShape : public GameTest, public testing::WithParamInterface<ShapeCase> {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        const ShapeCase& c = GetParam();
        const std::string layout =
            std::string(
                R"({"form": "frmSHAPES", "caption": "Shapes", "backColor": "#FFFFC0", "controls": [)") +
            R"({"name": "shpONE", "kind": "shape", "shape": ")" + c.shape +
            R"(", "left": 1007, "top": 1503, "width": 1234, "height": 917, "borderColor": "#008000", )" +
            R"("borderWidth": )" + std::to_string(std::max(1, c.borderWidth)) + R"(, "borderStyle": )" +
            (c.borderWidth > 0 ? "1" : "0") + R"(, "fillColor": "#FF0000", )" + R"("fillSolid": )" +
            (c.filled ? "true" : "false") + "}]}";
        form_ = std::make_unique<Form>("frmSHAPES",
                                       parseLayout(QByteArray::fromStdString(layout), "shape layout"));
        form_->load();
    }
    void TearDown() override {
        form_.reset();
        GameTest::TearDown();
    }

    // The shape drawn afresh onto the form's back colour: inside its control, the border within
    // its edges, circles and squares centred with the shorter side.
    [[nodiscard]] QImage drawnAfresh(QSize device) const {
        const ShapeCase& c = GetParam();
        const auto& shape = dynamic_cast<const Shape&>(form_->control("shpONE"));
        const Mapper map = Mapper::forWindow(QSizeF(device));
        QImage image(device, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter p(&image);
        p.fillRect(QRectF(QPointF(0, 0), QSizeF(device)), QColor(0xFF, 0xFF, 0xC0));
        p.setRenderHint(QPainter::Antialiasing, true);
        QRectF r = map.toDevice(shape.rectInForm());
        const std::string kind = c.shape;
        if (kind == "circle" || kind == "roundedSquare") {
            const double side = std::min(r.width(), r.height());
            r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
        }
        const double pen = c.borderWidth > 0 ? std::max(1.0, c.borderWidth * map.scale) : 0.0;
        p.setPen(pen > 0 ? QPen(toQColor(shape.borderColor()), pen) : QPen(Qt::NoPen));
        p.setBrush(c.filled ? QBrush(toQColor(shape.fillColor())) : QBrush(Qt::NoBrush));
        const QRectF inner = r.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
        if (kind == "oval" || kind == "circle") {
            p.drawEllipse(inner);
        } else {
            const double radius = std::min(inner.width(), inner.height()) / 6.0;
            p.drawRoundedRect(inner, radius, radius);
        }
        return image;
    }

    std::unique_ptr<Form> form_;
};

TEST_P(KeptShape, LooksAsDrawnAfreshBeforeAndAfterEveryChange) {
    auto& shape = dynamic_cast<Shape&>(form_->control("shpONE"));
    const std::function<void()> changes[] = {
        [] {},
        [&] { shape.setFillColor(rgb(0, 0, 255)); },
        [&] { shape.setBorderColor(rgb(255, 128, 0)); },
        [&] { shape.move(1010.5F, 1490.25F); },
        [&] { shape.move(1010.5F, 1490.25F, 1500, 1100); },
    };
    int step = 0;
    for (const auto& change : changes) {
        change();
        SCOPED_TRACE("after change " + std::to_string(step++));
        (void)painted(*form_, kOddScreen); // the first paint keeps the rendering, the second uses it
        EXPECT_LE(largestDifference(painted(*form_, kOddScreen), drawnAfresh(kOddScreen)), 2);
    }
    EXPECT_LE(largestDifference(painted(*form_, QSize(1600, 1200)), drawnAfresh(QSize(1600, 1200))), 2)
        << "on another screen size";
}

INSTANTIATE_TEST_SUITE_P(Curves, KeptShape,
                         testing::Values(ShapeCase{"filled circle with a border", "circle", true, 2},
                                         ShapeCase{"oval outline", "oval", false, 3},
                                         ShapeCase{"filled rounded rectangle", "roundedRectangle", true, 0},
                                         ShapeCase{"rounded square outline", "roundedSquare", false, 1}),
                         nameOfCase<ShapeCase>);

// A picture box whose picture has see-through pixels: its back colour shows through them.
class KeptComposedPicture : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        form_ = std::make_unique<Form>(
            "frmPICTURE",
            parseLayout(R"({"form": "frmPICTURE", "caption": "Picture", "backColor": "#C0C0C0", "controls": [
                {"name": "picSCENE", "kind": "picturebox", "left": 1500, "top": 1200, "width": 9000,
                 "height": 6000, "backColor": "#FFFFFF", "picture": "frmOPGAVE0002x/scene"}]})",
                        "picture layout"));
        form_->load();
    }
    void TearDown() override {
        form_.reset();
        GameTest::TearDown();
    }
    std::unique_ptr<Form> form_;
};

TEST_F(KeptComposedPicture, ShowsItsBackColourThroughThePicture) {
    Control& box = form_->control("picSCENE");
    const QImage& picture = box.picture();
    ASSERT_TRUE(picture.hasAlphaChannel()) << "the scene's lines are drawn on nothing";
    const QSize design(800, 600); // scale 1: the picture at its own size, at (100, 80)
    for (const Color back : {rgb(255, 255, 255), rgb(255, 224, 160)}) {
        box.setBackColor(back);
        (void)painted(*form_, design);
        QImage expected(design, QImage::Format_ARGB32_Premultiplied);
        expected.fill(QColor(0xC0, 0xC0, 0xC0));
        {
            QPainter p(&expected);
            p.fillRect(QRect(100, 80, 600, 400), toQColor(back));
            p.setClipRect(QRect(100, 80, 600, 400));
            p.drawImage(QPoint(100, 80), picture);
        }
        EXPECT_LE(largestDifference(painted(*form_, design), expected), 1) << "back colour " << back;
    }
}

struct LabelChange {
    const char* what;
    std::function<void(Label&)> make;
};

void PrintTo(const LabelChange& c, std::ostream* os) {
    *os << c.what;
}

class KeptLabelLayout : public GameTest, public testing::WithParamInterface<LabelChange> {
  protected:
    static std::unique_ptr<Form> labelForm() {
        auto form = std::make_unique<Form>(
            "frmLABEL",
            parseLayout(R"({"form": "frmLABEL", "caption": "Label", "backColor": "#FFFFFF", "controls": [
                {"name": "lblTEXT", "kind": "label", "left": 1000, "top": 1000, "width": 4000,
                 "height": 1200, "caption": " Klik op Tobbel.", "wordWrap": true,
                 "backColor": "#FFFF00", "foreColor": "#0000FF"}]})",
                        "label layout"));
        form->load();
        return form;
    }
};

TEST_P(KeptLabelLayout, TheChangeShowsAsOnALabelMadeThatWay) {
    const auto shown = labelForm();
    const QImage before = painted(*shown, kOddScreen); // lays the lines out and keeps them
    GetParam().make(shown->label("lblTEXT"));
    const QImage after = painted(*shown, kOddScreen);

    const auto fresh = labelForm();
    GetParam().make(fresh->label("lblTEXT"));
    EXPECT_EQ(after, painted(*fresh, kOddScreen));
    EXPECT_NE(after, before) << "the change shows";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KeptLabelLayout,
    testing::Values(LabelChange{"caption", [](Label& l) { l.setCaption(" Zoek de bal."); }},
                    LabelChange{"width that wraps the line", [](Label& l) { l.setSize(900, l.height()); }},
                    LabelChange{"border", [](Label& l) { l.setBorder(true); }}),
    nameOfCase<LabelChange>);

} // namespace
} // namespace kk::test
