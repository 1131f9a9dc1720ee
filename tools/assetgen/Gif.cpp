/*
 * Flattens the picture, splits it into three colour planes, lets giflib reduce those to palette
 * indices, and writes them out as a single frame. The calls must follow the order of the format:
 * version, screen descriptor with the palette, image descriptor, then the rows from top to bottom.
 * A failure that giflib reports becomes an Error, and the two deleters release the palette and the
 * open file when one is thrown.
 */
#include "Gif.h"

#include "Error.h"

#include <QPainter>
#include <gif_lib.h>
#include <memory>
#include <mutex>
#include <vector>

namespace kk::assetgen {

namespace {

// Serves the early exits only: its error code is dropped, because an Error is already on its way.
struct GifCloser {
    void operator()(GifFileType* f) const {
        int err = 0;
        EGifCloseFile(f, &err);
    }
};

struct MapFreer {
    void operator()(ColorMapObject* m) const { GifFreeMapObject(m); }
};

} // namespace

void writeGif(const QImage& source, const QString& path) {
    // Flatten onto white: the sheet pictures are paper.
    QImage image(source.size(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and transparent parts of the source let this white
    // through.
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.drawImage(0, 0, source);
    }
    const int w = image.width();
    const int h = image.height();
    const auto n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    std::vector<GifByteType> red(n), green(n), blue(n), indices(n);
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // Row by row without padding: in a picture 10 wide, x = 3, y = 2 lands at 2 * 10 + 3 =
            // 23.
            const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x;
            red[i] = static_cast<GifByteType>(qRed(line[x]));
            green[i] = static_cast<GifByteType>(qGreen(line[x]));
            blue[i] = static_cast<GifByteType>(qBlue(line[x]));
        }
    }
    // The quantiser writes back how many colours it used; the map keeps its 256 entries, a power
    // of two as GifMakeMapObject demands.
    int colours = 256;
    std::unique_ptr<ColorMapObject, MapFreer> map(GifMakeMapObject(colours, nullptr));
    if (!map) throw Error("out of memory for a GIF palette");
    {
        // giflib's quantiser sorts with a comparator that reads a static variable: one at a time.
        static std::mutex quantiser;
        const std::lock_guard lock(quantiser);
        if (GifQuantizeBuffer(static_cast<unsigned>(w), static_cast<unsigned>(h), &colours, red.data(),
                              green.data(), blue.data(), indices.data(), map->Colors) == GIF_ERROR)
            throw Error(QString("cannot reduce %1 to 256 colours").arg(path));
    }

    int err = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(
        EGifOpenFileName(path.toLocal8Bit().constData(), false, &err));
    if (!gif) throw Error(QString("cannot write %1: %2").arg(path, GifErrorString(err)));
    EGifSetGifVersion(gif.get(), true);
    if (EGifPutScreenDesc(gif.get(), w, h, 8, 0, map.get()) == GIF_ERROR ||
        EGifPutImageDesc(gif.get(), 0, 0, w, h, false, nullptr) == GIF_ERROR)
        throw Error(QString("cannot write %1: %2").arg(path, GifErrorString(gif->Error)));
    for (int y = 0; y < h; ++y)
        if (EGifPutLine(gif.get(), indices.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w),
                        w) == GIF_ERROR)
            throw Error(QString("cannot write %1: %2").arg(path, GifErrorString(gif->Error)));
    // Closing also writes the end of the file and can fail. Releasing first keeps the deleter from
    // closing it twice, and the reason is read from err because the object is gone by then.
    GifFileType* raw = gif.release();
    if (EGifCloseFile(raw, &err) == GIF_ERROR)
        throw Error(QString("cannot write %1: %2").arg(path, GifErrorString(err)));
}

} // namespace kk::assetgen
