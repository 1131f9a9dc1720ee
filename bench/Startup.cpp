#include "BenchOutput.h"
#include "Benchmarks.h"
#include "GameStart.h"
#include "app/Game.h"
#include "platform/BackgroundAudioOutput.h"
#include "platform/Forms.h"

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace kk::bench {

namespace {

constexpr auto kPause = std::chrono::milliseconds(300);

// The bare Qt window that start-up is compared with, built beside this program.
std::string bareWindowProgram() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::path(".") : self.parent_path()) / "kriebel_bare_window";
}

// Starts `program` (this one again as "startup-child", or the bare window) with the time taken
// just before the start, and waits for it; its sample goes straight to the standard output that
// it shares with us.
bool startChild(const std::string& program, const std::string& label) {
    const std::string self = program.empty() ? "/proc/self/exe" : program;
    const SteadyTime t0 = now();
    std::vector<std::string> args = {"kriebel_bench", "--t0", std::to_string(steadyNs(t0)), "--label", label};
    if (program.empty()) args.insert(args.begin() + 1, "startup-child");
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        std::perror("kriebel_bench: cannot start the start-up child");
        return false;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

int runStartup(const Options& options) {
    const std::string label = options.label.empty() ? "offscreen" : options.label;
    const int runs = options.repetitions(3, 20);
    const std::string bare = bareWindowProgram();
    int failed = 0;
    int bareFailed = 0;
    // Interleaved, so that both see the same machine: the ratio is what counts. Each starts after a
    // pause, as a child starts the game: right after another program has ended the X server is
    // still tearing that one down, and a program started at once waits for it (the game's
    // QApplication took 33-41 ms so, 21-24 ms after a pause, as the bare window's).
    for (int i = 0; i < runs; ++i) {
        std::this_thread::sleep_for(kPause);
        if (!startChild(bare, label)) ++bareFailed;
        std::this_thread::sleep_for(kPause);
        if (!startChild({}, label)) ++failed;
    }
    if (failed > 0) std::fprintf(stderr, "kriebel_bench: %d of %d start-ups failed\n", failed, runs);
    if (bareFailed > 0)
        std::fprintf(stderr, "kriebel_bench: %d of %d start-ups of %s failed\n", bareFailed, runs,
                     bare.c_str());
    return failed == runs ? 1 : 0;
}

int runStartupChild(const Options& options, int& argc, char** argv) {
    if (!options.t0Ns) {
        std::fprintf(stderr, "kriebel_bench: startup-child needs --t0\n");
        return 1;
    }
    // From here on exactly what main() does, up to the first frame.
    const SteadyTime t0 = fromSteadyNs(*options.t0Ns);
    const SteadyTime inMain = now();
    auto audio = soundOpenedOnceShown();
    prepareGame();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kriebelklas"));
    QApplication::setQuitOnLastWindowClosed(false);
    const SteadyTime appMade = now();
    std::optional<SteadyTime> painted;
    {
        GameStart game(std::move(audio));
        const SteadyTime gameMade = now();
        painted = game.runUntilFirstPaint();
        // Where the time goes, for the log.
        if (painted)
            std::fprintf(
                stderr,
                "kriebel_bench: start-up %.1f ms: to main %.1f, QApplication %.1f, sound %.1f, start page "
                "loaded and shown %.1f, first frame %.1f\n",
                msBetween(t0, *painted), msBetween(t0, inMain), msBetween(inMain, appMade),
                msBetween(appMade, gameMade), msBetween(gameMade, game.shownAt()),
                msBetween(game.shownAt(), *painted));
    }
    if (!painted) {
        std::fprintf(stderr, "kriebel_bench: the start page was not painted within ten seconds\n");
        return 1;
    }
    emitSample("startup." + options.label, msBetween(fromSteadyNs(*options.t0Ns), *painted));
    return 0;
}

} // namespace kk::bench
