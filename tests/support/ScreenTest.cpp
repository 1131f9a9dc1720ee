/*
 * Starts a test on the chooser with the sound log empty, opens screens over it and finds points
 * that take a click. seen_ marks how much of the log was read. heard() returns the rest, and both
 * it and forget() move the mark to the end.
 */
#include "support/ScreenTest.h"

#include "app/SharedState.h"
#include "app/frmSTART0001.h"

#include <gtest/gtest.h>

namespace kk::test {

std::vector<int> shownOf(Form& form, const std::string& control, int count) {
    std::vector<int> out;
    for (int k = 0; k < count; ++k)
        if (form.control(control, k).visible()) out.push_back(k);
    return out;
}

QPointF solidPointOf(Control& c, float margin) {
    const auto solid = [&c, margin](float x, float y) {
        // A margin of 45 probes nine points 45 twips apart; 0 probes the same point nine times.
        for (const float dx : {-margin, 0.0F, margin})
            for (const float dy : {-margin, 0.0F, margin})
                if (!c.takesClickAt(QPointF(x + dx, y + dy))) return false;
        return true;
    };
    // Probing starts at 60, so a control only 60 twips high or wide gets no probe.
    for (float y = 60; y < c.height(); y += 60)
        for (float x = 60; x < c.width(); x += 60)
            if (solid(x, y)) return c.rectInForm().topLeft() + QPointF(x, y);
    // ADD_FAILURE does not end the test, so a point must still be returned.
    ADD_FAILURE() << c.displayName() << " has no visible pixel";
    return c.rectInForm().center();
}

void ScreenTest::SetUp() {
    GameTest::SetUp();
    frmSTART0001().show();
    processEvents();
    idle(500);
    sound.clear();
    seen_ = 0;
}

Form& ScreenTest::openOverChooser(Form& screen, int sheet, int variant) {
    // Both are set before show(), so code run by showing sees them.
    gSheet = static_cast<std::int16_t>(sheet);
    gVariant = static_cast<std::int16_t>(variant);
    screen.show();
    return screen;
}

std::vector<Heard> ScreenTest::heard() {
    std::vector<Heard> out;
    for (std::size_t i = seen_; i < sound.calls().size(); ++i) {
        const auto& c = sound.calls()[i];
        out.push_back({c.path, c.flags, c.atMs});
    }
    seen_ = sound.calls().size();
    return out;
}

void ScreenTest::forget() {
    seen_ = sound.calls().size();
}

} // namespace kk::test
