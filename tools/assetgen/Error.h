#pragma once
// The one kind of failure the generator reports: a message for the person who edits the recipes.

#include <QString>
#include <stdexcept>
#include <string>

namespace kk::assetgen {

class Error : public std::runtime_error {
  public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
    [[nodiscard]] QString message() const { return QString::fromStdString(what()); }
};

} // namespace kk::assetgen
