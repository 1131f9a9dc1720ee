#include "exercises/ExerciseRouting.h"

#include "platform/Form.h"

namespace kk {

Form* exerciseScreenFor(int /*sheet*/, int /*variant*/) { return nullptr; }

void openExercise(int sheet, int variant) {
    if (Form* screen = exerciseScreenFor(sheet, variant)) screen->show();
}

} // namespace kk
