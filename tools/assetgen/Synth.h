#pragma once
// The effects and tunes, synthesised from the small recipes in assets/sounds/ (see
// assets/README.md): voices with a wave, a pitch course, an envelope and optional filters, and
// tunes written as notes.

#include <QJsonObject>
#include <QString>
#include <cstdint>
#include <vector>

namespace kk::assetgen {

// `seed` makes the noise of a recipe the same on every run. Throws Error naming `where`.
std::vector<float> synthesize(const QJsonObject& recipe, std::uint32_t seed, const QString& where);

} // namespace kk::assetgen
