/*
 * Reads the JSON files below <assets>/pictures into one book: pictures keyed by id, sheet pictures
 * in a list. load gathers and sorts the paths, and parseRecipe turns each JSON object into a
 * recipe or throws when its name or size will not do. find serves load's own duplicate check as
 * well as later lookups.
 */
#include "Recipes.h"

#include "Error.h"
#include "Json.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonObject>
#include <algorithm>

namespace kk::assetgen {

QString PictureRecipe::where() const {
    return QString("recipe '%1' (%2)").arg(id, file);
}

namespace {

PictureRecipe parseRecipe(const QJsonObject& o, const QString& idKey, const QString& file,
                          const QString& base) {
    PictureRecipe r;
    r.id = o.value(idKey).toString();
    // Set before the first check, because the error texts quote it. The path is relative to the
    // folder that holds the assets, so it reads like "assets/pictures/x.json".
    r.file = QDir(base).relativeFilePath(file);
    if (r.id.isEmpty()) throw Error(QString("%1: a picture without \"%2\"").arg(r.file, idKey));
    const QJsonArray size = o.value("size").toArray();
    if (size.size() != 2 || size[0].toInt() <= 0 || size[1].toInt() <= 0)
        throw Error(r.where() + ": \"size\" must be [width, height] in pixels");
    r.size = QSize(size[0].toInt(), size[1].toInt());
    r.background = o.value("background");
    if (r.background.isUndefined()) r.background = QString("transparent");
    r.objects = o.value("objects").toArray();
    r.helper = o.value("helper").toBool(false);
    r.shows = o.value("shows").toString();
    // One hit area may be a plain string, several an array. toArray() of a string is empty, so
    // only one of the two branches adds anything.
    const QJsonValue hit = o.value("hit");
    if (hit.isString()) r.hits << hit.toString();
    for (const QJsonValue h : hit.toArray())
        r.hits << h.toString();
    return r;
}

} // namespace

RecipeBook RecipeBook::load(const QString& assetsDir) {
    RecipeBook book;
    QStringList paths;
    QDirIterator it(assetsDir + "/pictures", {"*.json"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << it.next();
    // The directory iterator promises no order. Sorting keeps the sheets in the same order on
    // every run, and decides which of two equal ids is reported as the earlier one.
    std::sort(paths.begin(), paths.end());
    const QString base = QFileInfo(assetsDir).absolutePath();
    for (const QString& path : paths) {
        const QJsonObject root = readJsonFile(path).object();
        for (const QJsonValue v : root.value("pictures").toArray()) {
            PictureRecipe r = parseRecipe(v.toObject(), "id", path, base);
            if (const PictureRecipe* other = book.find(r.id))
                throw Error(QString("%1: picture '%2' is also defined in %3").arg(r.file, r.id, other->file));
            book.pictures.emplace(r.id, r);
        }
        for (const QJsonValue v : root.value("sheets").toArray()) {
            PictureRecipe r = parseRecipe(v.toObject(), "file", path, base);
            if (!r.id.endsWith(".gif")) throw Error(r.where() + ": a sheet picture's file ends in .gif");
            book.sheets.push_back(r);
        }
    }
    return book;
}

const PictureRecipe* RecipeBook::find(const QString& id) const {
    const auto it = pictures.find(id);
    return it == pictures.end() ? nullptr : &it->second;
}

} // namespace kk::assetgen
