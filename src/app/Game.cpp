#include "app/Game.h"

#include "app/frmOPSTART.h"
#include "controls/cTransPictureBox.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"

#include <exception>
#include <future>

namespace kk {

void installGameControls() {
    Forms::instance().registerKind(ControlKind::TransPicture, cTransPictureBox::create);
}

namespace {

std::future<void>& preparing() {
    static std::future<void> start;
    return start;
}

} // namespace

void prepareGame() {
    // One thread for it all: a thread costs the main thread about a millisecond to start here.
    preparing() = std::async(std::launch::async, [] {
        try {
            prepareOPSTART();
        } catch (const std::exception&) {
            // Met again, and reported, when the start page is loaded.
        }
        loadFontConfiguration();
    });
}

void startGame() {
    // Qt's first font would otherwise load the font configuration a second time, and the start
    // page's pictures are handed over from that thread here.
    if (preparing().valid()) preparing().get();
    frmOPSTART().show();
}

} // namespace kk
