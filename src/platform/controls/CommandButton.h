#pragma once
#include "platform/Control.h"

namespace kk {

// A graphical push button: back colour, raised edge, picture above the caption; drawn pressed
// while the mouse holds it.
class CommandButton final : public Control {
  public:
    CommandButton(Form& form, const ControlSpec& entry);
    [[nodiscard]] bool windowed() const override { return true; }
    void paint(QPainter& painter, const Mapper& map) const override;
};

} // namespace kk
