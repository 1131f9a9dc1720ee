#include "Goal.h"

#include "Painting.h"

namespace kk::assetgen {

void drawGoal(QPainter& p, const QRectF& r) {
    const SavedState saved(p);
    p.setRenderHint(QPainter::Antialiasing);
    const double post = std::max(3.0, r.width() * 0.035);
    // The frame: the posts stand on the bottom of the place, the crossbar along its top.
    const QRectF frame = r.adjusted(post / 2, post / 2, -post / 2, 0);
    // Where the net meets the ground behind the goal: a little higher and narrower.
    const double depth = frame.height() * 0.28;
    const QRectF back = frame.adjusted(frame.width() * 0.07, depth, -frame.width() * 0.07, -depth * 0.35);

    // Net: a light shade behind, then the mesh, in lines that run from the frame to the back.
    QPainterPath shade;
    shade.addRect(frame);
    p.fillPath(shade, QColor(255, 255, 255, 70));
    p.setPen(QPen(QColor(0xF4, 0xF4, 0xF4, 230), std::max(1.0, post * 0.28)));
    const int across = 14;
    for (int i = 0; i <= across; ++i) {
        const double t = i / static_cast<double>(across);
        p.drawLine(QPointF(frame.left() + t * frame.width(), frame.top()),
                   QPointF(back.left() + t * back.width(), back.bottom()));
    }
    const int down = 7;
    for (int i = 0; i <= down; ++i) {
        const double t = i / static_cast<double>(down);
        const QPointF a(frame.left() + (back.left() - frame.left()) * t,
                        frame.top() + (back.bottom() - frame.top()) * t);
        const QPointF b(frame.right() + (back.right() - frame.right()) * t, a.y());
        p.drawLine(a, b);
    }
    // The sides of the net, from the posts to the back corners.
    p.drawLine(frame.bottomLeft(), back.bottomLeft());
    p.drawLine(frame.bottomRight(), back.bottomRight());

    // Posts and crossbar in front, white with the house outline.
    QPainterPath bars;
    bars.addRect(QRectF(r.left(), r.top(), post, r.height()));
    bars.addRect(QRectF(r.right() - post, r.top(), post, r.height()));
    bars.addRect(QRectF(r.left(), r.top(), r.width(), post));
    bars.setFillRule(Qt::WindingFill);
    fillAndOutline(p, bars.simplified(), QColor(0xFF, 0xFF, 0xFF), std::max(1.0, post * 0.3));
}

} // namespace kk::assetgen
