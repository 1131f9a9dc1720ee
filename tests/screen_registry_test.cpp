// The screen registry: every screen of the game registered from its own file (the whole library is
// linked, so none is left out), each made under its own name, and a clashing registration refused.
#include "app/frmOPSTART.h"
#include "platform/Form.h"
#include "platform/Forms.h"
#include "platform/ScreenRegistry.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace kk::test {
namespace {

TEST(ScreenRegistry, HoldsEveryScreenOnceEachMadeUnderItsName) {
    const std::vector<std::string> expected = {
        "frmEINDE",       "frmOPGAVE0002",    "frmOPGAVE0002x",   "frmOPGAVE0004",    "frmOPGAVE0004x",
        "frmOPGAVE0004y", "frmOPGAVE0007xxx", "frmOPGAVE0007yyy", "frmOPGAVE0007zzz", "frmOPGAVE0011",
        "frmOPGAVE0011x", "frmOPGAVE0011z",   "frmOPGAVE0014x",   "frmOPGAVE0014y",   "frmOPGAVE0017",
        "frmOPGAVE0017x", "frmOPGAVE0020",    "frmOPGAVE0020x",   "frmOPGAVE0020y",   "frmOPGAVE0024",
        "frmOPGAVE0026",  "frmOPGAVE0029",    "frmOPSTART",       "frmPICTO",         "frmSTART0001"};
    std::vector<std::string> names;
    for (const ScreenEntry& entry : registeredScreens()) {
        names.push_back(entry.name);
        EXPECT_EQ(entry.form().name(), entry.name);
        EXPECT_FALSE(entry.form().isLoaded()) << entry.name << ": made, not loaded";
    }
    EXPECT_EQ(names, expected);
    // The accessor and the registry reach the one instance.
    EXPECT_EQ(screenByName("frmOPSTART"), &frmOPSTART());
    EXPECT_EQ(screenByName("frmNIETS"), nullptr);
    Forms::instance().reset();
}

TEST(ScreenRegistry, RefusesATakenNameOrATakenSheetAndVariant) {
    const auto count = registeredScreens().size();
    EXPECT_THROW(ScreenRegistration("frmOPSTART", 0, {}, makeForm<FrmOPSTART>), std::logic_error);
    EXPECT_THROW(ScreenRegistration("frmANDERS", 24, {1}, makeForm<FrmOPSTART>), std::logic_error);
    EXPECT_EQ(registeredScreens().size(), count);
    EXPECT_EQ(screenForSheet(24, 1)->name, "frmOPGAVE0024");
    EXPECT_EQ(screenForSheet(2, 2), nullptr) << "an empty cell";
    EXPECT_EQ(screenForSheet(0, 0), nullptr) << "the frame's own screens open for no sheet";
}

} // namespace
} // namespace kk::test
