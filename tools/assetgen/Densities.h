#pragma once
// The higher densities that every picture is also written at, so that the game can show it sharp
// on a screen that enlarges the design area: the same drawing with 2 and 4 pixels to each of the
// picture's own. A copy is named as the picture with "@<density>x" before the extension and is
// always a PNG: "pictures/shared/tobbel_stand@2x.png", "figuren/02R@4x.png".

#include <QString>
#include <array>

namespace kk::assetgen {

inline constexpr std::array<int, 2> kDensities = {2, 4};

// "figuren/02R.gif", 2 -> "figuren/02R@2x.png"
inline QString densityFileName(const QString& path, int density) {
    const qsizetype slash = path.lastIndexOf('/');
    const qsizetype dot = path.lastIndexOf('.');
    const QString stem = dot > slash ? path.left(dot) : path;
    return QString("%1@%2x.png").arg(stem).arg(density);
}

} // namespace kk::assetgen
