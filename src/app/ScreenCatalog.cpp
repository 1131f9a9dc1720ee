#include "app/ScreenCatalog.h"

#include "app/frmOPSTART.h"
#include "exercises/sheet04/frmOPGAVE0004.h"
#include "exercises/sheet04/frmOPGAVE0004y.h"

namespace kk {

const std::vector<ScreenEntry>& screenCatalog() {
    static const std::vector<ScreenEntry> screens = {
        {"frmOPSTART", []() -> Form& { return frmOPSTART(); }},
        {"frmOPGAVE0004", []() -> Form& { return frmOPGAVE0004(); }},
        {"frmOPGAVE0004y", []() -> Form& { return frmOPGAVE0004y(); }},
    };
    return screens;
}

Form* screenByName(const std::string& name) {
    for (const auto& s : screenCatalog())
        if (s.name == name) return &s.form();
    return nullptr;
}

} // namespace kk
