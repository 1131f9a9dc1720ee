#include "BenchOutput.h"
#include "Benchmarks.h"
#include "GameStart.h"
#include "platform/Forms.h"

#include <QApplication>
#include <cstdio>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace kk::bench {

namespace {

// Starts this program again as "startup-child" with the time taken just before the start, and
// waits for it; its sample goes straight to the standard output that it shares with us.
bool startChild(const std::string& label) {
    const std::string self = "/proc/self/exe";
    const SteadyTime t0 = now();
    std::vector<std::string> args = {
        "kriebel_bench", "startup-child", "--t0", std::to_string(steadyNs(t0)), "--label", label};
    std::vector<char*> argv;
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
    int failed = 0;
    for (int i = 0; i < runs; ++i)
        if (!startChild(label)) ++failed;
    if (failed > 0) std::fprintf(stderr, "kriebel_bench: %d of %d start-ups failed\n", failed, runs);
    return failed == runs ? 1 : 0;
}

int runStartupChild(const Options& options, int& argc, char** argv) {
    if (!options.t0Ns) {
        std::fprintf(stderr, "kriebel_bench: startup-child needs --t0\n");
        return 1;
    }
    // From here on exactly what main() does, up to the first frame.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kriebelklas"));
    QApplication::setQuitOnLastWindowClosed(false);
    std::optional<SteadyTime> painted;
    {
        GameStart game;
        painted = game.runUntilFirstPaint();
    }
    if (!painted) {
        std::fprintf(stderr, "kriebel_bench: the start page was not painted within ten seconds\n");
        return 1;
    }
    emitSample("startup." + options.label, msBetween(fromSteadyNs(*options.t0Ns), *painted));
    return 0;
}

} // namespace kk::bench
