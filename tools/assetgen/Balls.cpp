/*
 * Paints one beach ball as the largest circle that fits in the target rectangle. A clip to the
 * circle trims the panels, which are drawn too long on purpose. Shading, cap, shine and rim follow
 * in that order, each over what is already there, and nearly all measures are fractions of the
 * radius.
 */
#include "Balls.h"

#include "Painting.h"

#include <QRadialGradient>
#include <QtMath>

namespace kk::assetgen {

void drawBeachBall(QPainter& p, const QRectF& target, const std::vector<QColor>& panels, const QColor& centre,
                   int panelCount) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The 1.5 taken off leaves room for the outer half of the rim line, which is at most 3 wide,
    // so the ball stays within the target.
    const double r = std::min(target.width(), target.height()) / 2 - 1.5;
    const QPointF c = target.center();
    const double line = std::clamp(r / 22.0, 1.2, 3.0);
    QPainterPath ball;
    ball.addEllipse(c, r, r);
    // The cap sits a little above and left of the middle: the ball is seen slightly from above.
    const QPointF capCentre = c + QPointF(-r * 0.12, -r * 0.16);
    const double capR = r * 0.24;

    p.setClipPath(ball);
    const int n = std::max(1, panelCount);
    for (int i = 0; i < n; ++i) {
        const double a0 = 2 * M_PI * i / n - M_PI / 2;
        const double a1 = 2 * M_PI * (i + 1) / n - M_PI / 2;
        // Panel edges curve as they run from the cap to the rim, as on a sphere.
        auto edge = [&](double a, QPainterPath& path, bool outward) {
            const QPointF inner = capCentre + QPointF(std::cos(a), std::sin(a)) * capR * 0.5;
            // The edge ends beyond the rim because the panel joins its two outer ends with a
            // straight line. With six panels the middle of that line lies 1.3 * cos 30 = 1.13
            // radii out, so the clip hides it; five panels is the fewest for which this holds.
            const QPointF outer = c + QPointF(std::cos(a + 0.35), std::sin(a + 0.35)) * r * 1.3;
            const QPointF bend = capCentre + QPointF(std::cos(a + 0.05), std::sin(a + 0.05)) * r * 0.85;
            if (outward) {
                path.lineTo(inner);
                path.quadTo(bend, outer);
            } else {
                path.lineTo(outer);
                path.quadTo(bend, inner);
            }
        };
        QPainterPath panel(capCentre);
        edge(a0, panel, true);
        edge(a1, panel, false);
        panel.closeSubpath();
        p.setPen(Qt::NoPen);
        // Six panels with four colours take 0, 1, 2, 3, 0, 1; the list must hold at least one
        // colour for the modulo.
        p.setBrush(panels[static_cast<std::size_t>(i) % panels.size()]);
        p.drawPath(panel);
        p.setPen(QPen(kInk, line * 0.7));
        p.setBrush(Qt::NoBrush);
        QPainterPath seam(capCentre);
        // Only the first edge is inked, since the second edge is the first one of the next panel.
        edge(a0, seam, true);
        p.drawPath(seam);
    }
    // Roundness: darker towards the lower right, a soft shine at the upper left.
    QRadialGradient shade(c + QPointF(-r * 0.35, -r * 0.4), r * 1.6);
    shade.setColorAt(0, QColor(255, 255, 255, 0));
    shade.setColorAt(0.6, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawPath(ball);
    QPainterPath cap;
    cap.addEllipse(capCentre, capR, capR * 0.9);
    // The rim line lies half outside the ball, so the clip must be off before it is drawn.
    p.setClipping(false);
    fillAndOutline(p, cap, centre, line * 0.8);
    QRadialGradient shine(c + QPointF(-r * 0.45, -r * 0.5), r * 0.35);
    shine.setColorAt(0, QColor(255, 255, 255, 110));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(c + QPointF(-r * 0.45, -r * 0.5), r * 0.35, r * 0.3);
    p.setPen(inkPen(line));
    p.setBrush(Qt::NoBrush);
    p.drawPath(ball);
    p.restore();
}

} // namespace kk::assetgen
