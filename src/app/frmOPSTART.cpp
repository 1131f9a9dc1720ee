#include "app/frmOPSTART.h"

#include "platform/Forms.h"

namespace kk {

FrmOPSTART& frmOPSTART() { return Forms::instance().get<FrmOPSTART>(); }

FrmOPSTART::FrmOPSTART() : Form("frmOPSTART") {}

void FrmOPSTART::Form_Load() {}

} // namespace kk
