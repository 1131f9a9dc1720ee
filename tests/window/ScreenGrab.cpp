/*
 * Measures how far the screen agrees with what a form paints. One image is read from the screen at
 * the window's place, the other is painted with the window's own mapper, and the two are compared
 * pixel by pixel. A form without a window gives a null image, which scores 0 and raises no error.
 * The failure text paints both forms anew, so it reflects their state at that moment.
 */
#include "window/ScreenGrab.h"

#include "platform/Form.h"
#include "platform/FormWindow.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <cstdlib>

namespace kk::test {

QImage grabScreenOf(const Form& form) {
    const QWidget* w = form.window();
    QScreen* screen = QGuiApplication::primaryScreen();
    if (w == nullptr || screen == nullptr) return {};
    // The root window, not the window itself: what lies on top of it on the screen counts too.
    const QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
    return screen->grabWindow(0, r.x(), r.y(), r.width(), r.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage renderOf(const Form& form) {
    const auto* w = dynamic_cast<const FormWindow*>(form.window());
    if (w == nullptr) return {};
    QImage image(w->size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    form.paint(p, w->mapper());
    return image;
}

double sameShare(const QImage& a, const QImage& b) {
    // A null b has size 0 x 0 and so fails the size test; past this line the pixel count divided
    // by below is not zero.
    if (a.isNull() || a.size() != b.size()) return 0;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    long same = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            const int d = std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col])) +
                          std::abs(qBlue(p[col]) - qBlue(q[col]));
            // The channel differences are summed: 8 + 8 + 8 still counts as the same, 25 in one
            // channel does not.
            same += d <= 24 ? 1 : 0;
        }
    }
    return static_cast<double>(same) / (static_cast<double>(x.width()) * x.height());
}

std::string likeness(const QImage& grabbed, const Form& expected, const Form& other) {
    const auto percent = [](double share) {
        return std::to_string(static_cast<int>(std::lround(share * 100)));
    };
    return percent(sameShare(grabbed, renderOf(expected))) + " % like " + expected.name() + ", " +
           percent(sameShare(grabbed, renderOf(other))) + " % like " + other.name();
}

} // namespace kk::test
