/*
 * Loads OpenMoji SVG files, swaps colours in them on request, and paints them scaled and centred
 * into a rectangle. The drawing method gets the raw bytes from the loader, which answers from a
 * mutex-guarded cache once a path has been read. Recolouring works on a copy of the text, so the
 * cache keeps the bytes as read. The checks throw before the painter is touched, so a failed call
 * leaves its state as it was.
 */
#include "Svg.h"

#include "Error.h"

#include <QFile>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace kk::assetgen {

QByteArray OpenMoji::file(const QString& style, const QString& hexcode) const {
    const QString path = QString("%1/%2/svg/%3.svg").arg(dir_, style, hexcode.toUpper());
    // Held during the disk read too, so two threads asking for the same picture do not both load
    // it.
    const std::lock_guard lock(mutex_);
    auto it = cache_.find(path);
    if (it != cache_.end()) return it->second;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw Error(QString("missing OpenMoji picture %1 (run npm ci in assets/)").arg(path));
    return cache_.emplace(path, f.readAll()).first->second;
}

void OpenMoji::draw(QPainter& p, const QString& hexcode, const QString& style, const QRectF& rect,
                    bool mirror, const std::map<QString, QString>& recolor) const {
    if (style != "black" && style != "color")
        throw Error(QString("OpenMoji style must be \"black\" or \"color\", not '%1'").arg(style));
    QByteArray svg = file(style, hexcode);
    if (!recolor.empty()) {
        // One pass over the colour values, so that a swap of two colours does not undo itself.
        QString text = QString::fromUtf8(svg);
        static const QRegularExpression colour("#[0-9A-Fa-f]{6}\\b|#[0-9A-Fa-f]{3}\\b");
        QString out;
        qsizetype at = 0;
        for (auto it = colour.globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            out += text.mid(at, m.capturedStart() - at);
            // Keys of recolor must be lower case with six digits, because each colour is brought
            // to that form before the lookup: "#FA0" becomes "#ffaa00". Colours without a match
            // are written back unchanged.
            QString c = m.captured().toLower();
            if (c.size() == 4) c = QString("#%1%1%2%2%3%3").arg(c[1]).arg(c[2]).arg(c[3]);
            const auto swap = recolor.find(c);
            out += swap == recolor.end() ? m.captured() : swap->second;
            at = m.capturedEnd();
        }
        out += text.mid(at);
        svg = out.toUtf8();
    }
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        throw Error(QString("OpenMoji picture %1 (%2) cannot be read").arg(hexcode, style));
    // The outline layer is the same in both styles: fit by it, plus the 2-unit line width.
    QRectF bounds = renderer.elementExists("line") ? renderer.boundsOnElement("line") : QRectF();
    if (bounds.isEmpty()) bounds = renderer.viewBoxF();
    bounds.adjust(-1.2, -1.2, 1.2, 1.2);
    const double scale = std::min(rect.width() / bounds.width(), rect.height() / bounds.height());
    const QSizeF drawn = bounds.size() * scale;
    const QPointF topLeft(rect.center().x() - drawn.width() / 2, rect.center().y() - drawn.height() / 2);

    p.save();
    p.translate(topLeft);
    if (mirror) {
        // The flip alone would put the picture to the left of its place; moving by the drawn width
        // first keeps it in the same rectangle.
        p.translate(drawn.width(), 0);
        p.scale(-1, 1);
    }
    p.scale(scale, scale);
    p.translate(-bounds.topLeft());
    renderer.render(&p, renderer.viewBoxF());
    p.restore();
}

} // namespace kk::assetgen
