#include "platform/controls/Label.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <cmath>

namespace kk {

namespace {

// Splits at runs of three or more blanks, keeping a leading blank of the text.
QStringList paragraphs(const QString& text) {
    static const QRegularExpression run(QStringLiteral(" {3,}"));
    QStringList out;
    for (const QString& hard : text.split(QLatin1Char('\n'))) {
        for (const QString& part : hard.split(run))
            out << part;
    }
    return out;
}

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
      autoSize_(entry.autoSize) {
    if (autoSize_) fitToText();
}

void Label::setCaption(std::string text) {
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

QStringList Label::lines(double scale) const {
    const QFontMetricsF fm(mapFont(font(), scale));
    // The text is drawn inside the border (as in paint), so it wraps within that.
    const double inset = border_ ? std::max(1.0, scale) : 0.0;
    const double width = this->width() / kTwipsPerPixel * scale - 2 * inset;
    QStringList out;
    for (const QString& p : paragraphs(QString::fromStdString(caption()))) {
        if (autoSize_ && !wordWrap_)
            out << p;
        else
            out << wrap(p, fm, width);
    }
    return out;
}

void Label::paint(QPainter& p, const Mapper& map) const {
    const QRectF r = deviceRect(map);
    if (!transparent_) p.fillRect(r, toQColor(backColor()));
    if (border_) drawSingleBorder(p, r, map.scale);
    if (caption().empty()) return;
    const QFont f = mapFont(font(), map.scale);
    const QFontMetricsF fm(f);
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    p.setFont(f);
    p.setPen(enabled() ? toQColor(foreColor()) : QColor(128, 128, 128));
    const double inset = border_ ? std::max(1.0, map.scale) : 0.0;
    double y = r.top() + inset;
    for (const QString& line : lines(map.scale)) {
        const double w = fm.horizontalAdvance(line);
        double x = r.left() + inset;
        if (alignment_ == 2)
            x = r.left() + (r.width() - w) / 2.0;
        else if (alignment_ == 1)
            x = r.right() - inset - w;
        p.drawText(QPointF(x, y + fm.ascent()), line);
        y += fm.height();
    }
    p.restore();
}

} // namespace kk
