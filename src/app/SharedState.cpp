/*
 * Gives every shared variable its starting value in place; the arrays keep their 26 elements, each
 * string emptied.
 */
#include "app/SharedState.h"

namespace kk {

void resetSharedState() {
    gSheet = 0;
    gVariant = 0;
    gPlayerName.clear();
    gStep = 0;
    gMarks.clear();
    gInstruction = 0;
    gBusy = 0;
    gCount = 0;
    gIndex = 0;
    gDragX = 0;
    gDragY = 0;
    gSoundName.clear();
    for (auto* array : {&gTexts, &gAnswers, &gPairs})
        for (auto& s : *array)
            s.clear();
}

} // namespace kk
