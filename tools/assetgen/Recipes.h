#pragma once
// The picture recipes of assets/pictures/*.json (see assets/README.md): per picture its id, its
// size in pixels, its background and the objects it shows, in drawing order.

#include <QJsonArray>
#include <QJsonValue>
#include <QSize>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace kk::assetgen {

struct PictureRecipe {
    QString id; // "shared/klaar"; for a sheet picture its file name, "04R.gif"
    QSize size;
    QJsonValue background; // "transparent", "#RRGGBB" or {"gradient": [top, bottom]}
    QJsonArray objects;
    QString file;        // the recipe file, for messages
    bool helper = false; // drawn only inside other pictures, not written out
    QString shows;       // what the whole picture shows, in words (for the review sheet)
    QStringList hits;    // the hit areas laid over the thing it shows: "frmOPGAVE0014x.lblMASK(2)"

    [[nodiscard]] QString where() const;
};

struct RecipeBook {
    std::map<QString, PictureRecipe> pictures; // by id, sorted
    std::vector<PictureRecipe> sheets;         // figuren/*.gif

    static RecipeBook load(const QString& assetsDir);
    [[nodiscard]] const PictureRecipe* find(const QString& id) const;
};

} // namespace kk::assetgen
