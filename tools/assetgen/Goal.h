#pragma once
// A football goal seen from the front and a little from above: white posts and crossbar, a net
// stretched back to the ground behind them. It fills its place, so that it lies exactly under the
// hit area it is placed from.

#include <QPainter>
#include <QRectF>

namespace kk::assetgen {

void drawGoal(QPainter& p, const QRectF& target);

} // namespace kk::assetgen
