/*
 * Draws a line of text as painter paths, so that outline and fill share one shape. A pixel size of
 * 0 or less is first replaced by one that fits the rectangle. Measuring and drawing both take
 * their font from makeFont, so the widths found are those drawn.
 */
#include "Lettering.h"

#include <QFontMetricsF>
#include <QPainterPath>

namespace kk::assetgen {

namespace {

QFont makeFont(const TextStyle& s, double pixelSize) {
    QFont f(s.family);
    f.setBold(s.bold);
    // Fractions are cut off and 1 is the minimum, so 12.5 and 12 give the same font.
    f.setPixelSize(std::max(1, static_cast<int>(pixelSize)));
    f.setHintingPreference(QFont::PreferNoHinting);
    if (s.letterSpacing > 0) f.setLetterSpacing(QFont::PercentageSpacing, s.letterSpacing);
    return f;
}

// The largest size at which text fits rect (one line).
double fittingSize(const TextStyle& s, const QString& text, const QRectF& rect) {
    // Tries sizes downward in half pixels from the full height. The search gives up at 4, so very
    // long text can still come out wider than rect.
    double size = rect.height();
    for (; size > 4; size -= 0.5) {
        const QFontMetricsF m(makeFont(s, size));
        // The height may exceed rect by 15 percent: 40 high admits ascent plus descent up to 46.
        if (m.horizontalAdvance(text) <= rect.width() && m.ascent() + m.descent() <= rect.height() * 1.15)
            break;
    }
    return size;
}

QPainterPath textPath(const QFont& font, const QString& text, const QRectF& rect, const QString& align) {
    const QFontMetricsF m(font);
    const double w = m.horizontalAdvance(text);
    double x = rect.center().x() - w / 2;
    if (align == "left") x = rect.left();
    if (align == "right") x = rect.right() - w;
    // Centres the span from ascent to descent: with ascent 12, descent 4 and centre 50 the
    // baseline is 54 and the text runs from 42 to 58.
    const double baseline = rect.center().y() + (m.ascent() - m.descent()) / 2;
    QPainterPath path;
    path.addText(QPointF(x, baseline), font, text);
    return path;
}

} // namespace

void drawText(QPainter& p, const QRectF& rect, const QString& text, const TextStyle& style) {
    const double size = style.pixelSize > 0 ? style.pixelSize : fittingSize(style, text, rect);
    const QPainterPath path = textPath(makeFont(style, size), text, rect, style.align);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (style.outlineWidth > 0 && style.outline.alpha() > 0) {
        // A stroke lies half inside its path. Doubling the width and filling afterwards leaves
        // outlineWidth visible outside the letters.
        QPen pen(style.outline, style.outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.strokePath(path, pen);
    }
    p.fillPath(path, style.color);
    p.restore();
}

// Always centred, whatever style.align says. The palette needs at least one colour, as the index
// is taken modulo its size.
void drawRainbowText(QPainter& p, const QRectF& rect, const QString& text, const std::vector<QColor>& palette,
                     const TextStyle& style) {
    const double size = style.pixelSize > 0 ? style.pixelSize : fittingSize(style, text, rect);
    const QFont font = makeFont(style, size);
    const QFontMetricsF m(font);
    const double w = m.horizontalAdvance(text);
    double x = rect.center().x() - w / 2;
    const double baseline = rect.center().y() + (m.ascent() - m.descent()) / 2;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    std::size_t colour = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QString letter = text.mid(i, 1);
        QPainterPath path;
        path.addText(QPointF(x, baseline), font, letter);
        if (style.outlineWidth > 0)
            p.strokePath(path, QPen(style.outline, style.outlineWidth * 2, Qt::SolidLine, Qt::RoundCap,
                                    Qt::RoundJoin));
        // Blanks use up no colour: with three colours, "A BCD" takes 1, 2, 3, 1.
        if (!letter.trimmed().isEmpty()) p.fillPath(path, palette[colour++ % palette.size()]);
        // The difference between two prefix widths keeps the kerning that measuring letters singly
        // would lose.
        x += m.horizontalAdvance(text.left(i + 1)) - m.horizontalAdvance(text.left(i));
    }
    p.restore();
}

} // namespace kk::assetgen
