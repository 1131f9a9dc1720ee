#include "app/Game.h"

#include "app/frmOPSTART.h"
#include "controls/cTransPictureBox.h"
#include "platform/Forms.h"

namespace kk {

void installGameControls() {
    Forms::instance().registerKind(ControlKind::TransPicture, cTransPictureBox::create);
}

void startGame() {
    frmOPSTART().show();
}

} // namespace kk
