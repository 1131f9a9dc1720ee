// Draws the program's icon, the little computer of the start page's sheet buttons, as an SVG file
// and as PNG files at the sizes desktops look for:
//   icongen OUTDIR     writes OUTDIR/kriebelklas.svg and OUTDIR/<size>/kriebelklas.png
#include "Computer.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};
const QColor kHat(0xE0, 0x30, 0x30); // the red hat of the first sheet

// The pictogram is tall (35 x 57); the icon is square with the computer in the middle.
void drawIcon(QPainter& p, double size) {
    const double margin = size / 32.0;
    kk::assetgen::drawComputer(p, QRectF(margin, margin, size - 2 * margin, size - 2 * margin), kHat);
}

bool writePng(const QString& dir, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        drawIcon(p, size);
    }
    const QString folder = QString("%1/%2x%2").arg(dir).arg(size);
    return QDir().mkpath(folder) && image.save(folder + "/kriebelklas.png");
}

bool writeSvg(const QString& dir) {
    QSvgGenerator svg;
    svg.setFileName(dir + "/kriebelklas.svg");
    svg.setSize(QSize(256, 256));
    svg.setViewBox(QRect(0, 0, 256, 256));
    svg.setTitle("Kriebelklas");
    QPainter p;
    if (!p.begin(&svg)) return false;
    drawIcon(p, 256);
    return p.end();
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: icongen OUTDIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    bool ok = QDir().mkpath(out) && writeSvg(out);
    for (int size : kSizes)
        ok = ok && writePng(out, size);
    if (!ok) {
        std::fprintf(stderr, "icongen: cannot write the icon to %s\n", argv[1]);
        return 1;
    }
    return 0;
}
