#pragma once
// The stored settings of one control instance: named values kept in the order they were written
// and found by name without regard to case (the layouts may write "synctranscolor" where the
// control reads "SyncTransColor").

#include <QImage>
#include <QJsonObject>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kk {

// A stored value: a 32-bit integer (colours too), a single-precision number, a boolean or a
// picture (a null image is an empty picture).
using PropertyValue = std::variant<std::int32_t, float, bool, QImage>;

class PropertyBag {
  public:
    // Stores a value under the key; a key already present (in any case) keeps its place.
    void write(std::string_view key, PropertyValue value);

    [[nodiscard]] bool contains(std::string_view key) const { return find(key) != nullptr; }
    [[nodiscard]] const PropertyValue* find(std::string_view key) const;
    [[nodiscard]] std::vector<std::string> keys() const;
    [[nodiscard]] std::size_t size() const { return entries_.size(); }

    // Reads the value as the type asked for, or the fallback when the key is missing. Numbers and
    // booleans convert into each other (true is -1, any number but 0 is true); a picture read as
    // a number or the other way round is a fault of the settings and throws std::runtime_error.
    [[nodiscard]] std::int32_t readInt(std::string_view key, std::int32_t fallback = 0) const;
    [[nodiscard]] float readFloat(std::string_view key, float fallback = 0) const;
    [[nodiscard]] bool readBool(std::string_view key, bool fallback = false) const;
    [[nodiscard]] QImage readPicture(std::string_view key, const QImage& fallback = {}) const;

    // A layout's "settings" object: whole numbers that fit 32 bits become integers, other numbers
    // single-precision values, booleans booleans. Anything else is a fault of the layout
    // (std::runtime_error naming the key).
    static PropertyBag fromJson(const QJsonObject& settings);

  private:
    std::vector<std::pair<std::string, PropertyValue>> entries_;
};

} // namespace kk
