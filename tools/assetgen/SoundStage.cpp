/*
 * Turns the sound lists of <assets>/sounds into WAV files under geluiden. The lists are read and
 * checked in full first, so a bad entry throws before any sound is written. One thread then owns
 * the Speaker and says the texts in order, while parallelFor makes the synthesised sounds; both
 * bring their samples to a common loudness. The counter is atomic because both sides raise it, and
 * what the speech thread leaves behind is read only after the join.
 */
#include "SoundStage.h"

#include "Error.h"
#include "Json.h"
#include "Lexicon.h"
#include "Parallel.h"
#include "Speech.h"
#include "Synth.h"
#include "Wav.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <set>
#include <thread>

namespace kk::assetgen {

namespace {

// One loudness for everything the child hears (about -17 dBFS RMS of the sounding part).
constexpr double kTargetRms = 0.14;

struct SoundEntry {
    QString file;
    QJsonObject entry;
    QString where;
};

// The first four bytes of the name's SHA-1, highest byte first. The same file name gives the same
// seed on every run, whatever its case or its place in the list.
std::uint32_t seedFor(const QString& file) {
    const QByteArray h = QCryptographicHash::hash(file.toLower().toUtf8(), QCryptographicHash::Sha1);
    return static_cast<std::uint32_t>(static_cast<unsigned char>(h[0])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(h[1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(h[2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(h[3]));
}

} // namespace

void generateSounds(const QString& assetsDir, const QString& outDir) {
    QStringList paths;
    QDirIterator it(assetsDir + "/sounds", {"*.json"}, QDir::Files);
    while (it.hasNext())
        paths << it.next();
    std::sort(paths.begin(), paths.end());

    VoiceSettings voice;
    std::vector<SoundEntry> speech, synthesised;
    std::set<QString> seen;
    for (const QString& path : paths) {
        const QJsonObject root = readJsonFile(path).object();
        const QString rel = QDir(assetsDir).relativeFilePath(path);
        // A later file's "voice" replaces the whole settings: keys it leaves out return to the
        // defaults, not to the values of an earlier file.
        if (root.contains("voice")) voice = VoiceSettings::fromJson(root.value("voice").toObject());
        for (const QJsonValue v : root.value("sounds").toArray()) {
            const QJsonObject o = v.toObject();
            SoundEntry e{o.value("file").toString(), o, {}};
            e.where = QString("sound '%1' (assets/%2)").arg(e.file, rel);
            if (!e.file.endsWith(".wav") || e.file.contains('/') || e.file.contains('\\'))
                throw Error(e.where + ": \"file\" is a plain name ending in .wav");
            if (!seen.insert(e.file.toLower()).second)
                throw Error(e.where + ": the same file is listed twice (names match without regard to case)");
            // "say" is looked at first, so an entry that also has "voices" or "tune" is still
            // spoken.
            if (o.contains("say"))
                speech.push_back(e);
            else if (o.contains("voices") || o.contains("tune"))
                synthesised.push_back(e);
            else
                throw Error(e.where + ": needs \"say\" (speech), \"voices\" or \"tune\"");
        }
    }

    const QString lexiconPath = assetsDir + "/sounds/lexicon.tsv";
    const Lexicon lexicon = QFile::exists(lexiconPath) ? Lexicon::load(lexiconPath) : Lexicon();

    const QString dir = outDir + "/geluiden";
    QDir().mkpath(dir);
    std::atomic<int> done{0};
    // espeak-ng is not reentrant: all speech on one thread, the synthesis on the others.
    std::exception_ptr speechError;
    // Start values beyond any real pace, so that the first text sets both.
    double slowest = 1e9, fastest = 0;
    std::thread speaker([&] {
        try {
            Speaker s(voice);
            for (const SoundEntry& e : speech) {
                Spoken spoken = s.speakAtPace(lexicon.apply(e.entry.value("say").toString()));
                slowest = std::min(slowest, spoken.syllablesPerSecond());
                fastest = std::max(fastest, spoken.syllablesPerSecond());
                normalise(spoken.samples, kTargetRms);
                writeWav(dir + "/" + e.file, spoken.samples);
                ++done;
            }
        } catch (...) {
            // An exception that leaves a thread's function ends the program, so it is kept here
            // and thrown again after the join.
            speechError = std::current_exception();
        }
    });
    try {
        parallelFor(synthesised.size(), [&](std::size_t i) {
            const SoundEntry& e = synthesised[i];
            std::vector<float> samples = synthesize(e.entry, seedFor(e.file), e.where);
            // An entry's "loudness" scales the common target: 0.5 aims at an RMS of 0.07.
            normalise(samples, number(e.entry, "loudness", 1.0) * kTargetRms);
            writeWav(dir + "/" + e.file, samples);
            ++done;
        });
    } catch (...) {
        // Destroying a thread that has not been joined ends the program, so wait for the speech
        // before passing the error on. If both sides fail, the synthesis error is the one
        // reported.
        speaker.join();
        throw;
    }
    speaker.join();
    if (speechError) std::rethrow_exception(speechError);
    std::fprintf(stderr, "assetgen: sounds %d/%zu\n", done.load(), speech.size() + synthesised.size());
    if (!speech.empty())
        std::fprintf(stderr, "assetgen: speech at %.2f to %.2f syllables a second\n", slowest, fastest);
}

} // namespace kk::assetgen
