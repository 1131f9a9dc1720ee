#pragma once
#include "platform/Control.h"

#include <QFont>
#include <QFontMetricsF>
#include <QStaticText>
#include <QStringList>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kk {

// A text on a filled or transparent back. Text wraps within the width; a run of three or more
// blanks is where the designer wanted a line break, so it breaks there whatever the font. A label
// with shrinkToFit (a caption that comes at run time, such as the player's name) draws a caption
// too long for its area in a smaller font, down to 6 points, and past that cuts its last line with
// an ellipsis.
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
    // The font the caption is drawn in: the layout's, or for a label that shrinks its text to fit,
    // the largest size at which the whole caption fits its area.
    [[nodiscard]] QFont drawnFont(double scale = 1.0) const;

  private:
    struct Drawn {
        QFont font;
        QStringList lines;
        // Laid out once: shaping a line again on every repaint cost more than drawing its glyphs.
        std::vector<QStaticText> laidOut;
        std::vector<double> advances;
        double lineHeight = 0;
    };
    // Font and lines for one scale; the last result is kept, as paint asks for it every time.
    [[nodiscard]] const Drawn& drawn(double scale) const;
    [[nodiscard]] QStringList wrapped(const QFontMetricsF& fm, double scale) const;
    void fitToText();
    bool transparent_;
    bool border_;
    int alignment_;
    bool wordWrap_;
    bool autoSize_;
    bool shrinkToFit_;
    // What the drawn text depends on.
    struct DrawnKey {
        std::string caption;
        double scale, width, height;
        bool border;
        FontSpec font;
        [[nodiscard]] bool describes(const Label& label, double atScale) const {
            return caption == label.caption() && scale == atScale && width == label.width() &&
                   height == label.height() && border == label.border_ && font == label.font();
        }
    };
    mutable std::optional<std::pair<DrawnKey, Drawn>> drawnCache_;
};

} // namespace kk
