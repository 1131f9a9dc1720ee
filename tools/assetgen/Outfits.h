#pragma once
// The twins in the outfits of the listen-and-click sheet (Selinde in a dotted, striped or plain
// dress; Korvan in short or long trousers, with or without a cap) and Tobbel at table with two
// pieces of cutlery.

#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace kk::assetgen {

struct Outfit {
    QString who = "girl";       // girl (Selinde), boy (Korvan)
    QString dress = "dots";     // girl: dots, stripes, plain
    QString trousers = "short"; // boy: short, long
    bool cap = false;           // boy: a cap on his head
};

// The child standing, seen from the front, fitted into target (feet on its bottom).
void drawDressedChild(QPainter& p, const QRectF& target, const Outfit& outfit);

// Tobbel behind a table with a plate, holding up the two pieces of cutlery (each "fork",
// "spoon" or "knife"): the first on the left of the plate, the second on the right.
void drawDogAtTable(QPainter& p, const QRectF& target, const QStringList& cutlery);

} // namespace kk::assetgen
