#pragma once
// The program-wide variables that every screen shares. One copy for the whole run; they start as
// 0 or empty and only the assignments of the screens change them: nothing clears them when a
// screen closes, and the three arrays are never cleared at all.

#include <array>
#include <cstdint>
#include <string>

namespace kk {

// The chosen sheet as its position 1..10 (sheets 2, 4, 7, 11, 14, 17, 20, 24, 26, 29); 0 before.
inline std::int16_t gSheet = 0;
// The chosen variant: 0 "Zoals op het blaadje", 1 "Een beetje anders", 2 "Extra spelletje".
inline std::int16_t gVariant = 0;
// The player's first name without leading and trailing blanks.
inline std::string gPlayerName;

// State of the exercise screen whose set-up ran last.
inline std::int16_t gStep = 0;        // question, round, stage or number found
inline std::string gMarks;            // countdown string or found flags
inline std::int16_t gInstruction = 0; // the instruction the replay pictogram plays, where not from gStep
inline std::int16_t gBusy = 0;        // -1 while a letter group is being searched, else 0
inline std::int16_t gCount = 0;       // scratch count inside one click handler
inline std::int16_t gIndex = 0;       // scratch index read from a list during a set-up
inline float gDragX = 0;              // pointer inside a puzzle piece at the press; never read
inline float gDragY = 0;
inline std::string gSoundName; // file name of the sound built for the current step

inline constexpr std::size_t kSharedArraySize = 26;        // elements 0 to 25
inline std::array<std::string, kSharedArraySize> gTexts;   // instruction and question texts
inline std::array<std::string, kSharedArraySize> gAnswers; // index lists and answer keys
inline std::array<std::string, kSharedArraySize> gPairs;   // pair lists and answer keys

// Back to the values of program start (tests start every game afresh with it).
void resetSharedState();

// The sheet numbers in gSheet order.
inline constexpr std::array<int, 10> kSheetNumbers = {2, 4, 7, 11, 14, 17, 20, 24, 26, 29};

} // namespace kk
