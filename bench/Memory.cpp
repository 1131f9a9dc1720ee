// Peak resident set: once the start page is on the screen (the game started as main() starts it),
// and again after sheet 4 has been played through in the same process. The play-through runs on
// the virtual clock and with an output that ends every sound at once, so it takes a second instead
// of minutes; every picture is still loaded and every sound still found, decoded and kept as in
// the game.

#include "BenchOutput.h"
#include "Benchmarks.h"
#include "Driver.h"
#include "EveryScreenRoad.h"
#include "GameStart.h"
#include "InstantAudioOutput.h"
#include "SheetFourRoad.h"
#include "app/Game.h"
#include "platform/Forms.h"

#include <QApplication>
#include <cstdio>
#include <fstream>
#include <string>

namespace kk::bench {

int runMemory(const Options& /*options*/, int& argc, char** argv) {
    prepareGame();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kriebelklas"));
    QApplication::setQuitOnLastWindowClosed(false);
    GameStart game;
    if (!game.runUntilFirstPaint()) {
        std::fprintf(stderr, "kriebel_bench: the start page was not painted within ten seconds\n");
        return 1;
    }
    emitSample("memory.startup", peakResidentMb());

    VirtualClock clock;
    SoundSystem sound(std::make_unique<InstantAudioOutput>());
    setClock(&clock);
    setSoundPlayer(&sound);
    int faults = 0;
    Forms::instance().setFaultHandler([&faults](const std::string& what) {
        ++faults;
        std::fprintf(stderr, "kriebel_bench: handler fault: %s\n", what.c_str());
    });
    Driver driver(&clock);
    std::string why;
    const bool played = playSheetFour(driver, why);
    if (played) {
        emitSample("memory.sheet4", peakResidentMb());
        std::string everyWhy;
        const int screens = openEveryScreen(driver, everyWhy);
        if (screens < 0) {
            std::fprintf(stderr, "kriebel_bench: not every screen could be opened: %s\n", everyWhy.c_str());
        } else {
            std::printf(
                "KKNOTE memory after every screen: %d exercise screens opened through the chooser, at "
                "1920x1080, start page, chooser and exercise each in a window of its own\n",
                screens);
            emitSample("memory.every", peakResidentMb());
            // What the resident set is made of now, for the log.
            std::ifstream status("/proc/self/status");
            for (std::string line; std::getline(status, line);)
                if (line.starts_with("Rss"))
                    std::fprintf(stderr, "kriebel_bench: after every screen %s\n", line.c_str());
        }
    }
    Forms::instance().setFaultHandler({});
    setSoundPlayer(&game.sound());
    setClock(&game.realClock());
    if (!played) {
        std::fprintf(stderr, "kriebel_bench: sheet 4 could not be played through: %s\n", why.c_str());
        return 1;
    }
    return faults > 0 ? 1 : 0;
}

} // namespace kk::bench
