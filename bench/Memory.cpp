// Peak resident set: once the start page is on the screen (the game started as main() starts it),
// and again after sheet 4 has been played through in the same process. The play-through runs on
// the virtual clock and with an output that ends every sound at once, so it takes a second instead
// of minutes; every picture is still loaded and every sound still found, decoded and kept as in
// the game.

#include "BenchOutput.h"
#include "Benchmarks.h"
#include "Driver.h"
#include "GameStart.h"
#include "InstantAudioOutput.h"
#include "SheetFourRoad.h"
#include "platform/Forms.h"

#include <QApplication>
#include <cstdio>

namespace kk::bench {

int runMemory(const Options& /*options*/, int& argc, char** argv) {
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
    Forms::instance().setFaultHandler({});
    setSoundPlayer(&game.sound());
    setClock(&game.realClock());
    if (!played) {
        std::fprintf(stderr, "kriebel_bench: sheet 4 could not be played through: %s\n", why.c_str());
        return 1;
    }
    if (faults > 0) return 1;
    emitSample("memory.sheet4", peakResidentMb());
    return 0;
}

} // namespace kk::bench
