#pragma once
// The twins Selinde (girl: auburn pigtails, pink dress) and Korvan (boy: brown hair, blue shirt,
// green shorts), drawn from the front in a few poses.

#include <QPainter>
#include <QRectF>
#include <QString>

namespace kk::assetgen {

struct ChildLook {
    QString who = "girl";    // girl, boy
    QString pose = "stand";  // stand, wave, waveBoth, run, balance, hold
    bool facingLeft = false; // run/hold: the side the child runs to or holds out its hand
};

void drawChild(QPainter& p, const QRectF& target, const ChildLook& look, const QString& align = "bottom");

} // namespace kk::assetgen
