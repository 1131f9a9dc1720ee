#pragma once
// Rendering for the transparent picture control: the off-screen buffer that a source picture is
// drawn into in one of three styles, and the mask rule that decides which of its pixels are
// see-through. Pure functions on images, at natural pixel scale (1 pixel = 15 twips).

#include "platform/Color.h"

#include <QImage>
#include <QPoint>
#include <QSizeF>
#include <vector>

namespace kk::transpicture {

inline constexpr int kNaturalSize = 0;
inline constexpr int kTiled = 1;
inline constexpr int kStretched = 2;

// What a fresh buffer holds: the button-face colour, fully transparent, so that where nothing is
// drawn the rendered image still has a colour to sample and to compare with the mask colour.
inline constexpr QRgb kBufferBackground = 0x00ECE9D8;

// The picture box the source is rendered into: its image, and its own picture, which only a
// natural-size rendering sets and which lies under whatever a later style paints.
struct RenderBuffer {
    QImage image; // Format_ARGB32 (not premultiplied: a transparent pixel keeps its colour)
    QImage ownPicture;
};

// Where the tiles of a tiled rendering start, in twips: rows top to bottom, each row left to
// right, for y = 0, h, 2h, ... while y <= height and x likewise. Both bounds include the end, so a
// tile starting exactly on the right or bottom edge is listed (and shows nothing). A tile without
// width or height would never advance: none is listed.
[[nodiscard]] std::vector<QPoint> tileOrigins(int width, int height, int tileWidth, int tileHeight);

// Renders `source` into the buffer in `style`: natural size (the buffer takes the picture's size),
// tiled or stretched over `surfaceTwips`. Any other style leaves the buffer as it is. The buffer is
// started afresh on every rendering, with its own picture drawn first.
// At a `density` above 1 the buffer is the same rendering with that many pixels to each of its
// own: `source` (and the buffer's own picture) are then the denser copies of the pictures, and
// every size and place is counted in the pictures' own pixels, so that it matches the rendering
// at density 1 exactly, only finer.
void renderPicture(RenderBuffer& buffer, const QImage& source, int style, QSizeF surfaceTwips,
                   int density = 1);

// The colour of a pixel of the rendered image, as the mask colour is compared with it.
[[nodiscard]] inline Color colorOf(QRgb pixel) {
    return rgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

// The mask rule. A pixel of the mask colour is see-through. Our pictures carry real alpha
// (anti-aliased edges) where the classic mask had only colour, so the rule reads: see-through
// when fully transparent, or opaque with exactly the mask colour. Sampling the rendered image's
// top-left pixel of a picture with a transparent corner gives the buffer's background, and
// then every transparent pixel and every opaque pixel of that colour lets the screen through.
[[nodiscard]] inline bool seeThrough(QRgb pixel, Color maskColor) {
    const int alpha = qAlpha(pixel);
    return alpha == 0 || (alpha == 255 && colorOf(pixel) == maskColor);
}

// The picture as it is shown: its see-through pixels under `mask` cleared, and everything outside
// the mask picture cleared too (premultiplied, ready to draw).
[[nodiscard]] QImage maskedImage(const QImage& picture, const QImage& mask, Color maskColor);

} // namespace kk::transpicture
