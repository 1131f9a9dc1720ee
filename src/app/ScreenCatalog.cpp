#include "app/ScreenCatalog.h"

#include "app/frmOPSTART.h"

namespace kk {

const std::vector<ScreenEntry>& screenCatalog() {
    static const std::vector<ScreenEntry> screens = {
        {"frmOPSTART", [] -> Form& { return frmOPSTART(); }},
    };
    return screens;
}

Form* screenByName(const std::string& name) {
    for (const auto& s : screenCatalog())
        if (s.name == name) return &s.form();
    return nullptr;
}

} // namespace kk
