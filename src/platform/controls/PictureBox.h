#pragma once
#include "platform/Control.h"

namespace kk {

// A container with a back colour showing its picture at natural size from its top-left corner.
class PictureBox final : public Control {
  public:
    PictureBox(Form& form, const ControlSpec& entry);
    [[nodiscard]] bool windowed() const override { return true; }
    [[nodiscard]] bool isContainer() const override { return true; }
    [[nodiscard]] bool opaque() const override { return true; } // its back colour
    void paint(QPainter& painter, const Mapper& map) const override;

  private:
    bool border_;
};

} // namespace kk
