#pragma once
// The fixture of the exercise screens' tests: the game as GameTest sets it up, with the chooser
// on screen and its tune over, as when the child picks a variant; the sounds heard since the last
// look; a clock that lets the test look at the screen at every pause; and a point of a control
// that really takes a click.

#include "platform/Clock.h"
#include "platform/Control.h"
#include "platform/Form.h"
#include "support/GameTest.h"
#include "support/Heard.h"

#include <QEvent>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kk::test {

// The virtual clock, with a look at the screen at every pause (onSleep runs before each).
class WatchingClock final : public Clock {
  public:
    explicit WatchingClock(VirtualClock& inner) : inner_(inner) {}
    std::function<void(int)> onSleep;

    [[nodiscard]] std::int64_t nowMs() const override { return inner_.nowMs(); }
    void sleep(int ms) override {
        if (onSleep) onSleep(ms);
        inner_.sleep(ms);
    }
    TimerId startTimer(int intervalMs, std::function<void()> tick) override {
        return inner_.startTimer(intervalMs, std::move(tick));
    }
    void stopTimer(TimerId id) override { inner_.stopTimer(id); }

  private:
    VirtualClock& inner_;
};

// Counts the paint events of the window it filters.
class PaintCounter final : public QObject {
  public:
    int paints = 0;
    bool eventFilter(QObject* /*watched*/, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Where a control stands and how large it is, in twips in its container.
inline QRectF rectOf(const Control& c) {
    return {c.left(), c.top(), c.width(), c.height()};
}

// The indices 0 to count - 1 of a control array whose control is visible.
std::vector<int> shownOf(Form& form, const std::string& control, int count);

// A margin for solidPointOf: no see-through pixel is near either, so the click lands on a whole
// screen pixel of the picture.
inline constexpr float kWholePixel = 45;

// A point of the control, in form twips, that takes a click (a transparent picture takes clicks
// only on its visible pixels); with a margin, every point that far around it takes it too. A
// control without one fails the test.
QPointF solidPointOf(Control& c, float margin = 0);

class ScreenTest : public GameTest {
  protected:
    // The chooser shown; the window system activates it, and its tune ends, before the child can
    // pick a variant. Nothing heard so far counts.
    void SetUp() override;

    // Opens a screen as the chooser's variant button does: the sheet position (gSheet) and the
    // variant stored, then the screen shown over the chooser.
    Form& openOverChooser(Form& screen, int sheet, int variant);

    // The sounds heard since the last call (or since forget()).
    std::vector<Heard> heard();
    void forget();

    // Installed by a test that looks at the screen at its pauses: setClock(&watching_).
    WatchingClock watching_{clock};

  private:
    std::size_t seen_ = 0;
};

} // namespace kk::test
