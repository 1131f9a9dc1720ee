/*
 * Draws a caption as wrapped lines, shrunk to fit where asked, and sizes an auto-sizing control to
 * its text. The caption is cut into paragraphs, wrapped to the width inside the border, then
 * measured and laid out by drawn(), which keeps one result with the key it was made from. paint(),
 * lines() and drawnFont() read that result, so at one scale they agree. No setter clears it: a
 * stale result is noticed at the next drawn(), when the key differs.
 */
#include "platform/controls/Label.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <cmath>

namespace kk {

namespace {

// Splits at runs of three or more blanks, keeping a leading blank of the text.
QStringList paragraphs(const QString& text) {
    // An empty text still gives one empty paragraph, so the callers have at least one line to
    // measure.
    static const QRegularExpression run(QStringLiteral(" {3,}"));
    QStringList out;
    for (const QString& hard : text.split(QLatin1Char('\n'))) {
        for (const QString& part : hard.split(run))
            out << part;
    }
    return out;
}

// Words join the line until the next would pass the width. With room for 10 characters of equal
// width, "aaaa bbbb cccc" becomes "aaaa bbbb" and "cccc". A word wider than the line is not broken
// and sticks out.
QStringList wrap(const QString& paragraph, const QFontMetricsF& fm, double width) {
    QStringList lines;
    QString current;
    const QStringList words = paragraph.split(QLatin1Char(' '));
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString candidate = i == 0 ? words[i] : current + QLatin1Char(' ') + words[i];
        // Measured as drawn: a leading blank takes room on the line, trailing blanks do not show.
        QString drawn = candidate;
        while (drawn.endsWith(QLatin1Char(' ')))
            drawn.chop(1);
        // No break while the line holds only blanks, or a wide word after a leading blank would
        // leave an empty line above it.
        if (i > 0 && !current.trimmed().isEmpty() && fm.horizontalAdvance(drawn) > width) {
            lines << current;
            current = words[i];
        } else {
            current = candidate;
        }
    }
    lines << current;
    return lines;
}

} // namespace

Label::Label(Form& form, const ControlSpec& entry)
    : Control(form, entry), transparent_(entry.transparent.value_or(false)),
      border_(entry.border.value_or(0) == 1), alignment_(entry.alignment), wordWrap_(entry.wordWrap),
      autoSize_(entry.autoSize), shrinkToFit_(entry.shrinkToFit) {
    if (autoSize_) fitToText();
}

void Label::setCaption(std::string text) {
    // Stored first, as fitToText() measures caption().
    Control::setCaption(std::move(text));
    if (!autoSize_) return;
    fitToText();
    changed(); // the place of the new size
}

void Label::setTransparent(bool transparent) {
    if (transparent_ == transparent) return;
    transparent_ = transparent;
    changed();
}

void Label::setBorder(bool border) {
    if (border_ == border) return;
    border_ = border;
    changed();
}

void Label::fitToText() {
    // Sized to its text at design scale, in whole design pixels.
    const QFontMetricsF fm(mapFont(font(), 1.0));
    const QString text = QString::fromStdString(caption());
    if (wordWrap_) {
        const double w = width() / kTwipsPerPixel;
        const auto ls = lines(1.0);
        // Wrapping keeps the width and sets the height: three lines of 13.4 pixels make 40.2,
        // rounded up to 41.
        setSizeQuiet(width(), static_cast<float>(std::ceil(fm.height() * static_cast<double>(ls.size())) *
                                                 kTwipsPerPixel));
        (void)w;
        return;
    }
    double w = 0;
    const auto ps = paragraphs(text);
    for (const auto& p : ps)
        w = std::max(w, fm.horizontalAdvance(p));
    setSizeQuiet(
        static_cast<float>(std::ceil(w + 2) * kTwipsPerPixel),
        static_cast<float>(std::ceil(fm.height() * static_cast<double>(ps.size())) * kTwipsPerPixel));
}

QStringList Label::wrapped(const QFontMetricsF& fm, double scale) const {
    // The text is drawn inside the border (as in paint), so it wraps within that.
    const double inset = border_ ? std::max(1.0, scale) : 0.0;
    // At scale 2 a bordered label 100 design pixels wide has 200 - 2 * 2 = 196 device pixels for
    // text.
    const double width = this->width() / kTwipsPerPixel * scale - 2 * inset;
    QStringList out;
    for (const QString& p : paragraphs(QString::fromStdString(caption()))) {
        // Only auto-sizing without word wrap leaves paragraphs whole; a label of fixed size wraps
        // even when wordWrap_ is false.
        if (autoSize_ && !wordWrap_)
            out << p;
        else
            out << wrap(p, fm, width);
    }
    return out;
}

const Label::Drawn& Label::drawn(double scale) const {
    // Asked on every repaint: compared in place, the key is only made when the text changed.
    if (drawnCache_ && drawnCache_->first.describes(*this, scale)) return drawnCache_->second;
    DrawnKey key{caption(), scale, width(), height(), border_, font()};
    Drawn d;
    d.font = mapFont(font(), scale);
    d.lines = wrapped(QFontMetricsF(d.font), scale);
    if (shrinkToFit_ && !caption().empty()) {
        const double inset = border_ ? std::max(1.0, scale) : 0.0;
        const double roomW = width() / kTwipsPerPixel * scale - 2 * inset;
        const double roomH = height() / kTwipsPerPixel * scale - 2 * inset;
        const auto fits = [&](const QFontMetricsF& fm, const QStringList& ls) {
            if (fm.height() * static_cast<double>(ls.size()) > roomH + 0.5) return false;
            for (const QString& l : ls)
                if (fm.horizontalAdvance(l) > roomW + 0.5) return false;
            return true;
        };
        FontSpec smaller = font();
        // Each step wraps again, as a smaller font can need fewer lines. From 6.1 points the next
        // size is 6.0, not 5.85, and the loop ends; a font already at 6 or less is not shrunk.
        while (!fits(QFontMetricsF(d.font), d.lines) && smaller.size > 6.0) {
            smaller.size = std::max(6.0, smaller.size - 0.25);
            d.font = mapFont(smaller, scale);
            d.lines = wrapped(QFontMetricsF(d.font), scale);
        }
        const QFontMetricsF fm(d.font);
        if (!fits(fm, d.lines)) {
            // Even the smallest size is too big: as many lines as there is room for, the last cut.
            const auto room = std::max<qsizetype>(1, static_cast<qsizetype>(roomH / fm.height()));
            // With room 40 high and lines of 15, two fit: of five lines the first stays and the
            // other four are joined and cut to make the second. Taken before d.lines is shortened,
            // which would lose them.
            QString last = d.lines.mid(std::min(room - 1, d.lines.size() - 1)).join(QLatin1Char(' '));
            d.lines = d.lines.mid(0, std::min(room - 1, d.lines.size() - 1));
            d.lines << fm.elidedText(last, Qt::ElideRight, roomW);
            for (QString& l : d.lines)
                if (fm.horizontalAdvance(l) > roomW + 0.5) l = fm.elidedText(l, Qt::ElideRight, roomW);
        }
    }
    const QFontMetricsF fm(d.font);
    d.lineHeight = fm.height();
    for (const QString& line : d.lines) {
        d.advances.push_back(fm.horizontalAdvance(line));
        QStaticText laid(line);
        // Left to detect the format, Qt could take a caption with tags for rich text.
        laid.setTextFormat(Qt::PlainText);
        // Prepared with the font that paint() sets; with another one Qt would lay the line out
        // again when drawing.
        laid.prepare(QTransform(), d.font);
        d.laidOut.push_back(std::move(laid));
    }
    // Replaces the one kept result, so a reference from an earlier call must not be used after a
    // call with another key.
    drawnCache_.emplace(std::move(key), std::move(d));
    return drawnCache_->second;
}

QStringList Label::lines(double scale) const {
    return drawn(scale).lines;
}

QFont Label::drawnFont(double scale) const {
    return drawn(scale).font;
}

void Label::paint(QPainter& p, const Mapper& map) const {
    const QRectF r = deviceRect(map);
    if (!transparent_) p.fillRect(r, toQColor(backColor()));
    if (border_) drawSingleBorder(p, r, map.scale);
    if (caption().empty()) return;
    const Drawn& text = drawn(map.scale);
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    p.setFont(text.font);
    p.setPen(enabled() ? toQColor(foreColor()) : QColor(128, 128, 128));
    const double inset = border_ ? std::max(1.0, map.scale) : 0.0;
    double y = r.top() + inset;
    for (std::size_t i = 0; i < text.laidOut.size(); ++i) {
        const double w = text.advances[i];
        double x = r.left() + inset;
        // In a box 100 wide from 0 with inset 1, a line of 60 starts at 20 when centred (2), at 39
        // when right-aligned (1) and at 1 otherwise.
        if (alignment_ == 2)
            x = r.left() + (r.width() - w) / 2.0;
        else if (alignment_ == 1)
            x = r.right() - inset - w;
        // Placed by its top-left corner, the baseline one ascent below.
        p.drawStaticText(QPointF(x, y), text.laidOut[i]);
        y += text.lineHeight;
    }
    p.restore();
}

} // namespace kk
