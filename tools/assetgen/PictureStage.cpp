#include "PictureStage.h"

#include "Densities.h"
#include "Error.h"
#include "Layouts.h"
#include "Objects.h"
#include "Parallel.h"
#include "Recipes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <atomic>
#include <cstdio>
#include <map>
#include <set>

namespace kk::assetgen {

namespace {

// The button-face colour that the transparent picture control renders see-through pixels in.
// A drawing pixel of exactly that colour would turn see-through too: nudge it by one step.
constexpr QRgb kButtonFace = 0xFFECE9D8;

void keepOffButtonFace(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == kButtonFace) line[x] = 0xFFEDE9D8;
    }
}

} // namespace

void writeDense(const QImage& image, const QString& path, const QString& where) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A light compression: these are many and large, and the game decodes them while the child
    // waits for a screen, where zlib's default level buys little.
    if (!image.save(path, "PNG", kDenseQuality)) throw Error(QString("%1: cannot write %2").arg(where, path));
}

void writeQrc(const QStringList& ids, const QString& outDir) {
    QDir().mkpath(outDir + "/gen/pictures");
    QString text = "<RCC>\n  <qresource prefix=\"/pictures\">\n";
    for (const QString& id : ids)
        text += QString("    <file alias=\"%1.png\">pictures/%1.png</file>\n").arg(id.toHtmlEscaped());
    text += "  </qresource>\n</RCC>\n";
    const QString path = outDir + "/gen/pictures.qrc";
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == text.toUtf8()) return;
    existing.close();
    QSaveFile qrc(path);
    if (!qrc.open(QIODevice::WriteOnly)) throw Error(QString("cannot write %1").arg(path));
    qrc.write(text.toUtf8());
    if (!qrc.commit()) throw Error(QString("cannot write %1").arg(path));
}

void generatePictures(const Studio& studio, const QString& outDir) {
    std::set<QString> transparentUses;
    std::map<QString, QString> tpcUser;
    for (const PictureUse& use : studio.layouts.pictureUses()) {
        const PictureRecipe* recipe = studio.recipes.find(use.picture);
        if (!recipe)
            throw Error(QString("no recipe for picture '%1' (used by %2)").arg(use.picture, use.usedBy));
        if (recipe->helper)
            throw Error(QString("%1: a helper picture, drawn only inside others, yet used by %2")
                            .arg(recipe->where(), use.usedBy));
        if (studio.layouts.control(use.usedBy).kind == "transpicture")
            tpcUser.emplace(use.picture, use.usedBy);
    }

    std::vector<const PictureRecipe*> recipes;
    for (const auto& [id, recipe] : studio.recipes.pictures)
        recipes.push_back(&recipe);

    const QString picturesDir = outDir + "/gen/pictures";
    QDir(picturesDir).removeRecursively();
    QDir().mkpath(picturesDir);
    // The higher densities stay files beside the program rather than in its resource: together
    // they hold twenty times the pixels, and the game reads only those its screen needs.
    const QString denseDir = outDir + "/pictures";
    QDir(denseDir).removeRecursively();
    std::atomic<int> done{0};
    parallelFor(recipes.size(), [&](std::size_t i) {
        const PictureRecipe& recipe = *recipes[i];
        QImage image = renderRecipe(recipe, studio);
        if (const auto user = tpcUser.find(recipe.id); user != tpcUser.end()) {
            if (qAlpha(image.pixel(0, 0)) != 0)
                throw Error(
                    QString("%1: shown by the transparent picture control %2, so its top-left pixel must "
                            "be transparent")
                        .arg(recipe.where(), user->second));
            keepOffButtonFace(image);
        }
        const QString path = picturesDir + "/" + recipe.id + ".png";
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!image.save(path, "PNG")) throw Error(QString("%1: cannot write %2").arg(recipe.where(), path));
        for (const int density : kDensities) {
            QImage dense = renderRecipe(recipe, studio, density);
            if (tpcUser.contains(recipe.id)) keepOffButtonFace(dense);
            writeDense(dense, densityFileName(denseDir + "/" + recipe.id + ".png", density), recipe.where());
        }
        ++done;
    });
    QStringList ids;
    for (const PictureRecipe* r : recipes)
        ids << r->id;
    writeQrc(ids, outDir);
    std::fprintf(stderr, "assetgen: pictures %d/%zu\n", done.load(), recipes.size());
}

} // namespace kk::assetgen
