/*
 * Plays the road by sending clicks and keys to the game's own forms, checking at the turning
 * points which form is in front. playSheetFour() walks the chooser and hands each opened screen to
 * playExercise(), which finds the answers by the screen's name. A standard exception from any step
 * ends the road, and its message becomes the reason given to the caller.
 */
#include "SheetFourRoad.h"

#include "Driver.h"
#include "platform/Form.h"
#include "platform/Forms.h"

#include <cstdio>
#include <exception>
#include <map>
#include <stdexcept>
#include <vector>

namespace kk::bench {

namespace {

struct Answers {
    std::string hitAreas;
    std::vector<int> right; // in the order of the questions
};

// The hit areas of each sheet-4 screen and the right ones in the order of its questions.
const std::map<std::string, Answers>& rightAnswers() {
    static const std::map<std::string, Answers> answers = {
        {"frmOPGAVE0004", {"lblANTWOORD", {0, 1, 2, 3}}},
        {"frmOPGAVE0004x", {"lblMASK", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}}},
        {"frmOPGAVE0004y", {"lblANTWOORD", {0, 1}}},
    };
    return answers;
}

// Answers every question of the screen and leaves it; false when the screen has no hit areas yet.
bool playExercise(Driver& driver, Form& screen) {
    const auto it = rightAnswers().find(screen.name());
    if (it == rightAnswers().end()) throw std::runtime_error("no road for " + screen.name());
    const Answers& a = it->second;
    // Looks for all the areas before the first click, so a screen is either answered in full or
    // left untouched for the caller to close.
    for (int index : a.right)
        if (!screen.hasControl(a.hitAreas, index)) return false;
    for (int index : a.right) {
        driver.click(screen.control(a.hitAreas, index));
        driver.idle(100);
    }
    driver.click(screen.control("picEINDE"));
    return true;
}

} // namespace

bool playSheetFour(Driver& driver, std::string& why) {
    try {
        Form& start = expectFront("frmOPSTART");
        driver.type(start, QStringLiteral("Sanne"));
        driver.pressEnter(start);
        driver.click(start.control("cmdSTART", 1));
        Form& chooser = expectFront("frmSTART0001");
        driver.idle(200); // the chooser's tune comes from its timer
        int played = 0;
        for (int variant = 0; variant < 3; ++variant) {
            Control& button = chooser.control("cmdSOORT", variant);
            if (!button.shown()) continue;
            driver.click(button);
            Form* screen = Forms::instance().active();
            // The chooser still being in front means that the click opened nothing; the variant is
            // skipped and not counted as played.
            if (screen == &chooser) {
                std::fprintf(stderr, "kriebel_bench: sheet 4, variant %d opens no screen yet\n", variant);
                continue;
            }
            if (screen == nullptr) throw std::runtime_error("no screen in front");
            if (!playExercise(driver, *screen)) {
                std::printf("KKNOTE memory after sheet 4: %s has no hit areas yet and was only opened\n",
                            screen->name().c_str());
                // Leaves by the same picture as an answered exercise. The screen still counts as
                // played below.
                driver.click(screen->control("picEINDE"));
            }
            expectFront("frmSTART0001");
            ++played;
        }
        // Index 3 comes after the three variants and leads back to the start page.
        driver.click(chooser.control("cmdSOORT", 3));
        expectFront("frmOPSTART");
        // Without this, a chooser that opened no screen at all would pass as a completed road.
        if (played == 0) throw std::runtime_error("no exercise screen of sheet 4 could be played");
        return true;
    } catch (const std::exception& e) {
        why = e.what();
        return false;
    }
}

} // namespace kk::bench
