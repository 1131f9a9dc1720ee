#include "SheetStage.h"

#include "Error.h"
#include "Gif.h"
#include "Objects.h"
#include "Parallel.h"
#include "Recipes.h"

#include <QDir>
#include <atomic>
#include <cstdio>

namespace kk::assetgen {

void generateSheets(const Studio& studio, const QString& outDir) {
    const QString dir = outDir + "/figuren";
    QDir().mkpath(dir);
    const auto& sheets = studio.recipes.sheets;
    std::atomic<int> done{0};
    parallelFor(sheets.size(), [&](std::size_t i) {
        const PictureRecipe& sheet = sheets[i];
        const QImage image = renderRecipe(sheet, studio);
        try {
            writeGif(image, dir + "/" + sheet.id);
        } catch (const Error& e) {
            throw Error(sheet.where() + ": " + e.message());
        }
        ++done;
    });
    std::fprintf(stderr, "assetgen: sheets %d/%zu\n", done.load(), sheets.size());
}

} // namespace kk::assetgen
