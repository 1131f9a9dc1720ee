#pragma once
// What every exercise screen shares: the finish picture `picEINDE` leads back to the variant
// chooser, and on the screens that handle their unload, closing the window does the same.

#include "app/OpenedFromChooser.h"
#include "platform/Form.h"

namespace kk {

class ExerciseScreen : public Form, public OpenedFromChooser {
  public:
    // `returnsOnClose`: the screen handles Form_Unload, so its close box also brings the chooser
    // back; on the others closing only unloads (the chooser, underneath, remains).
    ExerciseScreen(std::string formName, bool returnsOnClose);

    void unloadWithoutReturn() override;

  protected:
    // The return to the chooser: unload this screen, then bring the chooser (still loaded) to
    // the front. Nothing is stored, scored or reset.
    void returnToChooser();
    void Form_Unload(int& cancel) override;

  private:
    bool returnsOnClose_;
    bool skipReturn_ = false;
};

} // namespace kk
