#pragma once
#include "platform/Form.h"

namespace kk {

// The help page: what the pictograms of the exercise screens mean. Opened over the start page by
// "Uitleg" in either of its states; "Terug" closes it.
class FrmPICTO final : public Form {
  public:
    FrmPICTO();

  private:
    void Command1_Click();
};

FrmPICTO& frmPICTO();

} // namespace kk
