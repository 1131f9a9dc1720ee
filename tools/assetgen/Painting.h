#pragma once
// What every drawing routine shares: the house style (one outline colour and width rule, soft
// colours) and the context an object is drawn in.

#include <QColor>
#include <QImage>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <functional>
#include <initializer_list>

namespace kk::assetgen {

class Layouts;
class OpenMoji;

// The outline colour of every drawing made by code: a soft near-black.
inline const QColor kInk(0x33, 0x2B, 0x2B);

struct PaintContext {
    const Layouts& layouts;
    const OpenMoji& openMoji;
    QSize pictureSize;
    QString where; // "recipe 'shared/klaar' (assets/pictures/shared.json)"
    // Renders another recipe (for copies and sheet pictures).
    std::function<QImage(const QString& id)> renderPicture;
};

QColor parseColor(const QString& text, const QString& where);
QColor colorParam(const QJsonObject& o, const QString& key, const QColor& fallback, const QString& where);

// Saves the painter's state and restores it on leaving the scope, also when a drawing fails.
class SavedState {
  public:
    explicit SavedState(QPainter& p) : p_(p) { p_.save(); }
    ~SavedState() { p_.restore(); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

  private:
    QPainter& p_;
};

// Outline pen of a drawing whose characteristic size is `size` pixels.
QPen inkPen(double width);

// Fills a path and draws its outline in the house style.
void fillAndOutline(QPainter& p, const QPainterPath& path, const QBrush& fill, double lineWidth);

// Closed shapes for drawing in code: an ellipse round a centre, a polygon through its corners.
QPainterPath ellipse(QPointF c, double rx, double ry);
QPainterPath polygon(std::initializer_list<QPointF> points);

// A thick stroke (an arm, a leg, a stick) as a filled shape, so that it can be outlined.
QPainterPath strokeShape(const QPainterPath& centreLine, double width);
QPainterPath capsule(QPointF from, QPointF to, double width);

// Maps a design box (the coordinates a routine draws in) into a target rectangle, keeping the
// aspect; align "bottom" puts the design's bottom on the target's bottom (figures stand on it).
QTransform fitTransform(const QRectF& design, const QRectF& target, bool mirror,
                        const QString& align = "bottom");

} // namespace kk::assetgen
