#pragma once
// The sheet pictures that the variant chooser loads at run time: <out>/figuren/<name>.gif.

#include <QString>

namespace kk::assetgen {

struct Studio;

void generateSheets(const Studio& studio, const QString& outDir);

} // namespace kk::assetgen
