#pragma once
// The command line of one benchmark: kriebel_bench <figure> [--quick] [--runs N] [--label NAME]
// [--t0 NS] [FILE]. --quick makes every benchmark as short as still shows that it works.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kk::bench {

struct Options {
    std::string command;
    bool quick = false;
    std::optional<int> runs;
    std::string label;
    std::optional<std::int64_t> t0Ns; // start-up: when the parent started this process
    std::vector<std::string> files;

    // The number of repetitions: --runs if given, else the quick or the full default.
    [[nodiscard]] int repetitions(int quickDefault, int fullDefault) const {
        if (runs) return *runs;
        return quick ? quickDefault : fullDefault;
    }
};

// The options, or nothing after a message on standard error.
std::optional<Options> parseOptions(int argc, char** argv);

} // namespace kk::bench
