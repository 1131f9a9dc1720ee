/*
 * Collects the generated pictures, lays them out in rows and paints them with their labels onto
 * one PNG. The layout runs completely before the painting, because the height of the sheet is
 * known only once the last row is placed. Unreadable pictures, an empty collection and a failed
 * save all end in an Error.
 */
#include "ContactSheet.h"

#include "Error.h"

#include <QDir>
#include <QDirIterator>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace kk::assetgen {

void writeContactSheet(const QString& outDir, const QString& sheetPath) {
    struct Item {
        QString label;
        QImage image;
    };
    std::vector<Item> items;
    // Adds the matching files below dir, subdirectories included. The paths are sorted because the
    // iterator promises no order, and the sheet should come out the same each time. A directory
    // without matches adds nothing.
    auto collect = [&](const QString& dir, const QStringList& filters, const QString& prefix) {
        QStringList paths;
        QDirIterator it(dir, filters, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            paths << it.next();
        std::sort(paths.begin(), paths.end());
        for (const QString& p : paths) {
            QImage img(p);
            if (img.isNull()) throw Error(QString("cannot read %1").arg(p));
            QString label = prefix + QDir(dir).relativeFilePath(p);
            if (label.endsWith(".png")) label.chop(4);
            items.push_back({QString("%1  %2x%3").arg(label).arg(img.width()).arg(img.height()), img});
        }
    };
    collect(outDir + "/gen/pictures", {"*.png"}, "");
    collect(outDir + "/figuren", {"*.gif"}, "figuren/");
    if (items.empty())
        throw Error(QString("no pictures in %1/gen/pictures: generate them first").arg(outDir));

    // Shelves of at most 1600 px wide; big pictures are shown at most 360 px wide.
    constexpr int kWidth = 1600, kGap = 14, kLabel = 16, kMaxCell = 360;
    struct Placed {
        // Points into items, so that vector must not grow or move once the layout has begun.
        const Item* item;
        QRect rect;
    };
    std::vector<Placed> placed;
    int x = kGap, y = kGap, shelf = 0;
    for (const Item& item : items) {
        QSize s = item.image.size();
        // Shrinks wide pictures only: 720 x 480 becomes 360 x 240, while smaller ones keep their
        // size. The height limit matters just for those more than four times as tall as wide.
        if (s.width() > kMaxCell) s = s.scaled(kMaxCell, kMaxCell * 4, Qt::KeepAspectRatio);
        // Leaves a narrow picture some room for its label.
        const int cellW = std::max(s.width(), 150);
        // Starts a new row when the cell would cross the right margin. Four cells of 360 fit and
        // end at 1496; a fifth would need 1870. A cell is at most 360 wide, so it fits any fresh
        // row.
        if (x + cellW > kWidth - kGap) {
            x = kGap;
            y += shelf + kLabel + kGap;
            shelf = 0;
        }
        placed.push_back({&item, QRect(QPoint(x, y), s)});
        x += cellW + kGap;
        shelf = std::max(shelf, s.height());
    }
    QImage sheet(kWidth, y + shelf + kLabel + kGap, QImage::Format_RGB32);
    sheet.fill(QColor(0xF2, 0xF2, 0xF2));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont f("DejaVu Sans");
    f.setPixelSize(11);
    p.setFont(f);
    for (const Placed& pl : placed) {
        // A checkerboard shows which parts are transparent.
        for (int cy = pl.rect.top(); cy < pl.rect.bottom(); cy += 8)
            for (int cx = pl.rect.left(); cx < pl.rect.right(); cx += 8)
                p.fillRect(QRect(cx, cy, 8, 8).intersected(pl.rect),
                           ((cx / 8 + cy / 8) % 2) ? QColor(0xDD, 0xDD, 0xDD) : QColor(0xFF, 0xFF, 0xFF));
        p.drawImage(pl.rect, pl.item->image);
        p.setPen(QColor(0x99, 0x99, 0x99));
        // One less each way, as a one-pixel pen would otherwise draw outside the picture's right
        // and bottom edges.
        p.drawRect(pl.rect.adjusted(0, 0, -1, -1));
        p.setPen(Qt::black);
        p.drawText(QPoint(pl.rect.left(), pl.rect.bottom() + 13), pl.item->label);
    }
    p.end();
    if (!sheet.save(sheetPath, "PNG")) throw Error(QString("cannot write %1").arg(sheetPath));
    std::fprintf(stderr, "assetgen: contact sheet of %zu pictures in %s\n", items.size(),
                 qPrintable(sheetPath));
}

} // namespace kk::assetgen
