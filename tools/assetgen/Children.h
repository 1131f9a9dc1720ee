#pragma once
// The twins Selinde (girl: auburn pigtails, pink dress) and Korvan (boy: brown hair, blue shirt,
// green shorts), drawn from the front in a few poses.

#include <QPainter>
#include <QRectF>
#include <QString>
#include <optional>

namespace kk::assetgen {

struct ChildLook {
    QString who = "girl";    // girl, boy
    QString pose = "stand";  // stand, wave, waveBoth, run, balance, hold
    bool facingLeft = false; // run/hold: the side the child runs to or holds out its hand
    // hold: the point (picture pixels) where the outstretched hand must be, so that it grips a
    // stick placed from the layout; the child keeps its feet on the target's bottom and moves
    // sideways and raises its arm to reach it.
    std::optional<QPointF> handAt;
};

void drawChild(QPainter& p, const QRectF& target, const ChildLook& look, const QString& align = "bottom");

} // namespace kk::assetgen
