// Files a parent may delete or damage: sounds in geluiden, sheet pictures in figuren, and whatever
// ends up in the name box. The game plays on with what it can use, and says once, in one line
// naming the file, what it cannot.
#include "app/Game.h"
#include "app/SharedState.h"
#include "app/frmOPSTART.h"
#include "app/frmSTART0001.h"
#include "app_support.h"
#include "platform/DefaultSound.h"
#include "platform/Forms.h"
#include "platform/SilentAudioOutput.h"
#include "platform/SoundSystem.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/TextBox.h"
#include "sound_support.h"
#include "support/GameTest.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>
#include <chrono>
#include <functional>
#include <map>
#include <optional>

namespace kk::test {
namespace {

namespace fs = std::filesystem;
using SoundPtr = std::shared_ptr<const PcmSound>;

// The silent output (sounds last as long as they would), keeping what was started.
class LoggingOutput final : public AudioOutput {
  public:
    void start(SoundPtr s) override {
        started.push_back(s);
        silent.start(std::move(s));
    }
    void stop() override { silent.stop(); }
    void waitUntilEnded() override { silent.waitUntilEnded(); }
    [[nodiscard]] bool isPlaying() const override { return silent.isPlaying(); }

    std::vector<SoundPtr> started;
    SilentAudioOutput silent;
};

// The lines the game wrote about its files.
std::vector<std::string> gameLines(const std::string& captured) {
    std::vector<std::string> lines;
    std::istringstream in(captured);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("kriebelklas:", 0) == 0) lines.push_back(line);
    return lines;
}

// The game in a working directory of its own, with copies of the generated sounds and pictures
// that a test may damage, and the real sound system over the silent output.
class BadFiles : public GameTest {
  protected:
    void SetUp() override {
        const fs::path build = fs::current_path();
        GameTest::SetUp();
        work.emplace();
        for (const char* folder : {"geluiden", "figuren"})
            if (fs::exists(build / folder))
                fs::copy(build / folder, work->root() / folder, fs::copy_options::recursive);
        fs::create_directories(work->root() / "geluiden");
        fs::create_directories(work->root() / "figuren");
        auto logging = std::make_unique<LoggingOutput>();
        output = logging.get();
        sounds = std::make_unique<SoundSystem>(std::move(logging));
        setSoundPlayer(sounds.get());
    }
    void TearDown() override {
        GameTest::TearDown();
        sounds.reset();
        work.reset();
    }

    void startAndEnterName() {
        startGame();
        processEvents();
        pressEnter(frmOPSTART());
    }
    // How long the sound lasts, in milliseconds.
    static double lengthMs(const SoundPtr& s) { return s ? static_cast<double>(s->durationMs()) : 0.0; }

    std::optional<TempWorkDir> work;
    LoggingOutput* output = nullptr;
    std::unique_ptr<SoundSystem> sounds;
};

// ---- sounds ----------------------------------------------------------------------------------

constexpr int kLengthMs = 600;

Bytes pcm8(int ms) {
    Bytes b(static_cast<std::size_t>(ms) * 441 / 10);
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] = static_cast<std::uint8_t>(40 + i % 170);
    return b;
}
Bytes stereo16(int ms) {
    std::vector<std::int16_t> left = pattern(ms, 1), both;
    for (const std::int16_t s : left) {
        both.push_back(s);
        both.push_back(static_cast<std::int16_t>(-s));
    }
    return pcm16(both);
}
Bytes mono16At(std::uint32_t rate, int ms) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(ms) * rate / 1000);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(1000 + (i * 37) % 20000);
    return pcm16(samples);
}

struct SoundDamage {
    const char* what;
    // Writes the damaged file; nullopt removes it.
    std::function<std::optional<Bytes>(const Bytes& original)> make;
    // The length it plays for, or nullopt when it cannot be played at all.
    std::optional<int> playsMs;
};

const SoundDamage kSoundDamages[] = {
    {"missing", [](const Bytes&) { return std::optional<Bytes>(); }, std::nullopt},
    {"empty", [](const Bytes&) { return std::optional<Bytes>(Bytes{}); }, std::nullopt},
    {"not_a_wav",
     [](const Bytes&) {
         return std::optional<Bytes>(Bytes{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0});
     },
     std::nullopt},
    {"cut_in_its_header",
     [](const Bytes& b) { return std::optional<Bytes>(Bytes(b.begin(), b.begin() + 30)); }, std::nullopt},
    {"cut_in_its_sound",
     [](const Bytes&) {
         Bytes b = wav({}, pcm16(pattern(2 * kLengthMs)));
         b.resize(44 + static_cast<std::size_t>(kLengthMs) * 441 / 10 * 2); // half of the samples are there
         return std::optional<Bytes>(b);
     },
     kLengthMs},
    {"eight_bit",
     [](const Bytes&) { return std::optional<Bytes>(wav(WavSpec(1, 1, 44100, 8), pcm8(kLengthMs))); },
     kLengthMs},
    {"stereo", [](const Bytes&) { return std::optional<Bytes>(wav(WavSpec(1, 2), stereo16(kLengthMs))); },
     kLengthMs},
    {"rate_48k",
     [](const Bytes&) { return std::optional<Bytes>(wav(WavSpec(1, 1, 48000), mono16At(48000, kLengthMs))); },
     kLengthMs},
};

void PrintTo(const SoundDamage& d, std::ostream* os) {
    *os << d.what;
}

class DamagedSound : public BadFiles, public testing::WithParamInterface<SoundDamage> {};

// The same damage to one sound of each kind of call: the start page's tune (background, silent when
// missing), the chooser's tune (played to its end, silent when missing) and the first instruction
// of sheet 26 (background, the default sound when missing). The road plays on either way.
TEST_P(DamagedSound, PlaysWhatItCanAndNamesTheRestOnce) {
    const SoundDamage& damage = GetParam();
    const std::map<std::string, int> files = {
        {"tune2.wav", 3}, {"tune1.wav", 2}, {"opq1.wav", 1}}; // file and the flags it is played with
    for (const auto& [name, flags] : files) {
        const fs::path file = work->root() / "geluiden" / name;
        Bytes original;
        if (fs::exists(file)) {
            std::ifstream in(file, std::ios::binary);
            original.assign(std::istreambuf_iterator<char>(in), {});
        }
        if (original.size() < 64) original = wav({}, pcm16(pattern(kLengthMs)));
        const auto damaged = damage.make(original);
        fs::remove(file);
        if (damaged) writeFile(file, *damaged);
    }

    testing::internal::CaptureStderr();
    startGame();
    processEvents();
    ASSERT_EQ(front(), &frmOPSTART());
    const std::size_t afterStart = output->started.size();
    pressEnter(frmOPSTART());
    click(frmOPSTART().button("cmdSTART", 8)); // "Blaadje 26"
    const std::int64_t beforeTune = clock.nowMs();
    idle(100);
    const std::int64_t tuneMs = clock.nowMs() - beforeTune - 100;
    const std::size_t afterTune = output->started.size();
    ASSERT_EQ(front(), &frmSTART0001());
    // Twice to the exercise and back: a file is named once however often it is played.
    for (int visit = 0; visit < 2; ++visit) {
        click(frmSTART0001().button("cmdSOORT", 0));
        ASSERT_NE(front(), nullptr);
        EXPECT_EQ(front()->name(), "frmOPGAVE0026");
        click(front()->control("picEINDE"));
        EXPECT_EQ(front(), &frmSTART0001());
    }
    click(frmSTART0001().button("cmdSOORT", 3));
    EXPECT_EQ(front(), &frmOPSTART());
    const std::vector<std::string> lines = gameLines(testing::internal::GetCapturedStderr());
    EXPECT_TRUE(faults.empty());

    const auto& started = output->started;
    const SoundPtr instruction = started.size() > afterTune ? started[afterTune] : nullptr;
    if (damage.playsMs) {
        EXPECT_TRUE(lines.empty()) << lines.front();
        ASSERT_EQ(afterStart, 1u) << "the start tune plays";
        EXPECT_NEAR(lengthMs(started[0]), *damage.playsMs, 2);
        EXPECT_NEAR(static_cast<double>(tuneMs), *damage.playsMs, 2) << "the chooser waits for its tune";
        ASSERT_NE(instruction, nullptr);
        EXPECT_NE(instruction, defaultSound());
        EXPECT_NEAR(lengthMs(instruction), *damage.playsMs, 2);
    } else {
        EXPECT_EQ(afterStart, 0u) << "flags 3: nothing plays";
        EXPECT_EQ(afterTune, 0u) << "flags 2: nothing plays";
        EXPECT_EQ(tuneMs, 0) << "flags 2: not waited for";
        ASSERT_NE(instruction, nullptr) << "flags 1: the default sound plays";
        EXPECT_EQ(instruction, defaultSound());
        ASSERT_EQ(lines.size(), 3u);
        for (const char* name : {"geluiden\\tune2.wav", "geluiden\\tune1.wav", "geluiden\\opq1.wav"})
            EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                    [&](const std::string& l) { return l.find(name) != std::string::npos; }),
                      1)
                << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Wav, DamagedSound, testing::ValuesIn(kSoundDamages),
                         [](const testing::TestParamInfo<SoundDamage>& p) {
                             return std::string(p.param.what);
                         });

// ---- sheet pictures ----------------------------------------------------------------------------

struct PictureDamage {
    const char* what;
    int button; // the start page's sheet button whose picture it is
    const char* file;
    std::function<void(const fs::path&)> damage;
};

// A different sheet per case: a name is reported once per run of the program.
const PictureDamage kPictureDamages[] = {
    {"missing", 1, "figuren\\04R.gif", [](const fs::path& f) { fs::remove(f); }},
    {"empty", 2, "figuren\\07R.gif", [](const fs::path& f) { writeFile(f, {}); }},
    {"not_a_gif", 3, "figuren\\11R.gif",
     [](const fs::path& f) { writeFile(f, wav({}, pcm16(pattern(50)))); }},
    {"cut_in_its_header", 6, "figuren\\20R.gif",
     [](const fs::path& f) {
         writeFile(f, {'G', 'I', 'F', '8', '9', 'a', 3});
     }},
};

void PrintTo(const PictureDamage& d, std::ostream* os) {
    *os << d.what << ' ' << d.file;
}

class DamagedPicture : public BadFiles, public testing::WithParamInterface<PictureDamage> {};

TEST_P(DamagedPicture, TheChooserShowsWithoutItAndTheGameGoesOn) {
    const PictureDamage& c = GetParam();
    std::string relative = c.file;
    std::replace(relative.begin(), relative.end(), '\\', '/');
    c.damage(work->root() / relative);

    startAndEnterName();
    testing::internal::CaptureStderr();
    click(frmOPSTART().button("cmdSTART", c.button));
    idle(100);
    const std::vector<std::string> lines = gameLines(testing::internal::GetCapturedStderr());
    FrmSTART0001& chooser = frmSTART0001();
    EXPECT_EQ(front(), &chooser);
    EXPECT_TRUE(chooser.image("Image1").picture().isNull());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(c.file), std::string::npos) << lines[0];

    // The sheet is still played, and a sheet whose picture is sound still shows it.
    click(chooser.button("cmdSOORT", 0));
    ASSERT_NE(front(), nullptr);
    EXPECT_NE(front(), &chooser);
    click(front()->control("picEINDE"));
    EXPECT_EQ(front(), &chooser);
    click(chooser.button("cmdSOORT", 3));
    click(frmOPSTART().button("cmdSTART", 0)); // "Blaadje 2"
    EXPECT_FALSE(frmSTART0001().image("Image1").picture().isNull());
    EXPECT_TRUE(faults.empty());
}

INSTANTIATE_TEST_SUITE_P(Gif, DamagedPicture, testing::ValuesIn(kPictureDamages),
                         [](const testing::TestParamInfo<PictureDamage>& p) {
                             return std::string(p.param.what);
                         });

// ---- the name box ------------------------------------------------------------------------------

constexpr qsizetype kLongName = 100000;
// What the box keeps: enough for any first name, little enough to stay quick.
constexpr qsizetype kBoxLimit = 1000;

// Typed one key at a time into whatever has the focus, as a keyboard (or a child leaning on it)
// sends it.
void typeKeys(const QString& text) {
    sendKeys(text, [] { return QApplication::focusWidget(); });
}

struct LongName {
    const char* what;
    QString text;
    bool pasted;
};

// Accents, emoji (two UTF-16 units each, so the limit can fall inside one) and control characters;
// line breaks only where pasted (typed, a line break is the Enter key).
QString mixed(qsizetype length, bool lineBreaks) {
    const QString piece = QStringLiteral("Zoë Ångström 🦊🐶 \t\x01\x7f\u200b") +
                          (lineBreaks ? QStringLiteral("\r\n") : QString());
    QString s;
    while (s.size() < length)
        s += piece;
    s.truncate(length);
    return s;
}

void PrintTo(const LongName& n, std::ostream* os) {
    *os << n.what;
}

class NameBoxFlood : public BadFiles, public testing::WithParamInterface<LongName> {};

TEST_P(NameBoxFlood, NoHangNoCrashAndTheBoxKeepsASaneLength) {
    const LongName& c = GetParam();
    startGame();
    processEvents();
    TextBox& box = frmOPSTART().textBox("txtNAAM");
    ASSERT_TRUE(box.hasFocus());
    const auto started = std::chrono::steady_clock::now();
    if (c.pasted) {
        QGuiApplication::clipboard()->setText(c.text);
        QTest::keyClick(box.widget(), Qt::Key_V, Qt::ControlModifier);
    } else {
        typeKeys(c.text);
    }
    processEvents();
    const QString inBox = box.widget()->text();
    EXPECT_LE(inBox.size(), kBoxLimit);
    EXPECT_FALSE(inBox.isEmpty());
    pressEnter(frmOPSTART());
    const QImage shot = frmOPSTART().window()->grab().toImage();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    // A stall grows with the square of the length; the sanitizers make every key several times dearer.
#if defined(__SANITIZE_ADDRESS__)
    constexpr double kSecondsAllowed = 300.0;
#else
    constexpr double kSecondsAllowed = 60.0;
#endif
    EXPECT_LT(took.count(), kSecondsAllowed) << "a flood of keys must not stall the game";
    EXPECT_FALSE(shot.isNull());
    EXPECT_FALSE(frmOPSTART().textBox("txtNAAM").visible()) << "Enter took the name";
    EXPECT_LE(gPlayerName.size(), static_cast<std::size_t>(4 * kBoxLimit));
    EXPECT_EQ(frmOPSTART().label("lblSPELER").caption(), gPlayerName + " speelt.");
    EXPECT_TRUE(faults.empty());
}

INSTANTIATE_TEST_SUITE_P(Names, NameBoxFlood,
                         testing::Values(LongName{"typed_letters", QString(kLongName, QLatin1Char('w')),
                                                  false},
                                         LongName{"typed_mixed", mixed(kLongName, false), false},
                                         LongName{"pasted_mixed", mixed(kLongName, true), true}),
                         [](const testing::TestParamInfo<LongName>& p) { return std::string(p.param.what); });

} // namespace
} // namespace kk::test
