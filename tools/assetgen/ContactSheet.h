#pragma once
// One PNG with every generated picture and its id, to look at all the art at once.

#include <QString>

namespace kk::assetgen {

// Reads <outDir>/gen/pictures/**.png and <outDir>/figuren/*.gif; writes sheetPath.
void writeContactSheet(const QString& outDir, const QString& sheetPath);

} // namespace kk::assetgen
