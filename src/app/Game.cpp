#include "app/Game.h"

#include "app/frmOPSTART.h"
#include "controls/cTransPictureBox.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"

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
    // Nothing of Qt is used on this thread: QApplication is being made meanwhile, and Qt's own
    // set-up (its plugin paths) is not safe against use from another thread while it is made. The
    // start page's pictures are decoded from when the page is built, on the picture threads.
    preparing() = std::async(std::launch::async, [] {
        prepareOPSTART();
        loadFontConfiguration();
    });
}

void startGame() {
    // Qt's first font would otherwise load the font configuration a second time.
    if (preparing().valid()) {
        preparing().get();
        useTextFontByDefault();
    }
    frmOPSTART().show();
}

} // namespace kk
