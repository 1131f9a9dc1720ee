#pragma once
// All sounds: <out>/geluiden/<file> for every entry of assets/sounds/*.json.

#include <QString>

namespace kk::assetgen {

void generateSounds(const QString& assetsDir, const QString& outDir);

} // namespace kk::assetgen
