// Repainting only what changed: after any change and a refresh (or the event loop's own repaint)
// the window on the screen shows exactly what a full repaint of the form shows, so no pixel of a
// control's old place, old size or old look is ever left behind.
#include "platform/Form.h"
#include "platform/Forms.h"
#include "platform/controls/Label.h"
#include "platform/controls/Shape.h"
#include "support/GameTest.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cctype>
#include <functional>
#include <ostream>

namespace kk::test {
namespace {

// The places are chosen so that changes touch their neighbours: shpMARK lies across the bottom
// edge of shpROW (2355), and lblINSIDE is placed relative to fraBOX. Redrawing a changed control
// alone would therefore not be enough to match a full repaint.
const char* const kLayout = R"({
  "form": "frmREPAINT", "caption": "Repaint", "backColor": "#FFFFC0",
  "controls": [
    {"name": "lblWORD", "kind": "label", "left": 600, "top": 300, "height": 300, "caption": " kort",
     "autoSize": true, "backColor": "#FFFF00", "foreColor": "#0000FF"},
    {"name": "shpMARK", "kind": "shape", "shape": "circle", "left": 3000, "top": 1500, "width": 1500, "height": 1455,
     "borderColor": "#00C000", "borderWidth": 2, "visible": false},
    {"name": "shpROW", "kind": "shape", "left": 840, "top": 675, "width": 8385, "height": 1680},
    {"name": "shpTHICK", "kind": "shape", "left": 6000, "top": 4500, "width": 3000, "height": 2000,
     "borderColor": "#FF8000", "borderWidth": 3},
    {"name": "lblBLOCK", "kind": "label", "left": 5000, "top": 3000, "width": 1500, "height": 900, "backColor": "#FF0000"},
    {"name": "fraBOX", "kind": "frame", "left": 1000, "top": 5000, "width": 4000, "height": 2500, "backColor": "#80FFFF"},
    {"name": "lblINSIDE", "kind": "label", "container": "fraBOX", "left": 300, "top": 500, "width": 1500, "height": 600,
     "caption": "binnen", "backColor": "#FFC080"},
    {"name": "shpDOT", "kind": "shape", "shape": "circle", "left": 9000, "top": 6000, "width": 285, "height": 315,
     "borderColor": "#FF0000", "fillColor": "#FF0000", "fillSolid": true}
  ]})";

class RepaintForm final : public Form {
  public:
    RepaintForm() : Form("frmREPAINT", parseLayout(kLayout, "repaint layout")) {}
};

struct Change {
    // Also the source of the test's name, so it must stay distinct from the others once everything
    // but letters and digits is dropped.
    const char* what;
    // Called twice on the same form, so it looks at the control's present state and picks the
    // other one; a change that set fixed values would do nothing the second time.
    std::function<void(Form&)> make;
};

// GoogleTest finds this by argument-dependent lookup and prints the description instead of the raw
// bytes of the struct.
void PrintTo(const Change& c, std::ostream* os) {
    *os << c.what;
}

class PartialRepaint : public GameTest, public testing::WithParamInterface<Change> {
  protected:
    static RepaintForm& form() { return Forms::instance().get<RepaintForm>("frmREPAINT"); }

    // What the window system holds for the window, against a full repaint of the form now.
    static void expectScreenMatchesFullRepaint(const char* when) {
        QWidget* w = form().window();
        // The screen is read before the form is painted afresh into a pixmap, and both images get
        // the same pixel format so that the comparison sees colours alone.
        const QImage onScreen = QGuiApplication::primaryScreen()
                                    ->grabWindow(w->winId(), 0, 0, w->width(), w->height())
                                    .toImage()
                                    .convertToFormat(QImage::Format_RGB32);
        const QImage full = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Images of different sizes would make the loop read outside one of them. The assertion
        // leaves just this helper; the calling test goes on.
        ASSERT_EQ(onScreen.size(), full.size()) << when;
        // Counted and reported once, since a stale area would otherwise give a failure for each
        // pixel.
        int differing = 0;
        for (int y = 0; y < full.height(); ++y)
            for (int x = 0; x < full.width(); ++x)
                if (onScreen.pixel(x, y) != full.pixel(x, y)) ++differing;
        EXPECT_EQ(differing, 0) << when << ": pixels left from before the change";
    }
};

TEST_P(PartialRepaint, TheScreenShowsWhatAFullRepaintShows) {
    form().show();
    form().window()->resize(windowSize);
    // Lets the show and the resize reach the window and be painted, so that the first comparison
    // starts from a settled screen.
    processEvents();
    expectScreenMatchesFullRepaint("after showing");

    GetParam().make(form());
    // No events are processed between this and the comparison, so refresh() itself has to bring
    // the screen up to date.
    form().refresh();
    expectScreenMatchesFullRepaint("after the refresh");

    // The same change undone, left to the event loop.
    GetParam().make(form());
    // Here nothing asks for a refresh; the change must have marked the right areas by itself for
    // the event loop to repaint.
    processEvents();
    expectScreenMatchesFullRepaint("after the event loop's repaint");
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PartialRepaint,
    testing::Values(
        Change{"move",
               [](Form& f) {
                   // From the layout's 5000, 3000 the first call goes to 7200, 3600. The second
                   // returns left to 5000 but keeps top at 3600.
                   f.control("lblBLOCK").move(f.control("lblBLOCK").left() > 5000 ? 5000 : 7200, 3600);
               }},
        Change{"resize",
               [](Form& f) {
                   Control& c = f.control("lblBLOCK");
                   // The width goes from 1500 to 3000 and back, so growing and shrinking are both
                   // covered; the shrink has to clear the strip given up.
                   c.setSize(c.width() > 1500 ? 1500 : 3000, 900);
               }},
        Change{"show and hide",
               [](Form& f) {
                   Control& c = f.control("shpMARK");
                   c.setVisible(!c.visible());
               }},
        Change{"outline moved",
               [](Form& f) {
                   Control& c = f.control("shpROW");
                   // Goes from 840, 675 to 525, 2790 and back. The lower place encloses lblBLOCK.
                   c.move(c.top() < 1000 ? 525 : 840, c.top() < 1000 ? 2790 : 675);
               }},
        Change{"thick outline moved",
               [](Form& f) {
                   Control& c = f.control("shpTHICK");
                   // A shift of 700 by 450 is less than the shape's size, so the old and new
                   // outlines cross, with a border wide enough to leave traces.
                   c.move(c.left() < 6500 ? 6700 : 6000, c.top() < 4800 ? 4950 : 4500);
               }},
        Change{"caption that resizes the label",
               [](Form& f) {
                   Label& l = f.label("lblWORD");
                   // The label has autoSize, so the long caption widens it and the short one must
                   // give the extra width back. The leading space is part of the comparison.
                   l.setCaption(l.caption() == " kort" ? " Klik op Tobbel met het dikste kluifbeentje."
                                                       : " kort");
               }},
        Change{"container moved with what it holds",
               [](Form& f) {
                   Control& c = f.control("fraBOX");
                   // Both arguments are worked out before the move, so they agree on which place
                   // the frame was in.
                   c.move(c.left() < 2000 ? 6500 : 1000, c.left() < 2000 ? 5500 : 5000);
               }},
        Change{"container hidden",
               [](Form& f) {
                   Control& c = f.control("fraBOX");
                   c.setVisible(!c.visible());
               }},
        Change{"child moved out of sight of its container",
               [](Form& f) {
                   Control& c = f.control("lblINSIDE");
                   // At 3500 the label would reach 5000 in a frame 4000 wide, so the part beyond
                   // the frame's edge has to be cut off.
                   c.setLeft(c.left() < 1000 ? 3500 : 300);
               }},
        Change{"colour",
               [](Form& f) {
                   Shape& s = f.shape("shpDOT");
                   // Colours have red in the low byte, so the layout's #FF0000 reads as 0x0000FF
                   // here and the first call turns the dot blue.
                   s.setFillColor(s.fillColor() == 0x0000FF ? 0xFF0000 : 0x0000FF);
               }},
        Change{"moved off the design area",
               [](Form& f) {
                   Control& c = f.control("shpDOT");
                   c.setLeft(c.left() < 10000 ? 12500 : 9000);
               }}),
    [](const testing::TestParamInfo<Change>& param) {
        // GoogleTest accepts no spaces in a parameter name, so "show and hide" becomes
        // "showandhide". The cast matters because std::isalnum is undefined for negative char
        // values.
        std::string name;
        for (const char* p = param.param.what; *p != '\0'; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        return name;
    });

} // namespace
} // namespace kk::test
