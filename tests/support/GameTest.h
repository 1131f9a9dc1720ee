#pragma once
// A fixture for tests that play screens: a virtual clock, a recording sound player, fresh forms,
// and a driver that clicks, drags and types through real Qt input events at the mapped position
// of a control, so that scaling and stacking are part of every test.

#include "platform/Clock.h"
#include "platform/Control.h"
#include "platform/Form.h"
#include "platform/RecordingSoundPlayer.h"

#include <QPoint>
#include <QSize>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kk::test {

class GameTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Input, delivered to the window of the form in front unless a form is named.
    void click(Control& c, QPointF offsetTwips = {-1, -1});
    void clickAt(Form& form, QPointF formTwips);
    // Press, release, double-click press, release, as Qt delivers a double click.
    void doubleClick(Control& c);
    void press(Form& form, QPointF formTwips);
    void release(Form& form, QPointF formTwips);
    void dragTo(Form& form, QPointF fromTwips, QPointF toTwips, int steps = 8);
    void type(Form& form, const QString& text);
    void pressEnter(Form& form);
    // Queues a click to be handled the next time events are processed (as clicks made while a
    // handler blocks are).
    void postClick(Form& form, QPointF formTwips);
    void processEvents();
    // Opens the exercise of a sheet and variant as the chooser's variant button does (the sheet
    // position and variant stored first); the screen it opened, or null (a test failure).
    Form* openAsChooserDoes(int sheet, int variant);

    // Lets idle time pass: timers tick on the virtual clock.
    void idle(int ms) {
        clock.advance(ms);
        processEvents();
    }

    [[nodiscard]] QPoint devicePoint(Form& form, QPointF formTwips) const;
    [[nodiscard]] std::vector<std::string> soundNames() const { return sound.names(); }
    [[nodiscard]] Form* front() const;

    VirtualClock clock;
    RecordingSoundPlayer sound;
    bool programEnded = false;
    std::vector<std::string> faults;
    // Window size for every form shown (the design area is 800 x 600 at scale 1).
    QSize windowSize{1024, 768};
};

} // namespace kk::test
