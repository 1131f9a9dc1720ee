// Glide pacing: the real length of GlideSlow, GlideFast and GlideOnto on the real clock, in a
// 1920 x 1080 window, against the pauses that alone should set their pace (2 s, 0.4 s, 1.6 s);
// the figure is how many percent longer they take. Each glide moves a figure of the screen that
// really glides it where that screen is there (the walking mascot of sheet 2, a coloured pose of
// sheet 4), else the finish picture of frmOPGAVE0004.

#include "BenchOutput.h"
#include "Benchmarks.h"
#include "Driver.h"
#include "ScriptedSession.h"
#include "TimingSoundPlayer.h"
#include "app/Glides.h"
#include "platform/Control.h"
#include "platform/Form.h"
#include "platform/ScreenRegistry.h"

#include <QApplication>
#include <QWidget>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace kk::bench {

namespace {

struct Mover {
    std::string screen;
    std::string control;
    int index;
    std::string target; // GlideOnto only
    int targetIndex;
};

const std::vector<Mover> kAlongCandidates = {
    {"frmOPGAVE0002", "imgTOB", -1, "", -1},
    {"frmOPGAVE0004", "picEINDE", -1, "", -1},
};
const std::vector<Mover> kOntoCandidates = {
    {"frmOPGAVE0004x", "imgTOBBEL", 0, "imgWIT", 0},
    {"frmOPGAVE0004", "picEINDE", -1, "Image5", -1},
};

// The screen of the first candidate that it has, shown and sized, with the candidate.
Form* showFirst(ScriptedSession& session, Driver& driver, const std::vector<Mover>& candidates,
                const Mover*& chosen) {
    for (const Mover& m : candidates) {
        session.resetForms();
        Form* screen = screenByName(m.screen);
        if (screen == nullptr || !screen->hasControl(m.control, m.index)) continue;
        if (!m.target.empty() && !screen->hasControl(m.target, m.targetIndex)) continue;
        screen->show();
        Driver::sizedWindow(*screen);
        driver.settle();
        chosen = &m;
        return screen;
    }
    return nullptr;
}

std::int16_t twips(float v) {
    return static_cast<std::int16_t>(std::lround(v));
}

} // namespace

int runGlide(const Options& options, int& argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    VirtualClock virtualClock;
    RealClock realClock;
    TimingSoundPlayer sound;
    ScriptedSession session(virtualClock, sound);
    Driver driver(&virtualClock);
    const int runs = options.repetitions(1, 5);

    // Times one glide on the real clock; the screen was shown on the virtual one (its spoken
    // instruction is no part of the figure).
    auto timed = [&](const char* figure, double pausesMs, const std::function<void()>& glide) {
        setClock(&realClock);
        const SteadyTime t0 = now();
        glide();
        QGuiApplication::sync();
        const double ms = msBetween(t0, now());
        setClock(&virtualClock);
        driver.processEvents();
        emitSample(figure, (ms - pausesMs) / pausesMs * 100.0);
    };

    const Mover* along = nullptr;
    Form* screen = showFirst(session, driver, kAlongCandidates, along);
    if (screen == nullptr) {
        std::fprintf(stderr, "kriebel_bench: no screen to glide on\n");
        return 1;
    }
    std::printf("KKNOTE glides timed on %s, moving %s\n", along->screen.c_str(), along->control.c_str());
    Control& walker = screen->control(along->control, along->index);
    const std::int16_t homeX = twips(walker.left());
    const std::int16_t homeY = twips(walker.top());
    // Across a good part of the screen and back, as the walks go.
    const auto awayX = static_cast<std::int16_t>(homeX > 6000 ? homeX - 5000 : homeX + 5000);
    const auto awayY = static_cast<std::int16_t>(homeY > 4500 ? homeY - 3000 : homeY + 3000);
    for (int i = 0; i < runs; ++i) {
        timed("glide.slow", 2000, [&] { GlideSlow(walker, homeX, homeY, awayX, awayY, *screen); });
        timed("glide.fast", 400, [&] { GlideFast(walker, awayX, awayY, homeX, homeY, *screen); });
    }

    const Mover* onto = nullptr;
    for (int i = 0; i < runs; ++i) {
        screen = showFirst(session, driver, kOntoCandidates, onto);
        if (screen == nullptr) {
            std::fprintf(stderr, "kriebel_bench: no screen to glide onto\n");
            return 1;
        }
        Control& mover = screen->control(onto->control, onto->index);
        Control& target = screen->control(onto->target, onto->targetIndex);
        timed("glide.onto", 1600, [&] { GlideOnto(target, mover, *screen); });
    }
    std::printf("KKNOTE GlideOnto timed on %s, moving %s onto %s\n", onto->screen.c_str(),
                onto->control.c_str(), onto->target.c_str());
    return session.faults() > 0 ? 1 : 0;
}

} // namespace kk::bench
