// Reaction: from the mouse press on frmOPGAVE0004 to the moment the child both hears and sees the
// answer: the handler's sound call made and its repaint flushed to the window system. The screen
// runs on the virtual clock with a player that notes the time of each call, so the designed waits
// (a right-answer sound played to its end) count for nothing; everything else the handler does
// (its own repaint, finding and decoding the sound's file) counts.
//
// Each round loads the screen afresh and answers its four questions, with a wrong click before
// each right one and a replay of the open question; every click that starts a sound is a sample.

#include "BenchOutput.h"
#include "Benchmarks.h"
#include "Driver.h"
#include "ScriptedSession.h"
#include "Stats.h"
#include "TimingSoundPlayer.h"
#include "platform/Control.h"
#include "platform/Form.h"
#include "platform/ScreenRegistry.h"

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace kk::bench {

namespace {

constexpr const char* kScreen = "frmOPGAVE0004";

struct Reaction {
    double soundMs;   // press to the sound call
    double repaintMs; // press to the repaint on the screen
};

// One click on the control; nothing when it started no sound.
std::optional<Reaction> timedClick(Driver& driver, Control& target, TimingSoundPlayer& sound) {
    Form& form = target.form();
    QWidget* w = Driver::sizedWindow(form);
    const QPointF at = Driver::devicePoint(form, target.rectInForm().center());
    const QPoint p(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
    driver.processEvents(); // nothing left over from before
    const std::size_t before = sound.count();

    const SteadyTime pressed = now();
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, p);
    if (form.window() != nullptr) QTest::mouseRelease(form.window(), Qt::LeftButton, Qt::NoModifier, p);
    // The repaints the handler left pending, then the window system's acknowledgement.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QGuiApplication::sync();
    const SteadyTime shown = now();

    const auto started = sound.callAt(before);
    if (!started) return std::nullopt;
    return Reaction{msBetween(pressed, *started), msBetween(pressed, std::max(shown, *started))};
}

} // namespace

int runReaction(const Options& options, int& argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    VirtualClock clock;
    TimingSoundPlayer sound;
    ScriptedSession session(clock, sound);
    Driver driver(&clock);

    const int rounds = options.repetitions(2, 40);
    std::vector<double> soundTimes;
    std::vector<double> totals;
    for (int round = 0; round < rounds; ++round) {
        session.resetForms();
        Form* screen = screenByName(kScreen);
        if (screen == nullptr) {
            std::fprintf(stderr, "kriebel_bench: %s is not in the screen catalogue\n", kScreen);
            return 1;
        }
        screen->show();
        Driver::sizedWindow(*screen);
        driver.settle();
        auto sample = [&](Control& c) {
            if (const auto r = timedClick(driver, c, sound)) {
                soundTimes.push_back(r->soundMs);
                totals.push_back(r->repaintMs);
                emitSample("reaction.frmOPGAVE0004", r->repaintMs);
            }
        };
        for (int k = 0; k < 4 && screen->isLoaded(); ++k) {
            // A wrong picture first (another row's, by turns), then the replay, then the right one.
            sample(screen->control("lblANTWOORD", 4 + (k * 3 + round) % 8));
            sample(screen->control("picOEFNR"));
            sample(screen->control("lblANTWOORD", k));
        }
    }
    if (session.faults() > 0) return 1;
    if (totals.empty()) {
        std::fprintf(stderr, "kriebel_bench: no click on %s started a sound\n", kScreen);
        return 1;
    }
    std::fprintf(stderr,
                 "kriebel_bench: reaction over %zu clicks: to the sound call p50 %.2f p99 %.2f ms; "
                 "to the repaint p50 %.2f p99 %.2f ms\n",
                 totals.size(), quantile(soundTimes, 0.5), quantile(soundTimes, 0.99), quantile(totals, 0.5),
                 quantile(totals, 0.99));
    return 0;
}

} // namespace kk::bench
