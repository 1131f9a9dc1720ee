// The table of a benchmark run: reads the sample lines that the benchmarks printed
// ("KKBENCH <figure> <value>"), the notes ("KKNOTE <text>") and the failures that bench/run.sh
// recorded ("KKFAIL <figure>[,<figure>...] <why>"), and prints one Markdown row per figure: how many samples,
// median, min, max, the target and whether it is met. Figures that should be there and are not
// are listed as not run.

#include "Benchmarks.h"
#include "Stats.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace kk::bench {

namespace {

// The statistic of a figure's samples that is held against its target; judged() computes it and
// judgeName() prints it beside the value.
enum class Judge { Median, P99, Max };

// How the figures of a family (an id with a trailing '.') are shown.
enum class Rows { One, PerMember, WorstMember };

struct Figure {
    std::string id; // a sample figure, or with a trailing '.' every figure that starts with it
    std::string title;
    std::string unit;
    Judge judge;
    // An inclusive upper limit in `unit`: a value equal to it is met.
    double target;
    bool expected; // listed as not run when it has no samples
    // PerMember and WorstMember go with an id that ends in a dot, as runReport() cuts off that
    // last character to get the family's name.
    Rows rows = Rows::One;
    // A ratio: `id` over this figure as both are judged, measured in the same run.
    std::string over = {};
    // The bare window's figure that the last column compares with, if any.
    std::string bare = {};
};

// Start-up on one platform: the game's time, the bare window's, and the ratio of the two.
std::vector<Figure> startupFigures(const std::string& label, const std::string& gameTitle,
                                   const std::string& where) {
    const std::string game = "startup." + label;
    const std::string bare = "startup.bare." + label;
    // The first and third entries share one id, so the same samples give both a row in
    // milliseconds and a ratio row. Only the game's own time is expected; the other two stay out
    // of the table when their samples are missing.
    return {
        {game, gameTitle, "ms", Judge::Median, 150, true, Rows::One, {}, bare},
        {bare, "reference: bare Qt window to first frame, " + where, "ms", Judge::Median, 150, false},
        {game, "start-up ratio to the bare window, " + where, "x", Judge::Median, 1.25, false, Rows::One,
         bare},
    };
}

// A peak resident set of the game, against the 64 MB target and the bare window's.
Figure peakMemory(const std::string& id, const std::string& title) {
    // Judged by the maximum, so a single run above 64 MB misses the target however low the median
    // is.
    return {id, title, "MB", Judge::Max, 64, true, Rows::One, {}, "memory.bare"};
}

// Built on the first call and kept for the life of the process. The order of the entries is the
// order of the rows in the report.
const std::vector<Figure>& figures() {
    static const std::vector<Figure> table = [] {
        std::vector<Figure> rows =
            startupFigures("xvfb", "start-up to first frame, real window (Xvfb 1920x1080)", "real window");
        const std::vector<Figure> offscreen =
            startupFigures("offscreen", "start-up to first frame, offscreen", "offscreen");
        rows.insert(rows.end(), offscreen.begin(), offscreen.end());
        const std::vector<Figure> rest = {
            {"memory.bare", "reference: bare Qt window, peak resident set", "MB", Judge::Max, 64, false},
            peakMemory("memory.startup", "peak resident set after start-up"),
            peakMemory("memory.sheet4", "peak resident set after playing sheet 4"),
            peakMemory("memory.every", "peak resident set after every exercise screen"),

            {"reaction.", "reaction: press to sound and repaint,", "ms", Judge::P99, 5, false,
             Rows::PerMember},
            {"repaint-bare.xvfb", "reference: bare Qt window, full repaint 1920x1080, real window", "ms",
             Judge::Median, 4, false},
            {"repaint.",
             "full repaint 1920x1080, real window,",
             "ms",
             Judge::Median,
             4,
             false,
             Rows::PerMember,
             {},
             "repaint-bare.xvfb"},
            {"repaint-offscreen.", "full repaint 1920x1080, offscreen, slowest screen:", "ms", Judge::Median,
             4, false, Rows::WorstMember},
            {"glide.slow", "GlideSlow over its 2 s of pauses", "%", Judge::Median, 4, true},
            {"glide.fast", "GlideFast over its 0.4 s of pauses", "%", Judge::Median, 4, true},
            {"glide.onto", "GlideOnto over its 1.6 s of pauses", "%", Judge::Median, 4, true},
            {"sound.start.dummy", "sound call to first sample (SDL dummy)", "ms", Judge::Max, 25, true},
            {"sound.end.dummy", "end of sound to return of call (SDL dummy)", "ms", Judge::Max, 30, true},
            {"sound.start.device", "sound call to first sample (real device)", "ms", Judge::Max, 25, false},
            {"sound.end.device", "end of sound to return of call (real device)", "ms", Judge::Max, 30, false},
            {"idle.cpu.game", "idle start page with a sound server: the game's CPU", "%", Judge::Median, 0.5,
             false},
            {"idle.cpu.server", "idle start page: the sound server's CPU", "%", Judge::Median, 0.5, false},
            {"sound.start.afteridle", "first sound after idle to first sample (PulseAudio)", "ms", Judge::Max,
             25, false},
            {"assets", "clean asset generation", "s", Judge::Median, 60, true},
            {"tests", "whole test suite, headless and real-window lane", "s", Judge::Median, 60, true},
        };
        rows.insert(rows.end(), rest.begin(), rest.end());
        return rows;
    }();
    return table;
}

const char* judgeName(Judge j) {
    switch (j) {
    case Judge::Median:
        return "median";
    case Judge::P99:
        return "p99";
    case Judge::Max:
        return "max";
    }
    return "";
}

// By nearest rank, quantile 1.0 is the largest sample, and with fewer than 100 samples p99 is the
// largest too: for 50, the rank is 49.5 rounded up to 50. An empty list would give 0 and count as
// met, so callers pass at least one sample.
double judged(Judge j, const std::vector<double>& v) {
    switch (j) {
    case Judge::Median:
        return median(v);
    case Judge::P99:
        return quantile(v, 0.99);
    case Judge::Max:
        return quantile(v, 1.0);
    }
    return 0;
}

std::string format(double value, const std::string& unit) {
    char text[64];
    // Small times and ratios need the second decimal: 9.5 ms prints as "9.50 ms", 12.34 ms as
    // "12.3 ms" and a ratio of 1.2 as "1.20 x".
    const int decimals = (unit == "ms" && value < 10) || unit == "x" ? 2 : 1;
    std::snprintf(text, sizeof text, "%.*f %s", decimals, value, unit.c_str());
    return text;
}

std::string targetText(const Figure& f) {
    char text[64];
    // %g prints a target without trailing zeros, so 150 and 1.25 both come out as they are written
    // in the table of figures.
    std::snprintf(text, sizeof text, "%s <= %g %s", judgeName(f.judge), f.target, f.unit.c_str());
    return text;
}

struct Results {
    // A key exists only with at least one value; the statistics and the divisions in runReport()
    // rely on that.
    std::map<std::string, std::vector<double>> samples;
    std::vector<std::string> order; // figures in the order first seen
    // The reason by figure id, or by family name without the dot. A later failure of the same
    // figure replaces an earlier one.
    std::map<std::string, std::string> failures;
    std::vector<std::string> notes;
};

// Adds to what earlier files gave, so samples of one figure from several files end up in one row.
// Lines with another tag are skipped, and a file that does not open adds nothing.
void read(const std::string& file, Results& r) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string tag, figure;
        words >> tag;
        if (tag == "KKBENCH") {
            double value = 0;
            // Both words are parsed before the map is touched, so a line without a number leaves
            // no empty sample list behind.
            if (!(words >> figure >> value)) continue;
            // This test has to come before the push below, because operator[] creates the key and
            // the figure would then never enter `order`.
            if (!r.samples.contains(figure)) r.order.push_back(figure);
            r.samples[figure].push_back(value);
        } else if (tag == "KKFAIL") {
            std::string list, why;
            words >> list;
            std::getline(words >> std::ws, why);
            // One reason can cover several figures: "KKFAIL idle.cpu.game,idle.cpu.server no
            // server" stores "no server" under both ids.
            std::istringstream ids(list);
            while (std::getline(ids, figure, ','))
                r.failures[figure] = why;
        } else if (tag == "KKNOTE") {
            std::string note;
            std::getline(words >> std::ws, note);
            // Repeated runs print the same note again; it is kept once, at its first place.
            if (std::find(r.notes.begin(), r.notes.end(), note) == r.notes.end()) r.notes.push_back(note);
        }
    }
}

} // namespace

int runReport(const Options& options) {
    Results r;
    for (const auto& f : options.files)
        read(f, r);

    std::printf("| figure | runs | median | min | max | target | met | bare window |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    int missed = 0;
    auto row = [&](const Figure& f, const std::string& title, const std::vector<double>& v) {
        const double value = judged(f.judge, v);
        // Compares the unrounded value, so 4.004 ms prints as "4.00 ms" and still misses a target
        // of 4.
        const bool met = value <= f.target;
        if (!met) ++missed;
        std::string bare = "-";
        if (const auto ref = r.samples.find(f.bare); !f.bare.empty() && ref != r.samples.end()) {
            // The bare window is judged by the same statistic as the figure. A game at 120 ms
            // against a bare window at 100 ms shows "100.0 ms (1.20 x)"; a base of zero keeps the
            // dash instead of dividing.
            const double base = judged(f.judge, ref->second);
            if (base > 0) bare = format(base, f.unit) + " (" + format(value / base, "x") + ")";
        }
        // The met column repeats the judged value because a p99 appears in no other column.
        std::printf("| %s | %zu | %s | %s | %s | %s | %s (%s %s) | %s |\n", title.c_str(), v.size(),
                    format(median(v), f.unit).c_str(), format(quantile(v, 0.0), f.unit).c_str(),
                    format(quantile(v, 1.0), f.unit).c_str(), targetText(f).c_str(), met ? "yes" : "**no**",
                    judgeName(f.judge), format(value, f.unit).c_str(), bare.c_str());
    };
    // The id comes separately from the figure because a family's failure is looked up without the
    // trailing dot that f.id carries.
    auto notRun = [&](const std::string& id, const std::string& title, const Figure& f) {
        const auto fail = r.failures.find(id);
        const std::string why = fail != r.failures.end() ? "failed: " + fail->second : "not run";
        std::printf("| %s | 0 | - | - | - | %s | %s | - |\n", title.c_str(), targetText(f).c_str(),
                    why.c_str());
    };
    for (const Figure& f : figures()) {
        if (f.rows != Rows::One) {
            std::vector<std::string> members;
            // The dot is part of the prefix, so "repaint." takes in neither "repaint-bare.xvfb"
            // nor the "repaint-offscreen." figures. Members keep the order in which they were
            // first read.
            for (const auto& id : r.order)
                if (id.starts_with(f.id)) members.push_back(id);
            const std::string family = f.id.substr(0, f.id.size() - 1);
            // Unlike a single figure, a family without samples gets its row whether or not it is
            // expected.
            if (members.empty()) notRun(family, f.title + " every exercise screen", f);
            if (f.rows == Rows::PerMember) {
                for (const auto& id : members)
                    row(f, f.title + " " + id.substr(f.id.size()), r.samples[id]);
            } else if (!members.empty()) {
                // Only the worst screen gets a row, so the family adds at most one to the missed
                // count. The first one read wins a tie, and the runs column counts that screen's
                // samples alone.
                const auto worst =
                    std::max_element(members.begin(), members.end(), [&](const auto& a, const auto& b) {
                        return judged(f.judge, r.samples[a]) < judged(f.judge, r.samples[b]);
                    });
                row(f,
                    f.title + " " + worst->substr(f.id.size()) + " (of " + std::to_string(members.size()) +
                        ")",
                    r.samples[*worst]);
            }
            continue;
        }
        const auto it = r.samples.find(f.id);
        if (!f.over.empty()) {
            const auto base = r.samples.find(f.over);
            // A ratio needs both figures and a divisor above zero; otherwise its row is left out
            // without a word. The ratio figures are judged by the median, so the median tested
            // here is also the divisor below.
            if (it != r.samples.end() && base != r.samples.end() && median(base->second) > 0) {
                // One sample: the ratio of the two figures as they are judged.
                const double ratio = judged(f.judge, it->second) / judged(f.judge, base->second);
                // 150 ms over 120 ms gives 1.25, which just meets the start-up target. The runs
                // column shows 1, however many samples went into the two medians.
                row(f, f.title, {ratio});
            }
            continue;
        }
        // A figure without samples that is not expected, such as a real-device sound, shows up
        // only when a failure was recorded for it.
        if (it != r.samples.end())
            row(f, f.title, it->second);
        else if (f.expected || r.failures.contains(f.id))
            notRun(f.id, f.title, f);
    }
    // The blank line ends the Markdown table, so that the notes are read as a list.
    if (!r.notes.empty()) std::printf("\n");
    for (const auto& note : r.notes)
        std::printf("- %s\n", note.c_str());
    // Counts printed rows over their target, ratio rows included; figures that were not run are
    // not counted, and the return value stays 0 either way.
    std::printf("\n%d figure%s missed.\n", missed, missed == 1 ? "" : "s");
    return 0;
}

} // namespace kk::bench
