/*
 * Replaces listed words in a text by their phonemes. The constructor joins all words into one
 * pattern; apply walks its matches once and looks each word up again among the entries. Both
 * ignore letter case, as does the check for duplicates in load, so a loaded word has one answer.
 */
#include "Lexicon.h"

#include "Error.h"

#include <QFile>
#include <algorithm>

namespace kk::assetgen {

Lexicon::Lexicon(std::vector<LexiconEntry> entries) : entries_(std::move(entries)) {
    // Without words the pattern would match the empty string; apply checks for the same case.
    if (entries_.empty()) return;
    // Longest words first, so that "Tobbels" is not taken for "Tobbel" and a stray "s".
    std::vector<QString> words;
    // Escaping makes a dot or bracket in a word stand for itself.
    for (const LexiconEntry& e : entries_)
        words.push_back(QRegularExpression::escape(e.word));
    std::sort(words.begin(), words.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    // Group 1 takes ready phonemes, group 2 a word with no letter or digit beside it: "Tobbel"
    // matches in "Tobbel!" but not in "Tobbeltje". Group 1 comes first, so words inside [[ ]] are
    // swallowed whole.
    QStringList alternatives(words.begin(), words.end());
    // Either phonemes already given (kept as they are) or a word of the lexicon standing alone.
    pattern_ = QRegularExpression(
        R"((\[\[.*?\]\])|(?<![\p{L}\p{N}])()" + alternatives.join('|') + R"()(?![\p{L}\p{N}]))",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
}

Lexicon Lexicon::load(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw Error("cannot read the lexicon " + path);
    std::vector<LexiconEntry> entries;
    int lineNumber = 0;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        ++lineNumber;
        QString line = QString::fromUtf8(raw);
        // The cut comes before the split, so a # can be part of neither word nor phonemes.
        if (const qsizetype hash = line.indexOf('#'); hash >= 0) line.truncate(hash);
        const QStringList fields = line.split(QRegularExpression(R"(\s+)"), Qt::SkipEmptyParts);
        if (fields.isEmpty()) continue;
        const QString where = QString("%1, line %2").arg(path).arg(lineNumber);
        // A remark without its # counts as extra fields and is refused.
        if (fields.size() != 2)
            throw Error(where + ": needs a word and its phonemes (a comment starts with #)");
        if (fields[1].contains("[[") || fields[1].contains("]]"))
            throw Error(where + ": phonemes without the [[ ]] around them");
        for (const LexiconEntry& e : entries)
            if (e.word.compare(fields[0], Qt::CaseInsensitive) == 0)
                throw Error(where + ": '" + fields[0] + "' is in the lexicon twice");
        entries.push_back({fields[0], fields[1]});
    }
    return Lexicon(std::move(entries));
}

QString Lexicon::phonemesOf(const QString& word) const {
    for (const LexiconEntry& e : entries_)
        if (e.word.compare(word, Qt::CaseInsensitive) == 0) return e.phonemes;
    return {};
}

QString Lexicon::apply(const QString& text) const {
    if (entries_.empty()) return text;
    QString out;
    qsizetype at = 0;
    for (auto it = pattern_.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Copies the text between matches. In "Hoi Tobbel!" this adds "Hoi ", the next line adds
        // the phonemes, and the "!" follows after the loop.
        out += text.mid(at, m.capturedStart() - at);
        out += m.hasCaptured(1) ? m.captured(1) : "[[" + phonemesOf(m.captured(2)) + "]]";
        at = m.capturedEnd();
    }
    out += text.mid(at);
    return out;
}

} // namespace kk::assetgen
