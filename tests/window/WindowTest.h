#pragma once
// The game on a real X display: windows as large as the screen, and a wait until a window is on
// the screen as the form paints it.

#include "app_support.h"
#include "window/ScreenGrab.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace kk::test {

class WindowTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        // Clicks must not resize the windows: they keep the size the platform gave them.
        windowSize = QGuiApplication::primaryScreen()->availableGeometry().size();
    }

    // Lets the event loop run until the form is on the screen (at most 10 s).
    bool waitUntilOnScreen(const Form& form) {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000) {
            processEvents();
            if (sameShare(grabScreenOf(form), renderOf(form)) >= kSame) return true;
            QTest::qWait(10);
        }
        return false;
    }

    // How much of a grab must match a form's own painting to count as that form.
    static constexpr double kSame = 0.97;
};

} // namespace kk::test
