/*
 * Reads the command line from left to right into an Options value, stopping with a message at the
 * first argument it cannot accept. The first argument becomes the command without being checked
 * against the known figures. Options that take a value consume the next argument too, and whatever
 * does not start with two dashes is collected as a file, in order.
 */
#include "Options.h"

#include <charconv>
#include <cstdio>
#include <string_view>

namespace kk::bench {

namespace {

template <class T> std::optional<T> number(std::string_view text) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12x" stops at the x and is refused, as are empty text
    // and values too large for T.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

std::optional<Options> parseOptions(int argc, char** argv) {
    Options o;
    if (argc < 2) {
        std::fprintf(stderr, "usage: kriebel_bench <startup|memory|reaction|repaint|glide|sound|report> "
                             "[--quick] [--runs N] [--label NAME] [FILE]\n");
        return std::nullopt;
    }
    o.command = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // An option whose value is missing, such as a final --runs, matches no branch here and
        // ends up reported as unknown.
        const bool hasValue = i + 1 < argc;
        if (arg == "--quick") {
            o.quick = true;
        } else if (arg == "--runs" && hasValue) {
            // The increment steps over the value, which would otherwise be read as a file on the
            // next turn.
            o.runs = number<int>(argv[++i]);
            if (!o.runs || *o.runs < 1) {
                std::fprintf(stderr, "kriebel_bench: --runs needs a positive number\n");
                return std::nullopt;
            }
        } else if (arg == "--label" && hasValue) {
            o.label = argv[++i];
        } else if (arg == "--t0" && hasValue) {
            o.t0Ns = number<std::int64_t>(argv[++i]);
            if (!o.t0Ns) {
                std::fprintf(stderr, "kriebel_bench: --t0 needs a number of nanoseconds\n");
                return std::nullopt;
            }
        } else if (arg.starts_with("--")) {
            std::fprintf(stderr, "kriebel_bench: unknown option %s\n", argv[i]);
            return std::nullopt;
        } else {
            o.files.emplace_back(arg);
        }
    }
    return o;
}

} // namespace kk::bench
