#pragma once
// Children playing on the beach, in the twins' drawing style but in any pose: the scene gives
// the elbows, hands, knees and feet as points of the child's own design box (the head's middle
// at 30, 25; shoulders at 21/39, 47; hips at 25/35, 90; a standing child's feet near y 134).

#include <QColor>
#include <QPainter>
#include <QPointF>

namespace kk::assetgen {

struct KidPose {
    // Left and right as the viewer sees them.
    QPointF elbowL{17, 62}, handL{15, 76}, elbowR{43, 62}, handR{45, 76};
    QPointF kneeL{24, 112}, footL{23, 132}, kneeR{36, 112}, footR{37, 132};
};

struct KidLook {
    bool girl = false;
    QColor hair{0x6B, 0x42, 0x26};
    QColor top{0x4A, 0x90, 0xE2};    // the dress of a girl, the shirt of a boy
    QColor shorts{0x5B, 0xAA, 0x5B}; // boys only
    QColor cap;                      // no cap unless valid
    bool dots = false;               // white dots on the dress
    bool surprised = false;          // an open mouth in place of the smile
};

// Draws the child with its head's middle at `head` (picture pixels), `scale` pixels per design
// unit, turned by `degrees` about the head (a handstand is 180).
void drawBeachKid(QPainter& p, QPointF head, double scale, double degrees, const KidLook& look,
                  const KidPose& pose);

// Where a point of the child's design box lands in the picture, for things the child holds.
QPointF kidPoint(QPointF head, double scale, double degrees, QPointF design);

} // namespace kk::assetgen
