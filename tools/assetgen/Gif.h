#pragma once
// Writing GIF files (Qt reads GIF but cannot write it): one frame, a 256-colour palette made by
// giflib's quantiser, no transparency.

#include <QImage>
#include <QString>

namespace kk::assetgen {

// Throws Error when the file cannot be written.
void writeGif(const QImage& image, const QString& path);

} // namespace kk::assetgen
