#pragma once
// The pronunciation lexicon (assets/sounds/lexicon.tsv): words espeak-ng's Dutch says wrong, with
// the phonemes to say instead. Applied to what is spoken, never to what a screen shows.

#include <QRegularExpression>
#include <QString>
#include <vector>

namespace kk::assetgen {

struct LexiconEntry {
    QString word;     // as written in the file
    QString phonemes; // espeak-ng phoneme mnemonics, without the [[ ]]
};

class Lexicon {
  public:
    Lexicon() = default;
    explicit Lexicon(std::vector<LexiconEntry> entries);

    // Reads the file: one entry a line, word and phonemes separated by blanks or tabs, the rest
    // of the line (and every line starting with #) a comment.
    static Lexicon load(const QString& path);

    // Every whole word of the lexicon, in any letter case, replaced by its phonemes in espeak-ng's
    // [[...]] notation; phonemes already in the text are left alone.
    [[nodiscard]] QString apply(const QString& text) const;

    [[nodiscard]] const std::vector<LexiconEntry>& entries() const { return entries_; }
    // The phonemes of a word, matched in any letter case; empty if it is not in the lexicon.
    [[nodiscard]] QString phonemesOf(const QString& word) const;

  private:
    std::vector<LexiconEntry> entries_;
    QRegularExpression pattern_;
};

} // namespace kk::assetgen
