#include "app/frmSTART0001.h"

#include "platform/Forms.h"

namespace kk {

FrmSTART0001& frmSTART0001() { return Forms::instance().get<FrmSTART0001>(); }

FrmSTART0001::FrmSTART0001() : Form("frmSTART0001") {}

} // namespace kk
