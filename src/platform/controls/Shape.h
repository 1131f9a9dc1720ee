#pragma once
#include "platform/Control.h"

#include <QBrush>
#include <QImage>
#include <QPen>
#include <QRectF>

namespace kk {

// A rectangle, square, oval or circle with a border and an optional solid fill. Takes no clicks.
class Shape final : public Control {
  public:
    enum class Kind { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare };
    Shape(Form& form, const ControlSpec& entry);
    [[nodiscard]] bool takesClickAt(QPointF) const override { return false; }
    void paint(QPainter& painter, const Mapper& map) const override;
    [[nodiscard]] float outlineOnly() const override;
    [[nodiscard]] Kind shapeKind() const { return kind_; }
    [[nodiscard]] Color borderColor() const { return borderColor_; }
    [[nodiscard]] Color fillColor() const { return fillColor_; }
    [[nodiscard]] bool fillSolid() const { return fillSolid_; }
    void setBorderColor(Color c);
    void setFillColor(Color c);

  private:
    // What a curved shape was last drawn as: where, how, and the pixels (see paint()).
    struct Rendering {
        QRectF rect;
        QPen pen;
        QBrush brush;
        qreal pixelRatio = 0;
        QImage image;
        [[nodiscard]] bool matches(const QRectF& r, const QPen& p, const QBrush& b, qreal ratio) const {
            return !image.isNull() && rect == r && pen == p && brush == b && pixelRatio == ratio;
        }
    };
    void draw(QPainter& painter, const QRectF& r, const QPen& pen, const QBrush& brush) const;

    Kind kind_;
    Color borderColor_;
    int borderWidth_;
    bool borderVisible_;
    Color fillColor_;
    bool fillSolid_;
    mutable Rendering rendered_;
};

} // namespace kk
