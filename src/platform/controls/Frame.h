#pragma once
#include "platform/Control.h"

namespace kk {

// A container with a back colour; with a border it shows an etched line and its caption.
class Frame final : public Control {
  public:
    Frame(Form& form, const ControlSpec& entry);
    [[nodiscard]] bool windowed() const override { return true; }
    [[nodiscard]] bool isContainer() const override { return true; }
    [[nodiscard]] bool opaque() const override { return true; } // its back colour
    void paint(QPainter& painter, const Mapper& map) const override;

  private:
    bool border_;
};

} // namespace kk
