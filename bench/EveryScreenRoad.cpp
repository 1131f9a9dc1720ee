/*
 * Walks ten sheets with up to three variants each, steering by the form in front after every
 * click. Each step starts from a known form: expectFront() throws when the road has gone astray,
 * and the catch turns that into -1 and a reason. The chooser reference is fetched again for each
 * sheet and used until its fourth button leads back to the start page.
 */
#include "EveryScreenRoad.h"

#include "BenchOutput.h"
#include "Driver.h"
#include "platform/Form.h"
#include "platform/Forms.h"

#include <cstdio>
#include <exception>
#include <set>
#include <stdexcept>

namespace kk::bench {

int openEveryScreen(Driver& driver, std::string& why) {
    try {
        Form& start = expectFront("frmOPSTART");
        // With the first sheet button hidden, a name has to be entered before the sheets can be
        // chosen.
        if (!start.control("cmdSTART", 0).shown()) {
            driver.type(start, QStringLiteral("Sanne"));
            driver.pressEnter(start);
        }
        std::set<std::string> opened;
        double peakSoFar = peakResidentMb();
        for (int sheet = 0; sheet < 10; ++sheet) {
            driver.click(start.control("cmdSTART", sheet));
            Form& chooser = expectFront("frmSTART0001");
            driver.idle(200); // the chooser's tune comes from its timer
            for (int variant = 0; variant < 3; ++variant) {
                Control& button = chooser.control("cmdSOORT", variant);
                if (!button.shown()) continue;
                driver.click(button);
                Form* screen = Forms::instance().active();
                if (screen == nullptr) throw std::runtime_error("no screen in front");
                // The click opened nothing in front of the chooser, so there is no screen to count
                // or close.
                if (screen == &chooser) continue;
                opened.insert(screen->name());
                driver.idle(3000);
                // Which screen raised the peak, for the benchmark's log.
                if (const double peak = peakResidentMb(); peak > peakSoFar + 0.5) {
                    std::fprintf(stderr, "kriebel_bench: peak resident set %.1f MB after %s\n", peak,
                                 screen->name().c_str());
                    // Moves only when a rise is logged, so small rises add up: from 100.0, a peak
                    // of 100.4 is silent and a later 100.6 is reported.
                    peakSoFar = peak;
                }
                // The screen may have given way to another form during the idle time, so its
                // mascot is clicked only while it is still in front.
                if (Forms::instance().active() == screen && screen->hasControl("picEINDE") &&
                    screen->control("picEINDE").shown())
                    driver.click(screen->control("picEINDE"));
                // Covers both a mascot that was not clicked and a click that left the screen
                // loaded.
                if (screen->isLoaded()) {
                    screen->unload();
                    chooser.show();
                }
                expectFront("frmSTART0001");
            }
            driver.click(chooser.control("cmdSOORT", 3));
            expectFront("frmOPSTART");
        }
        // Names are kept in a set, so a screen reached by two buttons counts once.
        return static_cast<int>(opened.size());
    } catch (const std::exception& e) {
        why = e.what();
        return -1;
    }
}

} // namespace kk::bench
