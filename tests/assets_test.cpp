// The generated assets, as the game finds them in the build tree: every sound of the sound
// manifest (assets/sounds/*.json), every picture a layout names, and the ten sheet pictures.
// Runs with the build directory as working directory.
#include "platform/Layout.h"
#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using kk::test::sourceDir;

namespace {

// Gathers the "file" entries in file-name order, then in the order each manifest lists them. A
// manifest that doesn't open fails its check but the loop goes on. Text that doesn't parse, or has
// no "sounds" array, adds no names, so it shows up only in the caller's count.
std::vector<QString> manifestSounds() {
    std::vector<QString> files;
    const QDir dir(sourceDir() + "/assets/sounds");
    for (const QString& name : dir.entryList({"*.json"}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        const QJsonObject root = QJsonDocument::fromJson(f.readAll()).object();
        for (const QJsonValue v : root.value("sounds").toArray())
            files.push_back(v.toObject().value("file").toString());
    }
    return files;
}

// An empty error means the reading succeeded, so callers test it before trusting the other fields.
// The early returns in readWav fill this struct by position, so reordering the members would
// silently misplace their values.
struct Wav {
    std::uint16_t format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0;
    std::vector<std::int16_t> samples;
    std::string error;
};

// Copies instead of casting the pointer, because a chunk field may sit at an address not aligned
// for a 32-bit read. On a little-endian machine the bytes 10 27 00 00 give 10000. The caller makes
// sure that four bytes are there.
std::uint32_t le32(const char* p) {
    std::uint32_t v = 0;
    std::memcpy(&v, p, 4);
    return v;
}
std::uint16_t le16(const char* p) {
    std::uint16_t v = 0;
    std::memcpy(&v, p, 2);
    return v;
}

// Walks the chunks from the front and returns at the first data chunk, skipping unknown ones.
// Whatever follows the sound data is never looked at. Failures come back as text in error, so a
// test can show the reason.
Wav readWav(const QString& path) {
    Wav w;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {0, 0, 0, 0, {}, "missing"};
    const QByteArray b = f.readAll();
    // The 12 bytes are "RIFF", a 4-byte length and "WAVE". The length is not compared with the
    // real file size; only the chunk sizes are checked.
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return {0, 0, 0, 0, {}, "not RIFF/WAVE"};
    bool haveFmt = false;
    // A chunk header takes 8 bytes, so fewer than 8 left over at the end stop the walk instead of
    // being read as a header.
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const std::uint32_t size = le32(b.constData() + at + 4);
        const qsizetype body = at + 8;
        // A chunk that ends exactly at the end of the file is accepted. This check must come
        // before the copy below, which relies on size bytes being present.
        if (body + static_cast<qsizetype>(size) > b.size())
            return {0, 0, 0, 0, {}, "chunk runs past the end"};
        // The fields lie at fixed offsets in the chunk: format 0, channels 2, rate 4 and bits 14.
        // The byte rate and block alignment between them are skipped.
        if (id == "fmt ") {
            w.format = le16(b.constData() + body);
            w.channels = le16(b.constData() + body + 2);
            w.rate = le32(b.constData() + body + 4);
            w.bits = le16(b.constData() + body + 14);
            haveFmt = true;
        } else if (id == "data") {
            // The function returns as soon as it has the data, so a fmt chunk that came later
            // would never be read and the format fields would stay 0.
            if (!haveFmt) return {0, 0, 0, 0, {}, "data before fmt"};
            // The bytes are taken as 16-bit samples whatever bits says; the caller checks that
            // field. An odd last byte is dropped: 7 bytes give 3 samples and 6 bytes are copied.
            w.samples.resize(size / 2);
            std::memcpy(w.samples.data(), b.constData() + body, w.samples.size() * 2);
            return w;
        }
        // RIFF chunks start on even offsets, and the padding byte is not counted in size. A chunk
        // of 5 bytes is therefore stepped over as 6; without this, the next header would be read
        // one byte off.
        at = body + size + (size & 1);
    }
    w.error = "no data chunk";
    return w;
}

TEST(Assets, EverySoundOfTheManifestIsAMono16BitWavOfSaneLength) {
    // Without this stop, the manifest folder would be looked up as /assets/sounds, and the test
    // would fail on the count with a misleading message.
    ASSERT_FALSE(sourceDir().isEmpty()) << "run from the build directory (CMakeCache.txt)";
    const std::vector<QString> files = manifestSounds();
    EXPECT_EQ(files.size(), 115u) << "the game names 115 sound files";
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const Wav w = readWav("geluiden/" + file);
        ASSERT_EQ(w.error, "");
        EXPECT_EQ(w.format, 1) << "PCM";
        EXPECT_EQ(w.channels, 1);
        EXPECT_EQ(w.bits, 16);
        // Stops the test here because the next line divides by the rate.
        ASSERT_GT(w.rate, 0u);
        // Samples divided by rate is the length only for a single channel, which the check above
        // expects: 44100 samples at 44100 a second last 1 second.
        const double seconds = static_cast<double>(w.samples.size()) / w.rate;
        EXPECT_GT(seconds, 0.1);
        EXPECT_LT(seconds, 8.0);
        // The samples are widened to int before abs, since 32768, the size of the lowest sample,
        // does not fit in 16 bits. A sample at either extreme, 32767 or -32768, fails the clipping
        // check.
        int peak = 0;
        for (std::int16_t s : w.samples)
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 3000) << "audible";
        EXPECT_LT(peak, 32767) << "not clipped";
    }
}

TEST(Assets, SoundsPlayedToTheirEndBeforeAScreenAppearsStayShort) {
    // The chooser and farewell tunes block the child; so do the right-answer bells of sheet 4.
    const std::map<QString, double> longest = {{"tune1.wav", 2.6},
                                               {"tune3.wav", 3.6},
                                               {"chime.wav", 1.2},
                                               {"deurbel.wav", 1.2},
                                               {"kikker.wav", 1.2}};
    for (const auto& [file, limit] : longest) {
        const Wav w = readWav("geluiden/" + file);
        ASSERT_EQ(w.error, "") << file.toStdString();
        // A rate of 0 cannot slip through: the floating-point division then gives infinity or
        // not-a-number, and neither is less than the limit.
        EXPECT_LT(static_cast<double>(w.samples.size()) / w.rate, limit) << file.toStdString();
    }
}

struct PictureUse {
    std::string control; // "frmOPGAVE0004.Image1"
    kk::ControlSpec entry;
};

// Groups the controls by picture id, so each test loads a picture once and checks it against all
// its users. A key is made only when a control is added, so no list is empty and front() may be
// called on it.
std::map<std::string, std::vector<PictureUse>> layoutPictures() {
    std::map<std::string, std::vector<PictureUse>> uses;
    const QDir dir(":/layouts");
    for (const QString& name : dir.entryList({"*.json"}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        const kk::FormLayout layout = kk::parseLayout(f.readAll(), name.toStdString());
        for (const kk::ControlSpec& c : layout.controls) {
            if (c.picture.empty()) continue;
            std::string ref = layout.form + "." + c.name;
            // A negative index marks a control outside any control array. Others get their number,
            // as in "Image1(2)", so that a failure names the exact one.
            if (c.index >= 0) ref += "(" + std::to_string(c.index) + ")";
            uses[c.picture].push_back({ref, c});
        }
    }
    return uses;
}

// Gives a null image when the resource is missing or does not decode, so callers check isNull()
// before using pixels or sizes. The id "shared/klaar" becomes ":/pictures/shared/klaar.png".
QImage picture(const std::string& id) {
    return QImage(QString(":/pictures/%1.png").arg(QString::fromStdString(id)));
}

TEST(Assets, EveryLayoutPictureIsBuiltInAndDecodes) {
    const auto uses = layoutPictures();
    // With no pictures found the loop would check nothing and the test would pass, so an empty
    // result is a failure.
    ASSERT_FALSE(uses.empty());
    for (const auto& [id, controls] : uses) {
        EXPECT_FALSE(picture(id).isNull()) << id << " (used by " << controls.front().control << ")";
    }
}

TEST(Assets, PicturesShownAtNaturalSizeFitTheirControls) {
    for (const auto& [id, controls] : layoutPictures()) {
        const QImage img = picture(id);
        if (img.isNull()) continue; // reported by the test above
        // Layouts measure in twips, 15 to a pixel here: a picture of 35 x 57 pixels needs a
        // control of 525 x 855. Whole pixels give exact products, so comparing for equality works.
        const double w = img.width() * 15.0, h = img.height() * 15.0;
        for (const PictureUse& u : controls) {
            SCOPED_TRACE(u.control + " shows " + id);
            const kk::ControlSpec& c = u.entry;
            if (c.kind == kk::ControlKind::Image && !c.stretch) {
                // An image without stretching takes its picture's size: the layout gives that size.
                EXPECT_EQ(c.width, w);
                EXPECT_EQ(c.height, h);
            } else if (c.kind == kk::ControlKind::TransPicture && c.settings.value("Style").toInt(1) == 0) {
                // Natural size from the top left; the control may leave a strip below (1920 x 1500).
                EXPECT_EQ(c.width, w);
                EXPECT_LE(h, c.height);
                // The strip may be at most 60 twips, or 4 pixels. A picture 96 pixels high is 1440
                // twips, which just passes in a control 1500 high.
                EXPECT_GE(h, c.height - 60);
            }
            // Picture boxes show their picture from the top left and clip it (the pictogram boxes
            // of sheets 11 and 20 are two pixels shorter than the pictogram): sizes checked below.
        }
    }
}

TEST(Assets, PicturesHaveTheSizesTheScreensAreDrawnFor) {
    // Sizes the screens' descriptions give in pixels.
    const std::map<std::string, QSize> sizes = {{"shared/picto_02", {35, 57}},
                                                {"shared/picto_04", {35, 57}},
                                                {"shared/picto_07", {35, 57}},
                                                {"shared/picto_11", {35, 57}},
                                                {"shared/picto_14", {35, 57}},
                                                {"shared/picto_17", {35, 57}},
                                                {"shared/picto_20", {35, 57}},
                                                {"shared/picto_24", {35, 57}},
                                                {"shared/picto_26", {35, 57}},
                                                {"shared/picto_29", {35, 57}},
                                                {"shared/mouse", {211, 165}},
                                                {"shared/klaar", {128, 96}},
                                                {"shared/tobbel_stand", {100, 108}},
                                                {"shared/banner_zonnekaartjes", {483, 41}},
                                                {"frmOPSTART/banner", {448, 104}},
                                                {"frmOPSTART/loudspeaker", {135, 115}},
                                                {"frmOPSTART/park", {514, 362}},
                                                {"frmSTART0001/tower_placeholder", {189, 341}},
                                                {"frmSTART0001/twins_hammock", {142, 77}},
                                                {"frmPICTO/picto_white", {45, 76}},
                                                {"frmEINDE/frame1", {711, 385}},
                                                {"frmEINDE/frame2", {711, 385}},
                                                {"frmOPGAVE0004/row1_bones", {495, 43}},
                                                {"frmOPGAVE0004/row2_dogs", {527, 111}},
                                                {"frmOPGAVE0004/row3_sticks", {525, 144}},
                                                {"frmOPGAVE0004y/tob1_sniff_right", {115, 66}},
                                                {"frmOPGAVE0004y/tob2_sniff_left", {115, 66}},
                                                {"frmOPGAVE0004y/bigball1_threecolour", {126, 119}},
                                                {"frmOPGAVE0004y/bigball2_middle", {120, 109}},
                                                {"frmOPGAVE0004y/imgBAL6_manycolour", {99, 102}},
                                                {"frmOPGAVE0004y/imgBAL0", {92, 91}},
                                                {"frmOPGAVE0004y/imgBAL1", {92, 91}},
                                                {"frmOPGAVE0004y/imgBAL2", {92, 91}},
                                                {"frmOPGAVE0004y/imgBAL3", {92, 91}},
                                                {"frmOPGAVE0004y/imgBAL4", {92, 91}}};
    for (const auto& [id, size] : sizes) {
        const QImage img = picture(id);
        ASSERT_FALSE(img.isNull()) << id;
        EXPECT_EQ(img.size(), size) << id;
    }
}

TEST(Assets, TransparentPicturesHaveASeeThroughTopLeftPixel) {
    std::vector<std::string> ids;
    for (const auto& [id, controls] : layoutPictures())
        for (const PictureUse& u : controls)
            if (u.entry.kind == kk::ControlKind::TransPicture) ids.push_back(id);
    // The finish picture, the standing mascot and the chooser's hammock are transparent wherever shown.
    ids.insert(ids.end(), {"shared/klaar", "shared/tobbel_stand", "frmSTART0001/twins_hammock"});
    // An id appears once for each control that uses it, so a picture may be checked several times;
    // that costs time but changes no result.
    for (const std::string& id : ids) {
        const QImage img = picture(id);
        ASSERT_FALSE(img.isNull()) << id;
        EXPECT_TRUE(img.hasAlphaChannel()) << id;
        // The corner must be fully transparent; a faint, partly transparent pixel fails too.
        EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << id;
    }
}

TEST(Assets, TheFarewellFramesDifferOnlyByThePaw) {
    const QImage a = picture("frmEINDE/frame1"), b = picture("frmEINDE/frame2");
    ASSERT_EQ(a.size(), b.size());
    // Grows into the smallest rectangle holding every changed pixel. It starts empty, and uniting
    // it with the first pixel gives just that pixel.
    QRect differ;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) differ |= QRect(x, y, 1, 1);
    ASSERT_FALSE(differ.isEmpty()) << "the paw must move";
    // This measures the enclosing rectangle, not the number of changed pixels, so two stray pixels
    // in opposite corners fail. For frames of 711 x 385 the limit is 13686: a changed area of 120
    // x 110, or 13200, passes.
    EXPECT_LT(differ.width() * differ.height(), a.width() * a.height() / 20) << "only a small part changes";
}

TEST(Assets, TheTenSheetPicturesDecodeAndFitBesideTheChooserButtons) {
    for (const char* name : {"02R.gif", "04R.gif", "07R.gif", "11R.gif", "14R1.gif", "17R.gif", "20R.gif",
                             "24R.gif", "26R.gif", "29R.gif"}) {
        const QImage img(QString("figuren/") + name);
        ASSERT_FALSE(img.isNull()) << name;
        // At 15 twips a pixel the buttons start at pixel 602, so the widest picture allowed leaves
        // 99 pixels for margins. The greatest height, 489 pixels, is 7335 of the 8490 twips.
        EXPECT_LE(img.width(), 503) << name;  // the chooser's buttons start at 9030 twips
        EXPECT_LE(img.height(), 489) << name; // the chooser is 8490 twips high
        EXPECT_GE(img.width(), 189) << name;
    }
}

} // namespace
