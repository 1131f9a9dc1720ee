// What the child hears: every spoken text said with the pronunciation lexicon and checked word by
// word against the phonemes a Dutch speaker expects, and every spoken file of geluiden/ at one even
// pace. Runs with the build directory as working directory (the generated files are there).
#include "assetgen/Lexicon.h"
#include "assetgen/Speech.h"
#include "assetgen/SpeechPace.h"
#include "platform/WavFile.h"
#include "support/TestData.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <memory>

using kk::test::sourceDir;

using kk::assetgen::Lexicon;
using kk::assetgen::Speaker;
using kk::assetgen::Spoken;
using kk::assetgen::VoiceSettings;

namespace {

// The pace every spoken file must keep, in syllables a second.
constexpr double kSlowest = 3.0;
constexpr double kFastest = 3.6;

// How each word must come out of espeak-ng (as `espeak-ng -x` writes it): every word of the
// lexicon, and the words whose faults a Dutch ear would catch first.
const std::map<QString, QString> kExpected = {
    {"Tobbel", "t'Ob@l"},
    {"Tobbels", "t'Ob@ls"},
    {"Selinde", "s@l'Ind@"},
    {"Korvan", "k'OrvAn"},
    {"één", "'e:n"},
    {"eén", "'e:n"},
    {"een", "@n"},
    {"drie", "dr'i"},
    {"dikste", "d'Ikst@"},
    {"lettertje", "l'Et@rt;@"},
    {"cijfertje", "s'EIf@rt;@"},
    {"zonnebril", "z'On@br,Il"},
    {"bolletjes", "b'Ol@t;@s"},
    {"middelste", "m'Id@lst@"},
    {"puzzelstukje", "p'8z@lst,8kj@"},
    {"bovenste", "b'o:v@nst@"},
    {"hetzelfde", "h@tz'Elvd@"},
    {"Onze", "'Onz@"},
    {"achterpoten", "'Axt@rp,o:t@n"},
    {"Vooraleer", "v,o:ra:l'I:r"},
    {"Herken", "hErk'En"},
    {"potloden", "p'Otlo:d@n"},
    {"zandkasteel", "z'AntkAst,e:l"},
    {"meisjes", "m'EIS@s"},
    // espeak-ng hands a final consonant to the next word ("met de" is mE t@): these keep it.
    {"hokjes", "h'Okj@s"},
    {"jongens", "j'ON@ns"},
    {"met", "mEt"},
};

QJsonObject speechManifest() {
    QFile f(sourceDir() + "/assets/sounds/speech.json");
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << "assets/sounds/speech.json";
    return QJsonDocument::fromJson(f.readAll()).object();
}

struct SpokenText {
    QString file, say;
};

std::vector<SpokenText> spokenTexts() {
    std::vector<SpokenText> texts;
    for (const QJsonValue v : speechManifest().value("sounds").toArray())
        texts.push_back({v.toObject().value("file").toString(), v.toObject().value("say").toString()});
    return texts;
}

Lexicon lexicon() {
    return Lexicon::load(sourceDir() + "/assets/sounds/lexicon.tsv");
}

Speaker& speaker() {
    static const std::unique_ptr<Speaker> s = [] {
        return std::make_unique<Speaker>(VoiceSettings::fromJson(speechManifest().value("voice").toObject()));
    }();
    return *s;
}

// The words of espeak-ng's phoneme output, without the pause and boundary marks around them.
std::vector<QString> phonemeWords(const Spoken& spoken) {
    std::vector<QString> words;
    for (QString w : kk::assetgen::joinedPhonemes(spoken.phonemes)
                         .split(QRegularExpression(R"(\s+)"), Qt::SkipEmptyParts)) {
        w.remove(QRegularExpression(R"(^[_!|:]+|[_!|:]+$)"));
        if (!w.isEmpty()) words.push_back(w);
    }
    return words;
}

// Whether the expected phonemes are one word of what was said. espeak-ng may hand a word's last
// sound to the next word ("meisjes zijn" comes out as m'EIS@ sEIn): that counts as said.
bool says(const std::vector<QString>& words, const QString& expected) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == expected) return true;
        if (i + 1 < words.size() && expected.size() > words[i].size() && expected.startsWith(words[i]) &&
            words[i + 1].startsWith(expected.mid(words[i].size())))
            return true;
    }
    return false;
}

bool hasWord(const QString& text, const QString& word) {
    const QRegularExpression re(
        "(?<![\\p{L}\\p{N}])" + QRegularExpression::escape(word) + "(?![\\p{L}\\p{N}])",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return re.match(text).hasMatch();
}

std::string show(const std::vector<QString>& words) {
    QStringList l(words.begin(), words.end());
    return l.join(' ').toStdString();
}

TEST(Lexicon, ReplacesWholeWordsInAnyCaseAndLeavesTheRest) {
    const Lexicon lex({{"Tobbel", "t'Ob@l"}, {"Tobbels", "t'Ob@ls"}, {"eén", "'e:n"}, {"een", "_|@n"}});
    struct Case {
        const char* text;
        const char* said;
    } cases[] = {
        {"Klik op Tobbel.", "Klik op [[t'Ob@l]]."},
        {"TOBBEL en tobbel", "[[t'Ob@l]] en [[t'Ob@l]]"},
        {"alle Tobbels, Tobbeltje", "alle [[t'Ob@ls]], Tobbeltje"},
        {"Eén kluifbeentje, een bal", "[['e:n]] kluifbeentje, [[_|@n]] bal"},
        {"met een...", "met [[_|@n]]..."},
        {"geen been", "geen been"},
        {"[[t'Ob@l]] Tobbel", "[[t'Ob@l]] [[t'Ob@l]]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lex.apply(QString::fromUtf8(c.text)).toStdString(), c.said) << c.text;
}

TEST(Lexicon, EveryEntryHasAnExpectedPronunciation) {
    const Lexicon lex = lexicon();
    ASSERT_FALSE(lex.entries().empty());
    for (const auto& e : lex.entries()) {
        const auto it = std::find_if(kExpected.begin(), kExpected.end(), [&](const auto& x) {
            return x.first.compare(e.word, Qt::CaseInsensitive) == 0;
        });
        EXPECT_NE(it, kExpected.end()) << e.word.toStdString() << " has no expected phonemes in this test";
    }
}

// Each word on its own and in every spoken text that has it, said as the lexicon applies it.
TEST(Speech, WordsComeOutAsADutchSpeakerSaysThem) {
    const Lexicon lex = lexicon();
    const std::vector<SpokenText> texts = spokenTexts();
    ASSERT_EQ(texts.size(), 74u);
    std::map<QString, std::vector<QString>> said;
    for (const SpokenText& t : texts)
        said[t.file] = phonemeWords(speaker().speak(lex.apply(t.say), 135));
    for (const auto& [word, phonemes] : kExpected) {
        // In a sentence of its own, as a lone word gets a stress it does not have in a sentence.
        const std::vector<QString> alone =
            phonemeWords(speaker().speak(lex.apply("Zeg " + word + " nu."), 135));
        EXPECT_TRUE(says(alone, phonemes))
            << word.toStdString() << " on its own: " << show(alone) << ", not " << phonemes.toStdString();
        for (const SpokenText& t : texts) {
            if (!hasWord(t.say, word)) continue;
            const std::vector<QString>& words = said[t.file];
            EXPECT_TRUE(says(words, phonemes))
                << t.file.toStdString() << " says \"" << word.toStdString() << "\" wrong: " << show(words)
                << " (expected " << phonemes.toStdString() << ")";
        }
    }
    // The mascot's name is in 23 texts (and Tobbels in one more); none may fall back to to-BEL.
    int withTobbel = 0;
    for (const SpokenText& t : texts) {
        withTobbel += hasWord(t.say, "Tobbel") ? 1 : 0;
        for (const QString& w : said[t.file])
            EXPECT_FALSE(w.contains("tOb'El")) << t.file.toStdString() << ": " << show(said[t.file]);
    }
    EXPECT_EQ(withTobbel, 23);
}

std::vector<float> loadSamples(const QString& file) {
    const kk::WavResult wav = kk::loadWavFile(("geluiden/" + file).toStdString());
    EXPECT_TRUE(wav.ok()) << file.toStdString() << ": " << wav.error;
    std::vector<float> samples;
    if (wav.ok())
        for (const std::int16_t s : wav.sound->samples)
            samples.push_back(static_cast<float>(s) / 32768.0f);
    return samples;
}

// Syllables from what espeak-ng says, seconds from the file as the game loads it.
TEST(Speech, EverySpokenFileKeepsTheChildPace) {
    const Lexicon lex = lexicon();
    std::vector<std::pair<double, QString>> rates;
    for (const SpokenText& t : spokenTexts()) {
        const double seconds = kk::assetgen::soundingSeconds(loadSamples(t.file), kk::PcmSound::kRate);
        const int syllables = speaker().speak(lex.apply(t.say), 135).syllables;
        ASSERT_GT(seconds, 0.0) << t.file.toStdString();
        const double rate = syllables / seconds;
        EXPECT_GE(rate, kSlowest) << t.file.toStdString() << ": " << syllables << " syllables in " << seconds
                                  << " s";
        EXPECT_LE(rate, kFastest) << t.file.toStdString() << ": " << syllables << " syllables in " << seconds
                                  << " s";
        rates.emplace_back(rate, t.file);
    }
    ASSERT_EQ(rates.size(), 74u);
    std::sort(rates.begin(), rates.end());
    std::printf("slowest %s %.2f, fastest %s %.2f syllables a second\n", qPrintable(rates.front().second),
                rates.front().first, qPrintable(rates.back().second), rates.back().first);
}

// A short pause after a comma and a longer one between sentences; none that leaves a child
// wondering whether the sentence is over. Inside a clause espeak-ng makes its own short breaks
// (before "als" in "hokjes als er ballen zijn": about 0.2 s).
TEST(Speech, PausesAtCommasAndBetweenSentencesAreShort) {
    for (const SpokenText& t : spokenTexts()) {
        const double pause = kk::assetgen::longestPause(loadSamples(t.file), kk::PcmSound::kRate);
        const QString inside = t.say.chopped(1);
        const bool sentences = inside.contains(QRegularExpression(R"([.?!] )"));
        const bool comma = inside.contains(", ");
        if (sentences)
            EXPECT_TRUE(pause >= 0.35 && pause <= 0.6)
                << t.file.toStdString() << ": " << pause << " s between sentences";
        else if (comma)
            EXPECT_TRUE(pause >= 0.2 && pause <= 0.4)
                << t.file.toStdString() << ": " << pause << " s at the comma";
        else
            EXPECT_LE(pause, 0.25) << t.file.toStdString() << ": " << pause << " s inside one clause";
    }
}

} // namespace
