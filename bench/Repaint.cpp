// Repaint: one full repaint of each exercise screen in a 1920 x 1080 window, from the call to the
// frame taken by the window system; the screens as they are once shown (first question open).
//   kriebel_bench repaint [--quick] [--runs N] [--label offscreen] [screen...]
// Screen names pick those screens only; --label offscreen names the figures for the table's one
// offscreen row (repaint-offscreen.<screen>), else they are repaint.<screen>.

#include "BenchOutput.h"
#include "Benchmarks.h"
#include "Driver.h"
#include "ScriptedSession.h"
#include "TimingSoundPlayer.h"
#include "platform/Form.h"
#include "platform/ScreenRegistry.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <cstdio>

namespace kk::bench {

int runRepaint(const Options& options, int& argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    VirtualClock clock;
    TimingSoundPlayer sound;
    ScriptedSession session(clock, sound);
    Driver driver(&clock);

    const int repaints = options.repetitions(5, 100);
    const std::string figure = options.label == "offscreen" ? "repaint-offscreen." : "repaint.";
    int screens = 0;
    for (const auto& entry : registeredScreens()) {
        if (!entry.name.starts_with("frmOPGAVE")) continue;
        if (!options.files.empty() &&
            std::find(options.files.begin(), options.files.end(), entry.name) == options.files.end())
            continue;
        session.resetForms();
        Form& form = entry.form();
        form.show();
        QWidget* w = Driver::sizedWindow(form);
        if (w == nullptr) {
            std::fprintf(stderr, "kriebel_bench: %s did not load\n", entry.name.c_str());
            return 1;
        }
        driver.settle();
        for (int i = 0; i < 3; ++i) // caches warm, as on a screen that has been seen
            w->repaint();
        QGuiApplication::sync();
        for (int i = 0; i < repaints; ++i) {
            const SteadyTime t0 = now();
            w->repaint();
            QGuiApplication::sync();
            emitSample(figure + entry.name, msBetween(t0, now()));
        }
        ++screens;
    }
    if (screens == 0) {
        std::fprintf(stderr, "kriebel_bench: the screen catalogue holds no exercise screen\n");
        return 1;
    }
    return session.faults() > 0 ? 1 : 0;
}

} // namespace kk::bench
