#pragma once
// OpenMoji pictures (node_modules/openmoji): the black outline set for uncoloured drawings and the
// colour set for coloured copies. Both are fitted by the bounds of their common outline layer, so
// that a coloured copy drawn at the same place covers its outline exactly.

#include <QByteArray>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <map>
#include <mutex>

namespace kk::assetgen {

class OpenMoji {
  public:
    explicit OpenMoji(QString packageDir) : dir_(std::move(packageDir)) {}

    // Draws emoji `hexcode` ("1F9B4") in style "black" or "color" into rect, keeping its aspect,
    // centred. `recolor` swaps colours of the picture ("#ea5a47" to "#4cb84a"), so that a thing
    // can have the colour its screen names. Throws Error when the file is missing or unreadable.
    void draw(QPainter& p, const QString& hexcode, const QString& style, const QRectF& rect, bool mirror,
              const std::map<QString, QString>& recolor = {}) const;

  private:
    QByteArray file(const QString& style, const QString& hexcode) const;

    QString dir_;
    mutable std::mutex mutex_;
    mutable std::map<QString, QByteArray> cache_;
};

} // namespace kk::assetgen
