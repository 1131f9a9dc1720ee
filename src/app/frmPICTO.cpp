#include "app/frmPICTO.h"

#include "app/frmOPSTART.h"
#include "platform/Forms.h"
#include "platform/ScreenRegistry.h"
#include "platform/controls/Frame.h"
#include "platform/controls/TextBox.h"

namespace kk {

namespace {
const ScreenRegistration kScreen{"frmPICTO", 0, {}, makeForm<FrmPICTO>};
}

FrmPICTO& frmPICTO() {
    return Forms::instance().get<FrmPICTO>(kScreen.name());
}

FrmPICTO::FrmPICTO() : Form("frmPICTO") {
    onClick("Command1", [this](int) { Command1_Click(); });
}

void FrmPICTO::Command1_Click() {
    unload();
    // Still at the name entry: the child goes on typing the name. Once the name is taken the
    // focus stays where the start page had it.
    // The start page closed with its close box meanwhile: there is no name box to go back to, and
    // with this page gone perhaps no program either; it is not loaded again for the focus.
    FrmOPSTART& start = frmOPSTART();
    if (!start.isLoaded()) return;
    if (!start.frame("fraOEFENINGEN").visible()) start.textBox("txtNAAM").setFocus();
}

} // namespace kk
