/*
 * Draws the computer pictogram from bottom to top in a 70 x 114 design space fitted into the
 * target. Each part overlaps the one before it, so the order of drawing hides the joints. The hat
 * is drawn last, in a tilted coordinate system of its own, and is the one part that depends on the
 * colour passed in.
 */
#include "Computer.h"

#include "Painting.h"

#include <QLinearGradient>

namespace kk::assetgen {

void drawComputer(QPainter& p, const QRectF& target, const QColor& hat) {
    // Designed at twice the pictogram's 35 x 57 pixels.
    const QRectF design(0, 0, 70, 114);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(fitTransform(design, target, false, "center"), true);
    const double line = 2.6;
    const QColor yellow(0xFF, 0xD8, 0x3D);

    // Foot and neck of the screen.
    QPainterPath foot;
    foot.addRoundedRect(QRectF(14, 102, 42, 10), 4, 4);
    fillAndOutline(p, foot, yellow.darker(112), line);
    // Reaches one unit into the foot below and two into the cabinet, which is drawn over it, so no
    // gap shows at either joint.
    QPainterPath neck;
    neck.addRect(QRectF(29, 92, 12, 11));
    fillAndOutline(p, neck, yellow.darker(106), line);

    // The cabinet with its rounded screen.
    QPainterPath cabinet;
    cabinet.addRoundedRect(QRectF(4, 44, 62, 50), 10, 10);
    QLinearGradient g(0, 44, 0, 94);
    g.setColorAt(0, yellow.lighter(110));
    g.setColorAt(1, yellow.darker(108));
    fillAndOutline(p, cabinet, g, line);
    QPainterPath screen;
    screen.addRoundedRect(QRectF(11, 50, 48, 34), 7, 7);
    QLinearGradient s(0, 50, 0, 84);
    s.setColorAt(0, QColor(0xEE, 0xFA, 0xFF));
    s.setColorAt(1, QColor(0xC4, 0xE8, 0xFA));
    fillAndOutline(p, screen, s, 2.0);
    // A small power light.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4C, 0xC3, 0x5A));
    p.drawEllipse(QPointF(56, 89), 2, 2);

    // The smiling face on the screen.
    p.setBrush(kInk);
    p.drawEllipse(QPointF(26, 63), 3.2, 4);
    p.drawEllipse(QPointF(44, 63), 3.2, 4);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(27, 61.6), 1.1, 1.1);
    p.drawEllipse(QPointF(45, 61.6), 1.1, 1.1);
    p.setBrush(QColor(255, 140, 150, 110));
    p.drawEllipse(QPointF(19, 71), 4, 2.6);
    p.drawEllipse(QPointF(51, 71), 4, 2.6);
    QPainterPath smile(QPointF(24, 71));
    smile.quadTo(QPointF(35, 81), QPointF(46, 71));
    p.setPen(inkPen(2.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smile);

    // The top hat, tilted a little for cheer.
    p.save();
    // Puts the origin at the middle of the cabinet's top edge, so the hat turns about the point it
    // sits on. Its highest corner still stays about two units below the top of the design box.
    p.translate(35, 44);
    p.rotate(-6);
    // Keeps the band visible on any hat: a white one (lightness 255) gets the blue band, a mid
    // yellow such as the cabinet's (158) the cream one.
    const QColor band = hat.lightness() > 200 ? QColor(0x2E, 0x86, 0xDE) : QColor(0xFF, 0xF4, 0xD6);
    QPainterPath crown;
    crown.addRoundedRect(QRectF(-17, -40, 34, 37), 3, 3);
    // Runs from side to side, unlike the cabinet's, so the crown looks round.
    QLinearGradient hg(-17, 0, 17, 0);
    hg.setColorAt(0, hat.lighter(115));
    hg.setColorAt(1, hat.darker(112));
    fillAndOutline(p, crown, hg, line);
    QPainterPath hatBand;
    hatBand.addRect(QRectF(-17, -13, 34, 7));
    fillAndOutline(p, hatBand, band, 1.8);
    QPainterPath brim;
    // Centred on the crown's lower edge and drawn after it, so it covers that edge.
    brim.addEllipse(QPointF(0, -3), 27, 5.5);
    fillAndOutline(p, brim, hat.darker(105), line);
    p.restore();
    p.restore();
}

} // namespace kk::assetgen
