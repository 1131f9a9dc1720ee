#pragma once
// Where an object of a recipe goes, in the picture's pixels. A place is either literal,
//   "rect": [x, y, w, h]
// or taken from a layout, so that the object stays under its hit area when the layout changes:
//   "rect": { "under": "frmOPGAVE0004.lblANTWOORD(0)", "relativeTo": "frmOPGAVE0004.Image1",
//             "adjust": [dx1, dy1, dx2, dy2], "split": [i, n], "clip": true }
// "under" is the control whose rectangle is meant, "relativeTo" the control that shows the picture
// (its top-left is the picture's pixel 0, 0); "adjust" moves the edges (pixels, like
// QRect::adjusted), "split" takes slice i of n equal slices side by side, "clip" (default true)
// keeps the result inside the picture.

#include <QJsonValue>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace kk::assetgen {

class Layouts;

struct PlaceContext {
    const Layouts& layouts;
    QSizeF pictureSize;
    QString where; // for messages: "recipe 'x', object 3 (dog)"
};

QRectF resolveRect(const QJsonValue& entry, const PlaceContext& ctx);
QPointF resolvePoint(const QJsonValue& entry, const PlaceContext& ctx);

} // namespace kk::assetgen
