#pragma once
#include "platform/Control.h"

namespace kk {

// A picture, at its natural size (the control takes that size) or stretched to the control.
class Image final : public Control {
  public:
    Image(Form& form, const ControlSpec& entry);
    void setPicture(const QImage& picture) override;
    [[nodiscard]] bool stretch() const { return stretch_; }
    [[nodiscard]] bool opaque() const override;
    void paint(QPainter& painter, const Mapper& map) const override;

  private:
    bool stretch_;
    bool border_;
};

} // namespace kk
