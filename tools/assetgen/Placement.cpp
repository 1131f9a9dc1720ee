/*
 * Turns the JSON place of an object into a rectangle or point in picture pixels. resolveRect picks
 * a base rectangle, then applies split, clip and adjust in that fixed order; resolvePoint reads a
 * literal pair or picks an anchor on a rectangle from resolveRect. Bad input throws an Error that
 * starts with the context's text.
 */
#include "Placement.h"

#include "Error.h"
#include "Layouts.h"

#include <QJsonArray>
#include <QJsonObject>

namespace kk::assetgen {

namespace {

// Layout rectangles are divided by this: a control at 3000 whose relativeTo control starts at 600
// lands at (3000 - 600) / 15 = 160 pixels.
constexpr double kTwipsPerPixel = 15.0;

QRectF literalRect(const QJsonArray& a, const PlaceContext& ctx) {
    if (a.size() != 4) throw Error(ctx.where + ": a rectangle is [x, y, w, h]");
    return {a[0].toDouble(), a[1].toDouble(), a[2].toDouble(), a[3].toDouble()};
}

} // namespace

QRectF resolveRect(const QJsonValue& entry, const PlaceContext& ctx) {
    if (entry.isUndefined() || entry.isNull()) return {QPointF(0, 0), ctx.pictureSize};
    // A bare array is returned as it stands, without the clipping and the empty check below.
    if (entry.isArray()) return literalRect(entry.toArray(), ctx);
    if (!entry.isObject()) throw Error(ctx.where + ": a place is [x, y, w, h] or {\"under\": ...}");
    const QJsonObject o = entry.toObject();
    QRectF r;
    if (o.contains("under")) {
        const QString under = o.value("under").toString();
        const QString relativeTo = o.value("relativeTo").toString();
        QRectF formRect;
        QPointF origin;
        try {
            formRect = QRectF(ctx.layouts.formRect(under));
            if (!relativeTo.isEmpty()) origin = QPointF(ctx.layouts.formRect(relativeTo).topLeft());
        } catch (const Error& e) {
            // Thrown again so that the message also names the object being placed.
            throw Error(ctx.where + ": " + e.message());
        }
        r = QRectF((formRect.topLeft() - origin) / kTwipsPerPixel, formRect.size() / kTwipsPerPixel);
    } else if (o.contains("rect")) {
        r = literalRect(o.value("rect").toArray(), ctx);
    } else {
        // With neither key the base is the whole picture, so "split" or "adjust" can be used
        // alone.
        r = QRectF(QPointF(0, 0), ctx.pictureSize);
    }
    if (o.contains("split")) {
        const QJsonArray s = o.value("split").toArray();
        // An array of the wrong length gets n = 0 and fails the check below. For a width of 90,
        // [1, 3] gives the slice from left + 30, 30 wide.
        const int n = s.size() == 2 ? s[1].toInt() : 0;
        const int i = s.size() == 2 ? s[0].toInt() : -1;
        if (n <= 0 || i < 0 || i >= n) throw Error(ctx.where + ": \"split\" is [i, n] with 0 <= i < n");
        const double w = r.width() / n;
        r = QRectF(r.left() + w * i, r.top(), w, r.height());
    }
    // Clipping comes after the split, so slices keep their share of the full width, and before
    // "adjust", which may therefore move edges past the picture.
    if (o.value("clip").toBool(true)) r = r.intersected(QRectF(QPointF(0, 0), ctx.pictureSize));
    if (o.contains("adjust")) {
        const QJsonArray a = o.value("adjust").toArray();
        if (a.size() != 4) throw Error(ctx.where + ": \"adjust\" is [dx1, dy1, dx2, dy2]");
        r.adjust(a[0].toDouble(), a[1].toDouble(), a[2].toDouble(), a[3].toDouble());
    }
    if (r.width() <= 0 || r.height() <= 0)
        throw Error(ctx.where + ": the place is empty (does the control lie outside the picture?)");
    return r;
}

QPointF resolvePoint(const QJsonValue& entry, const PlaceContext& ctx) {
    if (entry.isArray()) {
        const QJsonArray a = entry.toArray();
        if (a.size() == 2) return {a[0].toDouble(), a[1].toDouble()};
    }
    if (entry.isObject()) {
        // The anchor lies on the final rectangle, after clipping and adjusting; without "point" it
        // is the centre.
        const QRectF r = resolveRect(entry, ctx);
        const QString at = entry.toObject().value("point").toString("center");
        if (at == "center") return r.center();
        if (at == "topLeft") return r.topLeft();
        if (at == "topRight") return r.topRight();
        if (at == "bottomLeft") return r.bottomLeft();
        if (at == "bottomRight") return r.bottomRight();
        if (at == "top") return {r.center().x(), r.top()};
        if (at == "bottom") return {r.center().x(), r.bottom()};
        throw Error(ctx.where + ": unknown point '" + at + "'");
    }
    // Arrays of another length end here too, as does a missing entry, which resolveRect would take
    // as the whole picture.
    throw Error(ctx.where + ": a point is [x, y] or a place with \"point\"");
}

} // namespace kk::assetgen
