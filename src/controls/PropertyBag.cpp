/*
 * Keeps a control's settings as a list of keys and typed values, filled by single writes or from a
 * JSON object and read back as the type the caller wants. Every access goes through the same key
 * comparison, which ignores case. The readers share one rule: a missing key gives the caller's
 * fallback, while a key whose value cannot be converted throws, so a wrong setting is never hidden
 * by the fallback.
 */
#include "controls/PropertyBag.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace kk {

namespace {

bool sameKey(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values, which a plain char can hold, hence the
               // casts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Being noreturn, it lets each reader end in this call without a return value.
[[noreturn]] void notA(const char* what, std::string_view key) {
    throw std::runtime_error("setting '" + std::string(key) + "' is not " + what);
}

// A number as a 32-bit integer; one that does not fit is an overflow, not a silent wrap.
std::int32_t toInt32(double value, std::string_view key) {
    const double r = std::round(value);
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    if (!(r >= std::numeric_limits<std::int32_t>::min() && r <= std::numeric_limits<std::int32_t>::max()))
        throw std::overflow_error("setting '" + std::string(key) + "' does not fit a 32-bit integer");
    return static_cast<std::int32_t>(r);
}

} // namespace

void PropertyBag::write(std::string_view key, PropertyValue value) {
    for (auto& [k, v] : entries_) {
        if (sameKey(k, key)) {
            v = std::move(value);
            return;
        }
    }
    // Only a new key is appended; an existing one keeps its place and its first spelling.
    entries_.emplace_back(std::string(key), std::move(value));
}

const PropertyValue* PropertyBag::find(std::string_view key) const {
    for (const auto& [k, v] : entries_)
        if (sameKey(k, key)) return &v;
    return nullptr;
}

std::vector<std::string> PropertyBag::keys() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& entry : entries_)
        out.push_back(entry.first);
    return out;
}

std::int32_t PropertyBag::readInt(std::string_view key, std::int32_t fallback) const {
    const PropertyValue* v = find(key);
    if (v == nullptr) return fallback;
    if (const auto* i = std::get_if<std::int32_t>(v)) return *i;
    if (const auto* f = std::get_if<float>(v)) return toInt32(*f, key);
    // True counts as -1 in the numeric readers, not 1.
    if (const auto* b = std::get_if<bool>(v)) return *b ? -1 : 0;
    notA("a number", key);
}

float PropertyBag::readFloat(std::string_view key, float fallback) const {
    const PropertyValue* v = find(key);
    if (v == nullptr) return fallback;
    if (const auto* i = std::get_if<std::int32_t>(v)) return static_cast<float>(*i);
    if (const auto* f = std::get_if<float>(v)) return *f;
    if (const auto* b = std::get_if<bool>(v)) return *b ? -1.0F : 0.0F;
    notA("a number", key);
}

bool PropertyBag::readBool(std::string_view key, bool fallback) const {
    const PropertyValue* v = find(key);
    if (v == nullptr) return fallback;
    if (const auto* i = std::get_if<std::int32_t>(v)) return *i != 0;
    // No rounding here: 0.4 is true, although readInt gives 0 for it.
    if (const auto* f = std::get_if<float>(v)) return *f != 0.0F;
    if (const auto* b = std::get_if<bool>(v)) return *b;
    notA("a boolean", key);
}

QImage PropertyBag::readPicture(std::string_view key, const QImage& fallback) const {
    const PropertyValue* v = find(key);
    if (v == nullptr) return fallback;
    if (const auto* p = std::get_if<QImage>(v)) return *p;
    notA("a picture", key);
}

PropertyBag PropertyBag::fromJson(const QJsonObject& settings) {
    PropertyBag bag;
    for (auto it = settings.begin(); it != settings.end(); ++it) {
        const std::string key = it.key().toStdString();
        const QJsonValue value = it.value();
        if (value.isBool()) {
            bag.write(key, value.toBool());
        } else if (value.isDouble()) {
            const double d = value.toDouble();
            // Decides the stored type: 3.0 becomes the integer 3 and 2.5 a float. 3000000000 is
            // whole but above 2147483647, so it is kept as a float and only readInt rejects it
            // later.
            const bool whole = std::floor(d) == d && d >= std::numeric_limits<std::int32_t>::min() &&
                               d <= std::numeric_limits<std::int32_t>::max();
            if (whole)
                bag.write(key, static_cast<std::int32_t>(d));
            else
                bag.write(key, static_cast<float>(d));
        } else {
            // Strings, nulls, arrays and nested objects end the whole conversion; no partly filled
            // bag is returned.
            throw std::runtime_error("setting '" + key + "' is neither a number nor a boolean");
        }
    }
    return bag;
}

} // namespace kk
