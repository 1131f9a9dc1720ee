#pragma once
// The layout pictures: every recipe rendered to <out>/gen/pictures/<id>.png, and the resource
// list <out>/gen/pictures.qrc that builds them into the program as ":/pictures/<id>.png".

#include <QImage>
#include <QString>

namespace kk::assetgen {

struct Studio;

// Fails (Error) when a layout uses a picture that no recipe defines, when a picture shown by a
// transparent picture control has no transparent top-left pixel, or when a recipe cannot be drawn.
void generatePictures(const Studio& studio, const QString& outDir);

// A picture at a higher density (see Densities.h), as a PNG at `path`; `where` names the recipe
// for the message when it cannot be written.
void writeDense(const QImage& image, const QString& path, const QString& where);
// Qt's PNG quality for them (higher is faster and larger).
inline constexpr int kDenseQuality = 70;

// The list of resources only (also written when there is nothing to draw).
void writeQrc(const QStringList& ids, const QString& outDir);

} // namespace kk::assetgen
