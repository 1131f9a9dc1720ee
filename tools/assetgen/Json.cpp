/*
 * Reads a whole file, blanks out its comments and parses what is left. The getters then fetch one
 * key of an object: number, string and boolean return the fallback for a missing key or a value of
 * another type, while requireNumber throws.
 */
#include "Json.h"

#include "Error.h"

#include <QFile>

namespace kk::assetgen {

namespace {

// Keeps every line break, so that line numbers in parse errors match the file on disk.
QByteArray stripComments(const QByteArray& in) {
    QByteArray out;
    out.reserve(in.size());
    bool inString = false;
    for (qsizetype i = 0; i < in.size(); ++i) {
        const char c = in[i];
        if (inString) {
            out += c;
            // The escaped character goes along unexamined, so the quote in \" does not end the
            // string.
            if (c == '\\' && i + 1 < in.size()) {
                out += in[++i];
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
            out += c;
        } else if (c == '/' && i + 1 < in.size() && in[i + 1] == '/') {
            // Stops on the line break, which the outer loop then skips; hence it is added by hand.
            while (i < in.size() && in[i] != '\n')
                ++i;
            out += '\n';
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

QJsonDocument readJsonFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw Error(QString("cannot read %1").arg(path));
    const QByteArray text = stripComments(file.readAll());
    QJsonParseError err{};
    QJsonDocument doc = QJsonDocument::fromJson(text, &err);
    if (err.error != QJsonParseError::NoError) {
        const auto line = text.left(err.offset).count('\n') + 1;
        throw Error(QString("%1:%2: %3").arg(path).arg(line).arg(err.errorString()));
    }
    return doc;
}

double number(const QJsonObject& o, const QString& key, double fallback) {
    const QJsonValue v = o.value(key);
    return v.isDouble() ? v.toDouble() : fallback;
}

double requireNumber(const QJsonObject& o, const QString& key, const QString& where) {
    const QJsonValue v = o.value(key);
    if (!v.isDouble()) throw Error(QString("%1: '%2' must be a number").arg(where, key));
    return v.toDouble();
}

QString string(const QJsonObject& o, const QString& key, const QString& fallback) {
    const QJsonValue v = o.value(key);
    return v.isString() ? v.toString() : fallback;
}

bool boolean(const QJsonObject& o, const QString& key, bool fallback) {
    const QJsonValue v = o.value(key);
    return v.isBool() ? v.toBool() : fallback;
}

} // namespace kk::assetgen
