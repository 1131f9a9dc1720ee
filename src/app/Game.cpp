#include "app/Game.h"

#include "app/frmOPSTART.h"
#include "platform/Forms.h"

namespace kk {

void installGameControls() {}

void startGame() { frmOPSTART().show(); }

} // namespace kk
