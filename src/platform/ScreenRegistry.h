#pragma once
// Every screen of the game, registered from its own file: its form name, the sheet and the
// variants that the chooser opens it for, and how to make it. The chooser, the gallery, the monkey
// test and the benchmarks find the screens here; no other list of them exists.

#include "platform/Forms.h"

#include <string>
#include <string_view>
#include <vector>

namespace kk {

class Form;

struct ScreenEntry {
    std::string name;
    // The printed sheet (2, 4, ..., 29) whose chooser opens the screen; 0 for the game's own frame
    // (start page, chooser, help, farewell).
    int sheet = 0;
    // The chooser's variant buttons (0 "Zoals op het blaadje", 1, 2) that open it.
    std::vector<int> variants;
    FormFactory make = nullptr;

    // The screen's one instance, made on first use (not loaded: that is the first access's job).
    [[nodiscard]] Form& form() const;
};

// One per screen, at namespace scope in the screen's own file:
//     const ScreenRegistration kScreen{"frmOPGAVE0024", 24, {0, 1, 2}, makeForm<FrmOPGAVE0024>};
// A second screen with the same name, or for a sheet and variant already taken, is a mistake that
// stops the program at start.
class ScreenRegistration {
  public:
    ScreenRegistration(std::string name, int sheet, std::vector<int> variants, FormFactory make);
    [[nodiscard]] const std::string& name() const { return name_; }

  private:
    std::string name_;
};

// Every registered screen, ordered by name.
const std::vector<ScreenEntry>& registeredScreens();
// The screen of that name, or none.
const ScreenEntry* findScreen(std::string_view name);
// Its one instance, or none.
Form* screenByName(std::string_view name);
// The screen that a sheet's chooser opens for a variant, or none (the chooser hides that button).
const ScreenEntry* screenForSheet(int sheet, int variant);

} // namespace kk
