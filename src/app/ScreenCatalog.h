#pragma once
// Every screen of the game by name, for the gallery, the monkey test and the benchmarks.

#include <functional>
#include <string>
#include <vector>

namespace kk {

class Form;

struct ScreenEntry {
    std::string name;
    std::function<Form&()> form;
};

const std::vector<ScreenEntry>& screenCatalog();
Form* screenByName(const std::string& name);

} // namespace kk
