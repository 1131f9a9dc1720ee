/*
 * Keeps one table of screens, sorted by name, which registration objects fill and the lookups scan
 * from the front. Registration refuses a repeated name or a sheet and variant already taken, so
 * the first match of a lookup is also the only one. An entry holds just the factory; the form
 * itself is asked of Forms through form().
 */
#include "platform/ScreenRegistry.h"

#include <algorithm>
#include <stdexcept>

namespace kk {

namespace {

// Filled while the program's objects are initialised, before main(); a function-local so that it
// exists before the first registration whatever the order of the files.
std::vector<ScreenEntry>& entries() {
    static std::vector<ScreenEntry> all;
    return all;
}

bool opensFor(const ScreenEntry& entry, int sheet, int variant) {
    return entry.sheet == sheet &&
           std::find(entry.variants.begin(), entry.variants.end(), variant) != entry.variants.end();
}

} // namespace

Form& ScreenEntry::form() const {
    return Forms::instance().get(name, make);
}

ScreenRegistration::ScreenRegistration(std::string name, int sheet, std::vector<int> variants,
                                       FormFactory make)
    : name_(name) {
    auto& all = entries();
    if (findScreen(name) != nullptr) throw std::logic_error("two screens are called " + name);
    // An empty variant list passes unchecked, so several screens of sheet 0 can register that way;
    // two sharing a variant would clash here.
    for (const int variant : variants)
        for (const ScreenEntry& other : all)
            if (opensFor(other, sheet, variant))
                throw std::logic_error(name + " and " + other.name + " both open for sheet " +
                                       std::to_string(sheet) + ", variant " + std::to_string(variant));
    const auto at = std::lower_bound(all.begin(), all.end(), name,
                                     [](const ScreenEntry& e, const std::string& n) { return e.name < n; });
    // Inserting can move the entries, so pointers from the lookups hold only once every screen has
    // registered.
    all.insert(at, ScreenEntry{std::move(name), sheet, std::move(variants), make});
}

const std::vector<ScreenEntry>& registeredScreens() {
    return entries();
}

const ScreenEntry* findScreen(std::string_view name) {
    for (const ScreenEntry& entry : entries())
        if (entry.name == name) return &entry;
    return nullptr;
}

// Unlike findScreen, a hit here can build the form.
Form* screenByName(std::string_view name) {
    const ScreenEntry* entry = findScreen(name);
    return entry != nullptr ? &entry->form() : nullptr;
}

const ScreenEntry* screenForSheet(int sheet, int variant) {
    // Sheet 0 never matches, even for an entry that lists variants.
    for (const ScreenEntry& entry : entries())
        if (sheet != 0 && opensFor(entry, sheet, variant)) return &entry;
    return nullptr;
}

} // namespace kk
