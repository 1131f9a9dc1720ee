#include "platform/Pictures.h"

#include "platform/GamePath.h"

#include <QFile>
#include <QImageReader>
#include <cstdio>
#include <map>
#include <set>

namespace kk {

namespace {

// The format a picture is kept in for drawing: without an alpha channel when no pixel is see-through
// (the scenes), so that drawing it is a copy rather than a blend, several times faster for a picture
// that fills the screen; premultiplied otherwise, the format Qt blends fastest.
QImage forDrawing(const QImage& image) {
    if (!image.hasAlphaChannel()) return image.convertToFormat(QImage::Format_RGB32);
    QImage premultiplied = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < premultiplied.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
        for (int x = 0; x < premultiplied.width(); ++x)
            if (qAlpha(line[x]) != 255) return premultiplied;
    }
    return premultiplied.convertToFormat(QImage::Format_RGB32);
}

std::map<std::string, QImage>& layoutPictures() {
    static std::map<std::string, QImage> cache;
    return cache;
}

} // namespace

QImage layoutPicture(const std::string& id, const std::string& usedBy) {
    auto& cache = layoutPictures();
    if (const auto it = cache.find(id); it != cache.end()) return it->second;
    QImage image(QStringLiteral(":/pictures/%1.png").arg(QString::fromStdString(id)));
    if (image.isNull()) {
        std::fprintf(stderr, "kriebelklas: picture %s (for %s) is missing from this build\n", id.c_str(),
                     usedBy.c_str());
    } else {
        image = forDrawing(image);
    }
    cache[id] = image;
    return image;
}

void forgetUnusedLayoutPictures() {
    auto& cache = layoutPictures();
    // A picture that only the cache holds is shown by no control of a loaded form.
    std::erase_if(cache, [](const auto& entry) { return entry.second.isDetached(); });
}

PictureFile loadPictureFile(std::string_view relativePath) {
    PictureFile out;
    const auto path = resolveGamePath(relativePath);
    if (!path) {
        out.error = "file not found";
    } else {
        QImageReader reader(QString::fromStdString(path->string()));
        reader.setDecideFormatFromContent(true);
        out.image = reader.read();
        if (out.image.isNull())
            out.error = reader.errorString().toStdString();
        else
            out.image = forDrawing(out.image);
    }
    if (out.image.isNull()) {
        static std::set<std::string> told;
        const std::string name(relativePath);
        if (told.insert(name).second)
            std::fprintf(stderr, "kriebelklas: picture %s cannot be shown: %s\n", name.c_str(),
                         out.error.c_str());
    }
    return out;
}

} // namespace kk
