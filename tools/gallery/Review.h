#pragma once
// The review sheet: for every screen, each described thing of its pictures (a whole picture, or
// the objects of a scene that share one "shows" text) cropped from the picture the game shows,
// beside the words that say what it must show. One PNG per screen.

#include <QString>
#include <QStringList>

namespace kk::gallery {

// `source` is the source tree (assets/ and src/ below it). Returns the number of sheets written.
int writeReviewSheets(const QString& source, const QString& outDir, const QStringList& screens);

} // namespace kk::gallery
