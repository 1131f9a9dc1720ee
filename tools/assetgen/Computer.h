#pragma once
// The sheet pictogram: a smiling yellow little computer wearing a top hat in the sheet's colour.

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace kk::assetgen {

void drawComputer(QPainter& p, const QRectF& target, const QColor& hat);

} // namespace kk::assetgen
