/*
 * Renders each sheet recipe and writes it to figuren as a GIF, then renders it afresh for each
 * entry of kDensities and writes that on a white ground. The sheets are handed out by parallelFor,
 * so jobs share nothing they change but the atomic counter.
 */
#include "SheetStage.h"

#include "Densities.h"
#include "Error.h"
#include "Gif.h"
#include "Objects.h"
#include "Parallel.h"
#include "PictureStage.h"
#include "Recipes.h"

#include <QDir>
#include <QPainter>
#include <atomic>
#include <cstdio>

namespace kk::assetgen {

namespace {

// On white, as the GIF is: the sheet pictures are paper.
QImage onPaper(const QImage& source) {
    // RGB32 has no alpha, so transparent parts of the source must land on the white fill.
    QImage image(source.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.drawImage(0, 0, source);
    return image;
}

} // namespace

void generateSheets(const Studio& studio, const QString& outDir) {
    const QString dir = outDir + "/figuren";
    QDir().mkpath(dir);
    const auto& sheets = studio.recipes.sheets;
    std::atomic<int> done{0};
    parallelFor(sheets.size(), [&](std::size_t i) {
        const PictureRecipe& sheet = sheets[i];
        const QImage image = renderRecipe(sheet, studio);
        // Only the GIF writer's error needs the recipe's name added here; writeDense is given it
        // as an argument.
        try {
            writeGif(image, dir + "/" + sheet.id);
        } catch (const Error& e) {
            throw Error(sheet.where() + ": " + e.message());
        }
        for (const int density : kDensities)
            writeDense(onPaper(renderRecipe(sheet, studio, density)),
                       densityFileName(dir + "/" + sheet.id, density), sheet.where());
        ++done;
    });
    std::fprintf(stderr, "assetgen: sheets %d/%zu\n", done.load(), sheets.size());
}

} // namespace kk::assetgen
