#pragma once
// The form a picture is written in.

#include <QImage>

namespace kk::assetgen {

// `image` as it is written: a picture without see-through pixels is written without an alpha
// channel, which the game then decodes a quarter faster and need not examine pixel by pixel.
// One with any see-through pixel is left as it is.
QImage withoutUnusedAlpha(const QImage& image);

} // namespace kk::assetgen
