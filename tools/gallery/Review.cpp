/*
 * Lays the pictures of each screen beside their descriptions, for checking by eye.
 * writeReviewSheets groups the picture uses by form, collect turns each picture into entries of
 * crops that share a text, and sheetFor paints the entries of one form as rows. The pictures come
 * from the program's own resources, while the texts and places come from the recipes in the source
 * tree, so both should stem from the same state of the tree.
 */
#include "Review.h"

#include "assetgen/Error.h"
#include "assetgen/Layouts.h"
#include "assetgen/Objects.h"
#include "assetgen/Placement.h"
#include "assetgen/Recipes.h"
#include "assetgen/Svg.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QJsonObject>
#include <QPainter>
#include <QTransform>
#include <cstdio>
#include <map>
#include <vector>

namespace kk::gallery {

namespace {

using namespace kk::assetgen;

struct Crop {
    QImage image;  // the picture as the game shows it, cut to the thing
    QString label; // where it comes from: "imgKLEUR(3) frmOPGAVE0017/imgKLEUR_03"
};

// One row of the sheet: a description and every crop that it must fit. Within a form no two
// entries have the same text, because collect looks for an existing one first.
struct Entry {
    QString shows;
    std::vector<Crop> crops;
};

// Gives a null image when the program holds no picture of that id; collect then skips it.
QImage builtIn(const QString& id) {
    return QImage(QString(":/pictures/%1.png").arg(id));
}

// The described things of one picture, as crops of the picture itself.
void collect(const PictureRecipe& recipe, const QString& control, const Studio& studio,
             std::vector<Entry>& entries) {
    const QImage image = builtIn(recipe.id);
    if (image.isNull()) return;
    // Finds the entry of a text or adds it at the end. The reference is good only until the next
    // entry is added, as the vector may move, so it is used at once and not kept.
    const auto entryFor = [&entries](const QString& shows) -> Entry& {
        for (Entry& e : entries)
            if (e.shows == shows) return e;
        entries.push_back({shows, {}});
        return entries.back();
    };
    const QString shows = recipe.shows;
    if (!shows.isEmpty()) entryFor(shows).crops.push_back({image, control + "  " + recipe.id});
    // Objects of a scene: the union of the places of the objects that share a text.
    std::map<QString, QRectF> places;
    // The map sorts by text; this list remembers the order in which the recipe first names each
    // one.
    std::vector<QString> order;
    for (qsizetype i = 0; i < recipe.objects.size(); ++i) {
        const QJsonObject o = recipe.objects[i].toObject();
        const QString text = o.value("shows").toString();
        if (text.isEmpty()) continue;
        const PlaceContext ctx{studio.layouts, QSizeF(recipe.size), recipe.where()};
        QRectF r = resolveRect(o.value("rect"), ctx);
        // Turns the rectangle about its own centre and takes the upright box around the result:
        // 100 x 20 turned by 90 degrees becomes 20 x 100 on the same centre.
        if (o.contains("rotate"))
            r = QTransform()
                    .translate(r.center().x(), r.center().y())
                    .rotate(o.value("rotate").toDouble())
                    .translate(-r.center().x(), -r.center().y())
                    .mapRect(r);
        if (!places.count(text)) order.push_back(text);
        // The first place of a text stands as it is; later ones widen it, so two objects far apart
        // give one crop with all that lies between them.
        places[text] = places[text].isNull() ? r : places[text].united(r);
    }
    for (const QString& text : order) {
        // Three pixels of margin, cut off at the picture's edge.
        const QRect r = places[text].toAlignedRect().adjusted(-3, -3, 3, 3).intersected(image.rect());
        entryFor(text).crops.push_back({image.copy(r), control + "  in " + recipe.id});
    }
}

// Works in two passes: the first measures every row to find the size of the sheet, the second
// paints. Both must work out crop sizes and steps in the same way, or the rows will not fit.
QImage sheetFor(const QString& form, const std::vector<Entry>& entries) {
    const int cropHeight = 150, textWidth = 420, pad = 10;
    std::vector<int> rowHeights;
    int width = 0, height = 40;
    for (const Entry& e : entries) {
        int w = pad, h = 0;
        for (const Crop& c : e.crops) {
            // Fits the crop into 260 x 150 but enlarges it at most twice: 100 x 50 would fit as
            // 260 x 130 and is held to 200 x 100.
            const QSize s = c.image.size()
                                .scaled(QSize(260, cropHeight), Qt::KeepAspectRatio)
                                .boundedTo(c.image.size() * 2);
            // A narrow crop still takes 150 pixels, which leaves room for its label.
            w += std::max(s.width(), 150) + pad;
            h = std::max(h, s.height());
        }
        width = std::max(width, w + textWidth);
        // The crop plus 34 pixels for the label below it, and at least 70. With a crop 150 high
        // the row is 184 and the coloured cell 162.
        rowHeights.push_back(std::max(h + 34, 70));
        height += rowHeights.back() + pad;
    }
    QImage sheet(std::max(width, 600), height, QImage::Format_RGB32);
    sheet.fill(QColor(0xF2, 0xF0, 0xE8));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont title("DejaVu Sans", 14, QFont::Bold);
    QFont body("DejaVu Sans", 11);
    QFont small("DejaVu Sans", 7);
    p.setFont(title);
    p.drawText(QRect(pad, 8, sheet.width(), 28), Qt::AlignLeft, form);
    int y = 40;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        int x = pad;
        for (const Crop& c : e.crops) {
            const QSize s = c.image.size()
                                .scaled(QSize(260, cropHeight), Qt::KeepAspectRatio)
                                .boundedTo(c.image.size() * 2);
            const QRect cell(x, y, std::max(s.width(), 150), rowHeights[i] - 22);
            p.fillRect(cell, QColor(0xD8, 0xE4, 0xEE)); // a pale blue behind see-through pixels
            p.drawImage(QRect(cell.left(), cell.top(), s.width(), s.height()), c.image);
            p.setFont(small);
            p.setPen(QColor(0x55, 0x55, 0x55));
            p.drawText(QRect(cell.left(), cell.bottom() + 2, cell.width() + pad, 20),
                       Qt::AlignLeft | Qt::TextWordWrap, c.label);
            x += cell.width() + pad;
        }
        p.setFont(body);
        p.setPen(Qt::black);
        // The description starts after the row's last crop. Even in the widest row it has 400
        // pixels: the 420 reserved less two pads.
        p.drawText(QRect(x + pad, y, sheet.width() - x - 2 * pad, rowHeights[i]),
                   Qt::AlignLeft | Qt::TextWordWrap, e.shows);
        p.setPen(QColor(0xBB, 0xBB, 0xBB));
        p.drawLine(pad, y + rowHeights[i] + pad / 2, sheet.width() - pad, y + rowHeights[i] + pad / 2);
        y += rowHeights[i] + pad;
    }
    return sheet;
}

} // namespace

// Returns how many sheets were saved. An Error is printed and gives 0, even if some sheets had
// already been written.
int writeReviewSheets(const QString& source, const QString& outDir, const QStringList& screens) {
    try {
        const Layouts layouts = Layouts::load(source + "/src");
        const RecipeBook recipes = RecipeBook::load(source + "/assets");
        const OpenMoji openMoji(source + "/assets/node_modules/openmoji");
        const Studio studio{layouts, openMoji, recipes};
        // Pictures by the form that shows them, each once per form, in layout order.
        std::map<QString, std::vector<std::pair<QString, QString>>> byForm; // form -> (control, id)
        for (const PictureUse& use : layouts.pictureUses()) {
            // The part before the first dot is the form, the rest is the control: "A.B(3)" gives A
            // and B(3).
            const QString form = use.usedBy.section('.', 0, 0);
            auto& list = byForm[form];
            // A picture used by several controls of a form is listed once, under the first of
            // them.
            bool seen = false;
            for (const auto& [c, id] : list)
                seen = seen || id == use.picture;
            if (!seen) list.emplace_back(use.usedBy.section('.', 1), use.picture);
        }
        QDir().mkpath(outDir);
        int written = 0;
        for (const auto& [form, pictures] : byForm) {
            // An empty list of screens means all of them.
            if (!screens.isEmpty() && !screens.contains(form)) continue;
            std::vector<Entry> entries;
            for (const auto& [control, id] : pictures)
                if (const PictureRecipe* r = recipes.find(id)) collect(*r, control, studio, entries);
            // A form whose pictures have no descriptions gets no sheet.
            if (entries.empty()) continue;
            const QString file = QString("%1/review_%2.png").arg(outDir, form);
            if (sheetFor(form, entries).save(file)) ++written;
            std::printf("gallery: %s (%zu things)\n", qPrintable(file), entries.size());
        }
        return written;
    } catch (const Error& e) {
        std::fprintf(stderr, "gallery: %s\n", e.what());
        return 0;
    }
}

} // namespace kk::gallery
