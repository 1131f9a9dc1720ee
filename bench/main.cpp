// kriebel_bench: the benchmarks of what the child notices, one subcommand per figure. Run from the
// build tree (geluiden/ and figuren/ beside it); bench/run.sh runs them all and prints the table.
//   kriebel_bench startup [--runs N] [--label NAME]   start-up in new processes
//   kriebel_bench memory                              peak resident set
//   kriebel_bench reaction [--quick]                  click to sound and repaint
//   kriebel_bench repaint [--quick]                   full repaint of every exercise screen
//   kriebel_bench glide [--quick]                     glide pacing
//   kriebel_bench sound [--quick] [--label dummy|device]
//   kriebel_bench sound-after-idle [--quick]          first sound after the device closed
//   kriebel_bench report FILE...                      the table of the collected samples
#include "Benchmarks.h"
#include "Options.h"
#include "platform/HeapSettings.h"

#include <cstdio>

int main(int argc, char** argv) {
    kk::returnLargeBlocksToTheSystem(); // as the game starts
    const auto options = kk::bench::parseOptions(argc, argv);
    if (!options) return 2;
    const std::string& c = options->command;
    if (c == "startup") return kk::bench::runStartup(*options);
    if (c == "startup-child") return kk::bench::runStartupChild(*options, argc, argv);
    if (c == "memory") return kk::bench::runMemory(*options, argc, argv);
    if (c == "reaction") return kk::bench::runReaction(*options, argc, argv);
    if (c == "repaint") return kk::bench::runRepaint(*options, argc, argv);
    if (c == "glide") return kk::bench::runGlide(*options, argc, argv);
    if (c == "sound") return kk::bench::runSound(*options, argc, argv);
    if (c == "sound-after-idle") return kk::bench::runSoundAfterIdle(*options);
    if (c == "report") return kk::bench::runReport(*options);
    std::fprintf(stderr, "kriebel_bench: unknown benchmark %s\n", c.c_str());
    return 2;
}
