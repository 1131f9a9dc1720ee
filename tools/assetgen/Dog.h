#pragma once
// Tobbel, the mascot: a white dog with a soft brown ear and back patch, a black nose and a green
// collar with a golden tag. One look everywhere; only the pose changes.

#include <QPainter>
#include <QRectF>
#include <QString>

namespace kk::assetgen {

struct DogLook {
    QString pose = "stand"; // stand, run, sniff, lie, sign
    bool facingLeft = false;
    QString carry;      // "", "bone", "thickBone"
    bool pawUp = false; // lie: the near front paw raised (waving)
    QString signText = "klaar";
};

// Draws the dog fitted into target (keeping its proportions, standing on the target's bottom).
void drawDog(QPainter& p, const QRectF& target, const DogLook& look, const QString& align = "bottom");

// A dog bone lying along the line from `a` to `b`, `thickness` its shaft's width.
void drawBone(QPainter& p, QPointF a, QPointF b, double thickness, double lineWidth, bool bitten = false);

} // namespace kk::assetgen
