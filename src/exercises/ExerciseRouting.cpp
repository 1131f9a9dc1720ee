#include "exercises/ExerciseRouting.h"

#include "exercises/ExerciseScreen.h"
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
#include "platform/Forms.h"
#include "recognition/frmOPGAVE0007xxx.h"
#include "recognition/frmOPGAVE0007yyy.h"
#include "recognition/frmOPGAVE0007zzz.h"

#include <array>

namespace kk {

namespace {

using Route = Form& (*)();

template <auto Accessor> Form& screen() {
    return Accessor();
}

// Row gSheet - 1, column the variant; an empty cell opens nothing (the chooser hides its button).
constexpr std::array<std::array<Route, 3>, 10> kRoutes = {{
    {&screen<frmOPGAVE0002>, &screen<frmOPGAVE0002x>, nullptr},                        // sheet 2
    {&screen<frmOPGAVE0004>, &screen<frmOPGAVE0004x>, &screen<frmOPGAVE0004y>},        // sheet 4
    {&screen<frmOPGAVE0007zzz>, &screen<frmOPGAVE0007yyy>, &screen<frmOPGAVE0007xxx>}, // sheet 7
    {&screen<frmOPGAVE0011>, &screen<frmOPGAVE0011x>, &screen<frmOPGAVE0011z>},        // sheet 11
    {&screen<frmOPGAVE0014x>, &screen<frmOPGAVE0014y>, nullptr},                       // sheet 14
    {&screen<frmOPGAVE0017>, &screen<frmOPGAVE0017x>, nullptr},                        // sheet 17
    {&screen<frmOPGAVE0020>, &screen<frmOPGAVE0020x>, &screen<frmOPGAVE0020y>},        // sheet 20
    {&screen<frmOPGAVE0024>, &screen<frmOPGAVE0024>, &screen<frmOPGAVE0024>},          // sheet 24
    {&screen<frmOPGAVE0026>, &screen<frmOPGAVE0026>, &screen<frmOPGAVE0026>},          // sheet 26
    {&screen<frmOPGAVE0029>, &screen<frmOPGAVE0029>, &screen<frmOPGAVE0029>},          // sheet 29
}};

} // namespace

Form* exerciseScreenFor(int sheet, int variant) {
    if (sheet < 1 || sheet > static_cast<int>(kRoutes.size()) || variant < 0 || variant > 2) return nullptr;
    const Route route = kRoutes[static_cast<std::size_t>(sheet - 1)][static_cast<std::size_t>(variant)];
    return route != nullptr ? &route() : nullptr;
}

void openExercise(int sheet, int variant) {
    Form* screen = exerciseScreenFor(sheet, variant);
    if (screen == nullptr) return;
    // The screens keep their progress in the shared variables, which the next set-up overwrites, so
    // a screen still loaded (the chooser was brought to the front by the window system) cannot
    // play on. It goes, without bringing the chooser back; the screen asked for, even when it is
    // that one, then starts afresh with the sheet and variant chosen now.
    for (Form* loaded : Forms::instance().loaded())
        if (auto* exercise = dynamic_cast<ExerciseScreen*>(loaded)) exercise->unloadWithoutReturn();
    screen->show();
}

} // namespace kk
