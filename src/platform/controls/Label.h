#pragma once
#include "platform/Control.h"

namespace kk {

// A text on a filled or transparent back. Text wraps within the width; a run of three or more
// blanks is where the designer wanted a line break, so it breaks there whatever the font.
class Label final : public Control {
  public:
    Label(Form& form, const ControlSpec& entry);
    void setCaption(std::string text) override;
    void paint(QPainter& painter, const Mapper& map) const override;
    [[nodiscard]] bool transparent() const { return transparent_; }
    // BackStyle at run time: a transparent label draws no back.
    void setTransparent(bool transparent);
    [[nodiscard]] bool border() const { return border_; }
    // BorderStyle at run time: a single border or none.
    void setBorder(bool border);
    [[nodiscard]] bool autoSize() const { return autoSize_; }
    // The lines the caption is drawn in at design scale (tests and the gallery look at them).
    [[nodiscard]] QStringList lines(double scale = 1.0) const;

  private:
    void fitToText();
    bool transparent_;
    bool border_;
    int alignment_;
    bool wordWrap_;
    bool autoSize_;
};

} // namespace kk
