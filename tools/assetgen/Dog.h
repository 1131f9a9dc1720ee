#pragma once
// Tobbel, the mascot: by default a white dog with a soft brown ear and back patch, a black nose and
// a green collar with a golden tag (the finish picture). Screens that show him otherwise give his
// fur and collar colours: a grey dog with a blue collar, a white dog with a pink collar.

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace kk::assetgen {

struct DogLook {
    QString pose = "stand"; // stand, run, sniff, lie, sit, upright (walking on its hind legs),
                            // handstand (on its front paws), sign
    bool facingLeft = false;
    QString carry;      // "", "bone", "thickBone"
    bool pawUp = false; // lie: the near front paw raised (waving)
    QString signText = "klaar";
    QColor fur{0xFF, 0xFF, 0xFF};
    QColor patch{0xD0, 0x96, 0x5E}; // the ear and the patch on the back
    QColor collar{0x2F, 0xA8, 0x4F};
};

// Draws the dog fitted into target (keeping its proportions, standing on the target's bottom).
void drawDog(QPainter& p, const QRectF& target, const DogLook& look, const QString& align = "bottom");

// A dog bone lying along the line from `a` to `b`, `thickness` its shaft's width.
void drawBone(QPainter& p, QPointF a, QPointF b, double thickness, double lineWidth, bool bitten = false);

} // namespace kk::assetgen
