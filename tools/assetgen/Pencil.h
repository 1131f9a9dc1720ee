#pragma once
// A long pencil lying across its place, point to the right: in colour a body striped in the
// colours of the rainbow, uncoloured only its outline (a line drawing on a transparent
// background). Both styles have the same outline, so the coloured one covers the other exactly.

#include <QPainter>
#include <QRectF>

namespace kk::assetgen {

void drawPencil(QPainter& p, const QRectF& target, bool outlineOnly);

} // namespace kk::assetgen
