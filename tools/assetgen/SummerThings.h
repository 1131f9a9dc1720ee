#pragma once
// The summer drawings of sheet 11: children in swimwear and Tobbel dressed for the beach (seen
// from the front, so that small differences between look-alikes are easy to spot), tents and
// sailing boats.

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace kk::assetgen {

struct BatherLook {
    QString who = "girl"; // girl, boy
    QColor hair{0xB5, 0x4A, 0x2A};
    bool bow = false;          // a yellow bow in the hair
    QString suit = "twoPiece"; // twoPiece, onePiece, trunks
    QColor suitColor{0xE0, 0x3A, 0x3A};
    bool stripes = false; // light stripes across the suit
};

// A child standing in swimwear, fitted into target (feet on its bottom).
void drawBather(QPainter& p, const QRectF& target, const BatherLook& look);

struct BeachDogLook {
    QColor scarf{0xFF, 0xD8, 0x3A};
    bool sunglasses = false;
    bool mouthOpen = false;
};

// Tobbel sitting, seen from the front, with a scarf round his neck, fitted into target.
void drawBeachDog(QPainter& p, const QRectF& target, const BeachDogLook& look);

// A small ridge tent seen from the side-front; its opening on the left (or the right when
// `openingRight`), fitted into target standing on its bottom.
void drawTent(QPainter& p, const QRectF& target, const QColor& cloth, bool openingRight);

// A sailing boat on a little wave, sailing to the right: hull and sail in the given colours.
void drawSailboat(QPainter& p, const QRectF& target, const QColor& hull, const QColor& sail);

} // namespace kk::assetgen
