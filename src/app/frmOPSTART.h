#pragma once
#include "platform/Form.h"

namespace kk {

// The start page: the child's first name, the ten sheet buttons, help and stop. It stays loaded
// for the whole run; once the name is entered it stays in its sheet choice.
class FrmOPSTART final : public Form {
  public:
    FrmOPSTART();

  protected:
    void Form_Load() override;

  private:
    // Only Enter is acted on: the name is taken and the sheet buttons appear.
    void txtNAAM_KeyPress(int& keyAscii);
    // Index 0..9: prepares the chooser for that sheet and shows it; 10: the farewell screen.
    void cmdSTART_Click(int index);
    // "Uitleg": the help page about the pictograms.
    void Command1_Click();
};

FrmOPSTART& frmOPSTART();
// Starts decoding the start page's tune on a thread, before the application exists, so that it
// is ready when the page is first loaded.
void prepareOPSTART();

} // namespace kk
