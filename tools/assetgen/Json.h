#pragma once
// Reading the recipe and layout files: JSON with // comments allowed, so that a person can note
// why a value is what it is. Every accessor names the file and key when a value is wrong.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace kk::assetgen {

// Parses a file; "//" comments (outside strings) are removed first.
QJsonDocument readJsonFile(const QString& path);

double number(const QJsonObject& o, const QString& key, double fallback);
double requireNumber(const QJsonObject& o, const QString& key, const QString& where);
QString string(const QJsonObject& o, const QString& key, const QString& fallback = {});
bool boolean(const QJsonObject& o, const QString& key, bool fallback);

} // namespace kk::assetgen
