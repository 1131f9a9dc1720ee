#pragma once
// Beach balls made of coloured panels round a centre cap. The panel colours repeat round the
// ball; a ball of "one colour" gives all panels and the cap the same colour.

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <vector>

namespace kk::assetgen {

void drawBeachBall(QPainter& p, const QRectF& target, const std::vector<QColor>& panels, const QColor& centre,
                   int panelCount);

} // namespace kk::assetgen
