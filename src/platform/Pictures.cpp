#include "platform/Pictures.h"

#include "platform/GamePath.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QResource>
#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace kk {

namespace {

// The format a picture is kept in for drawing: without an alpha channel when no pixel is see-through
// (the scenes), so that drawing it is a copy rather than a blend, several times faster for a picture
// that fills the screen; premultiplied otherwise, the format Qt blends fastest.
// Converted in place where Qt can: a large picture is then never held twice while it loads.
QImage forDrawing(QImage image) {
    if (!image.hasAlphaChannel()) {
        image.convertTo(QImage::Format_RGB32);
        return image;
    }
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255) return image;
    }
    image.convertTo(QImage::Format_RGB32);
    return image;
}

// Where the denser copies of each loaded picture lie: its game path without the extension, by the
// picture's cache key (shared by every copy of the image that has not been changed).
std::map<qint64, std::string>& denseSources() {
    static std::map<qint64, std::string> sources;
    return sources;
}

void noteDenseSource(const QImage& image, std::string_view gamePath) {
    if (image.isNull()) return;
    const auto dot = gamePath.rfind('.');
    const auto slash = gamePath.find_last_of("\\/");
    const bool hasExtension =
        dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
    denseSources()[image.cacheKey()] = std::string(hasExtension ? gamePath.substr(0, dot) : gamePath);
}

// Decodes pictures ahead on a few threads: starting a thread for each picture of a screen cost the
// main thread more than the decoding saved, and each decoding thread keeps a heap of its own.
class Decoders {
  public:
    ~Decoders() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
            queue_.clear();
        }
        wake_.notify_all();
        for (auto& t : threads_)
            t.join();
    }

    // Decodes on one of the threads; the largest files (by `bytes`) of those waiting go first, so
    // that the longest decode does not start last.
    std::future<QImage> decode(std::function<QImage()> job, qint64 bytes) {
        std::packaged_task<QImage()> task(std::move(job));
        auto result = task.get_future();
        {
            const std::lock_guard lock(mutex_);
            const auto at = std::find_if(queue_.begin(), queue_.end(),
                                         [bytes](const Job& waiting) { return waiting.bytes < bytes; });
            queue_.insert(at, Job{std::move(task), bytes});
            if (threads_.size() < kThreads && idle_ == 0) threads_.emplace_back([this] { work(); });
        }
        wake_.notify_one();
        return result;
    }

  private:
    static constexpr std::size_t kThreads = 4;
    struct Job {
        std::packaged_task<QImage()> task;
        qint64 bytes;
    };

    void work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            ++idle_;
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            --idle_;
            if (stopping_) return;
            Job job = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            job.task();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    std::vector<std::thread> threads_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
};

Decoders& decoders() {
    static Decoders pool;
    return pool;
}

qint64 fileBytes(const QString& path) {
    return QFileInfo(path).size();
}

// Layout pictures being decoded ahead of their use, and the denser copies asked for with them.
std::map<std::string, std::future<QImage>>& pendingPictures() {
    static std::map<std::string, std::future<QImage>> pending;
    return pending;
}
std::map<std::string, std::pair<int, std::future<QImage>>>& pendingDense() {
    static std::map<std::string, std::pair<int, std::future<QImage>>> pending;
    return pending;
}
// Denser copies decoded ahead, by the picture's cache key and density; taken out when drawn.
std::map<std::pair<qint64, int>, std::future<QImage>>& denseReady() {
    static std::map<std::pair<qint64, int>, std::future<QImage>> ready;
    return ready;
}

// `scaledTo`, when valid, is the size the copy is scaled down to while it is decoded; a copy that
// is not `expected` in size is then read whole, for the caller to refuse.
QImage readDense(const std::string& name, QString& error, QSize expected = {}, QSize scaledTo = {}) {
    const auto path = resolveGamePath(name);
    if (!path) {
        error = QStringLiteral("file not found");
        return {};
    }
    QImageReader reader(QString::fromStdString(path->string()), "png");
    reader.setAutoDetectImageFormat(false); // as in readPng
    if (scaledTo.isValid() && reader.size() == expected) reader.setScaledSize(scaledTo);
    QImage image = reader.read();
    if (image.isNull()) error = reader.errorString();
    // Qt reads "@4x" in a file name as a device pixel ratio; we count pixels ourselves.
    image.setDevicePixelRatio(1.0);
    return image;
}

// A denser copy that cannot be used (unreadable, or not the size of the picture it copies): the
// picture is drawn from itself then, only less sharp; said once. A copy that is not there at all
// (a picture made otherwise) is not worth a word.
void refuseCopy(const std::string& name, const QImage& image, const QString& error) {
    if (image.isNull() && error == QStringLiteral("file not found")) return;
    static std::set<std::string> told;
    if (told.insert(name).second)
        std::fprintf(stderr, "kriebelklas: picture %s is not used: %s\n", name.c_str(),
                     image.isNull() ? error.toStdString().c_str() : "not the size of the picture it copies");
}

std::string denseName(const std::string& stem, int density) {
    return stem + "@" + std::to_string(density) + "x.png";
}

// A layout picture decoded from the program file. The pages of the program that hold its PNG bytes
// are given back afterwards: read once per screen, they would otherwise stay resident for the rest
// of the game (the built-in pictures are nearly 3 MB). They are read again if the screen comes back.
QImage builtInPicture(const std::string& id) {
    const QString path = QStringLiteral(":/pictures/%1.png").arg(QString::fromStdString(id));
    QImage image = readPng(path);
#if defined(__linux__)
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        const auto page = static_cast<std::uintptr_t>(std::max(1L, sysconf(_SC_PAGESIZE)));
        const uchar* data = resource.data();
        const uchar* end = data + resource.size();
        const std::uintptr_t into = reinterpret_cast<std::uintptr_t>(data) % page;
        const uchar* first = data + (into == 0 ? 0 : page - into);
        const uchar* last = end - reinterpret_cast<std::uintptr_t>(end) % page;
        // Only pages that hold nothing but this picture; the mapping is read-only from the file.
        if (last > first)
            madvise(const_cast<uchar*>(first), static_cast<std::size_t>(last - first), MADV_DONTNEED);
    }
#endif
    return image;
}

// The last small denser copy read, for a picture that is rendered again and again.
struct LastDenseCopy {
    std::pair<qint64, int> key{0, 0};
    QImage image;
};
LastDenseCopy& lastDenseCopy() {
    static LastDenseCopy last;
    return last;
}

std::map<std::string, QImage>& layoutPictures() {
    static std::map<std::string, QImage> cache;
    return cache;
}

} // namespace

QImage layoutPicture(const std::string& id, const std::string& usedBy) {
    auto& cache = layoutPictures();
    if (const auto it = cache.find(id); it != cache.end()) return it->second;
    QImage image;
    if (const auto pending = pendingPictures().find(id); pending != pendingPictures().end()) {
        image = pending->second.get();
        pendingPictures().erase(pending);
    } else {
        image = forDrawing(builtInPicture(id));
    }
    if (image.isNull()) {
        std::fprintf(stderr, "kriebelklas: picture %s (for %s) is missing from this build\n", id.c_str(),
                     usedBy.c_str());
    } else {
        noteDenseSource(image, "pictures/" + id + ".png");
        if (const auto dense = pendingDense().find(id); dense != pendingDense().end()) {
            denseReady()[{image.cacheKey(), dense->second.first}] = std::move(dense->second.second);
            pendingDense().erase(dense);
        }
    }
    cache[id] = image;
    return image;
}

void prefetchLayoutPictures(const std::vector<std::string>& ids, const std::vector<std::string>& shown,
                            int density) {
    struct Job {
        qint64 bytes;
        std::string id;
        bool dense;
        std::function<QImage()> decode;
    };
    std::vector<Job> jobs;
    std::set<std::string> planned;
    auto& pending = pendingPictures();
    for (const std::string& id : ids) {
        if (id.empty() || layoutPictures().contains(id) || pending.contains(id) || !planned.insert(id).second)
            continue;
        const QString path = QStringLiteral(":/pictures/%1.png").arg(QString::fromStdString(id));
        jobs.push_back({fileBytes(path), id, false, [id] { return forDrawing(builtInPicture(id)); }});
        if (density <= 1 || std::find(shown.begin(), shown.end(), id) == shown.end()) continue;
        const std::string name = denseName("pictures/" + id, density);
        const auto file = resolveGamePath(name);
        jobs.push_back({file ? fileBytes(QString::fromStdString(file->string())) : 0, id, true, [name] {
                            QString ignored;
                            QImage copy = readDense(name, ignored);
                            return copy.isNull() || copy.hasAlphaChannel() ? forDrawing(std::move(copy))
                                                                           : copy;
                        }});
    }
    // Handed over largest first: the threads take the first ones at once, and the longest decode
    // (the scene the first frame waits for) must not be the last to start.
    std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.bytes > b.bytes; });
    for (Job& job : jobs) {
        auto decoded = decoders().decode(std::move(job.decode), job.bytes);
        if (job.dense)
            pendingDense()[job.id] = {density, std::move(decoded)};
        else
            pending.emplace(job.id, std::move(decoded));
    }
}

void forgetUnusedLayoutPictures() {
    denseReady().clear();
    lastDenseCopy() = {};
    auto& cache = layoutPictures();
    // A picture that only the cache holds is shown by no control of a loaded form.
    std::erase_if(cache, [](const auto& entry) {
        if (!entry.second.isDetached()) return false;
        denseSources().erase(entry.second.cacheKey());
        return true;
    });
}

QImage readPng(const QString& path) {
    QImageReader reader(path, "png");
    // Otherwise Qt first asks every image plugin of the system whether it reads "png", loading
    // each one and the libraries it needs.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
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
            out.image = forDrawing(std::move(out.image));
        noteDenseSource(out.image, relativePath);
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

QImage denserPictureScaledTo(const QImage& picture, int density, QSize size) {
    if (picture.isNull() || density <= 1 || picture.hasAlphaChannel()) return {};
    const QSize dense = picture.size() * density;
    if (size.width() >= dense.width() || size.height() >= dense.height() || size.isEmpty()) return {};
    const auto source = denseSources().find(picture.cacheKey());
    if (source == denseSources().end()) return {};
    // Decoded ahead already (the first screen's pictures): scaled from that.
    if (denseReady().contains({picture.cacheKey(), density})) return {};
    const std::string name = denseName(source->second, density);
    QString error;
    QImage image = readDense(name, error, dense, size);
    if (image.size() != size) {
        refuseCopy(name, image, error);
        return {};
    }
    image.convertTo(QImage::Format_RGB32);
    return image;
}

int densityFor(double scale) {
    if (scale <= 1.0) return 1;
    if (scale <= 2.0) return 2;
    return 4;
}

QImage denserPicture(const QImage& picture, int density) {
    if (picture.isNull() || density <= 1) return {};
    const auto source = denseSources().find(picture.cacheKey());
    if (source == denseSources().end()) return {};
    if (const auto ready = denseReady().find({picture.cacheKey(), density}); ready != denseReady().end()) {
        QImage image = ready->second.get();
        denseReady().erase(ready);
        if (image.size() == picture.size() * density)
            return picture.hasAlphaChannel() ? image : image.convertToFormat(QImage::Format_RGB32);
    }
    // A picture that is rendered again and again (a transparent picture resized step by step) is
    // read once; only small ones are kept, the rest is read when needed.
    LastDenseCopy& last = lastDenseCopy();
    if (last.key == std::pair{picture.cacheKey(), density}) return last.image;
    const std::string name = denseName(source->second, density);
    QString error;
    QImage image = readDense(name, error);
    if (image.size() != picture.size() * density) {
        refuseCopy(name, image, error);
        return {};
    }
    // Drawn in the picture's place: opaque where the picture is (what lies under an opaque picture
    // is not painted at all).
    if (picture.hasAlphaChannel())
        image = forDrawing(std::move(image));
    else
        image.convertTo(QImage::Format_RGB32);
    constexpr qsizetype kKeptBytes = 1 << 20;
    if (image.sizeInBytes() <= kKeptBytes) {
        last.key = {picture.cacheKey(), density};
        last.image = image;
    }
    return image;
}

} // namespace kk
