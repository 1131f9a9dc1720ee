#include "platform/Pictures.h"

#include "platform/GamePath.h"

#include <QFile>
#include <QImageReader>
#include <cstdio>
#include <map>
#include <set>

namespace kk {

namespace {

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
    } else if (image.format() != QImage::Format_ARGB32_Premultiplied) {
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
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
            out.image = out.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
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
