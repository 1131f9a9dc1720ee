/*
 * Lists the game's screens as pairs of a name and a function that fetches the form, and finds one
 * of them by its name. Callers can walk the whole list or ask for a single screen, and the lookup
 * itself walks the same list. The entries hold functions instead of forms, so building or reading
 * the list touches no screen; a form is fetched only when an entry's function is called. A new
 * screen needs its header included here and a row in the table.
 */
#include "app/ScreenCatalog.h"

#include "app/frmEINDE.h"
#include "app/frmOPSTART.h"
#include "app/frmPICTO.h"
#include "app/frmSTART0001.h"
#include "exercises/sheet02/frmOPGAVE0002.h"
#include "exercises/sheet02/frmOPGAVE0002x.h"
#include "exercises/sheet04/frmOPGAVE0004.h"
#include "exercises/sheet04/frmOPGAVE0004x.h"
#include "exercises/sheet04/frmOPGAVE0004y.h"
#include "exercises/sheet11/frmOPGAVE0011.h"
#include "exercises/sheet11/frmOPGAVE0011x.h"
#include "exercises/sheet11/frmOPGAVE0011z.h"
#include "exercises/sheet14/frmOPGAVE0014x.h"
#include "exercises/sheet14/frmOPGAVE0014y.h"
#include "exercises/sheet17/frmOPGAVE0017.h"
#include "exercises/sheet17/frmOPGAVE0017x.h"
#include "exercises/sheet20/frmOPGAVE0020.h"
#include "exercises/sheet20/frmOPGAVE0020x.h"
#include "exercises/sheet20/frmOPGAVE0020y.h"
#include "exercises/sheet24/frmOPGAVE0024.h"
#include "exercises/sheet26/frmOPGAVE0026.h"
#include "exercises/sheet29/frmOPGAVE0029.h"
#include "recognition/frmOPGAVE0007xxx.h"
#include "recognition/frmOPGAVE0007yyy.h"
#include "recognition/frmOPGAVE0007zzz.h"

namespace kk {

// The list is built on the first call and kept for the rest of the run, so the returned reference
// stays valid and later calls cost nothing.
const std::vector<ScreenEntry>& screenCatalog() {
    static const std::vector<ScreenEntry> screens = {
        {"frmOPSTART", []() -> Form& { return frmOPSTART(); }},
        {"frmSTART0001", []() -> Form& { return frmSTART0001(); }},
        {"frmPICTO", []() -> Form& { return frmPICTO(); }},
        {"frmEINDE", []() -> Form& { return frmEINDE(); }},
        {"frmOPGAVE0004", []() -> Form& { return frmOPGAVE0004(); }},
        {"frmOPGAVE0004y", []() -> Form& { return frmOPGAVE0004y(); }},
        {"frmOPGAVE0002", []() -> Form& { return frmOPGAVE0002(); }},
        {"frmOPGAVE0002x", []() -> Form& { return frmOPGAVE0002x(); }},
        {"frmOPGAVE0004x", []() -> Form& { return frmOPGAVE0004x(); }},
        {"frmOPGAVE0007zzz", []() -> Form& { return frmOPGAVE0007zzz(); }},
        {"frmOPGAVE0007yyy", []() -> Form& { return frmOPGAVE0007yyy(); }},
        {"frmOPGAVE0007xxx", []() -> Form& { return frmOPGAVE0007xxx(); }},
        {"frmOPGAVE0011", []() -> Form& { return frmOPGAVE0011(); }},
        {"frmOPGAVE0011x", []() -> Form& { return frmOPGAVE0011x(); }},
        {"frmOPGAVE0011z", []() -> Form& { return frmOPGAVE0011z(); }},
        {"frmOPGAVE0014x", []() -> Form& { return frmOPGAVE0014x(); }},
        {"frmOPGAVE0014y", []() -> Form& { return frmOPGAVE0014y(); }},
        {"frmOPGAVE0017", []() -> Form& { return frmOPGAVE0017(); }},
        {"frmOPGAVE0017x", []() -> Form& { return frmOPGAVE0017x(); }},
        {"frmOPGAVE0020", []() -> Form& { return frmOPGAVE0020(); }},
        {"frmOPGAVE0020x", []() -> Form& { return frmOPGAVE0020x(); }},
        {"frmOPGAVE0020y", []() -> Form& { return frmOPGAVE0020y(); }},
        {"frmOPGAVE0024", []() -> Form& { return frmOPGAVE0024(); }},
        {"frmOPGAVE0026", []() -> Form& { return frmOPGAVE0026(); }},
        {"frmOPGAVE0029", []() -> Form& { return frmOPGAVE0029(); }},
    };
    return screens;
}

// The name must match exactly, upper and lower case included: "frmOPGAVE0004X" does not find
// "frmOPGAVE0004x". Only the matching entry's function is called, so a search leaves the other
// screens alone.
Form* screenByName(const std::string& name) {
    for (const auto& s : screenCatalog())
        if (s.name == name) return &s.form();
    // An unknown name is no error here; the caller has to check for null.
    return nullptr;
}

} // namespace kk
