#pragma once
// The short strings in which the exercise screens keep their progress, and the tests made on
// them. Positions below count from 0 (the first character is position 0). Reading past the end of
// a string never reaches outside it: a number there reads 0 and a search finds nothing.
//
//   index list      "02 04 05 06 08 "       two-digit indices, each followed by a blank
//   pair list       "00 03 01 04 "          an index list of two pairs: characters 0-5 and 6-11
//   answer key      "02 04 06 11 " / "158"  fields of width 3 (two digits and a blank) or 1
//   position table  "0660 3450 1245 "       four-digit numbers, each followed by a blank
//   found flags     "000000000000"          one "0" or "1" per item
//   countdown       "11111"                 one "1" per item still to find

#include <string>
#include <string_view>

namespace kk::progress {

// A number field read leniently: blanks are skipped, the value is made of the digits up to the
// first other character, and an empty field or one that starts with another character ("XX")
// reads 0. Values beyond the range of int stop at its largest value.
[[nodiscard]] int readNumber(std::string_view field);

// ---- index list ---------------------------------------------------------------------------------
// The entry of an index as the list writes it: two digits ("05" for 5).
[[nodiscard]] std::string entryText(int index);
// Whether the index is in the list (and not yet overwritten by "XX"). The blanks between the
// entries make every match a whole entry.
[[nodiscard]] bool inList(std::string_view list, int index);
// Overwrites the entry of the index with "XX" where it was found, keeping the length; false when
// the index is not in the list.
bool markInList(std::string& list, int index);
// "XX " once per entry: the list of `entries` entries with every one found.
[[nodiscard]] std::string doneList(int entries);
[[nodiscard]] bool listDone(std::string_view list, int entries);
// Entry k (from 0) as a number: the two characters at 3k; "XX" and entries past the end read 0.
[[nodiscard]] int entryAt(std::string_view list, int k);

// ---- pair list ----------------------------------------------------------------------------------
inline constexpr int kPairEntries = 4;
// The six characters of pair 0 (the first) or 1 (the second), or "" for any other pair.
[[nodiscard]] std::string pairText(std::string_view list, int pair);
// Overwrites pair 0 or 1 with "XX XX "; the rest of the list stays as it is.
void settlePair(std::string& list, int pair);
[[nodiscard]] inline bool pairListDone(std::string_view list) {
    return listDone(list, kPairEntries);
}

// ---- answer key ---------------------------------------------------------------------------------
// Field k (from 0) of a key of fields of `width` characters (3: two digits and a blank, 1: one
// digit), read leniently; a field past the end reads 0.
[[nodiscard]] int answerField(std::string_view key, int k, int width);

// ---- position table -----------------------------------------------------------------------------
// Field k (from 0): the four characters at 5k, read leniently ("0000" reads 0).
[[nodiscard]] int positionField(std::string_view table, int k);

// ---- found flags --------------------------------------------------------------------------------
[[nodiscard]] bool isFound(std::string_view flags, int item);
// Sets the flag of the item to "1" without changing the length; an item past the end changes
// nothing.
void markFound(std::string& flags, int item);
// All found, tested as the screens test it: no "0" left, or the whole string equal to `items`
// times "1".
[[nodiscard]] bool noneLeft(std::string_view flags);
[[nodiscard]] bool allOnes(std::string_view flags, int items);

// ---- countdown string ---------------------------------------------------------------------------
[[nodiscard]] inline std::string countdown(int items) {
    return std::string(items > 0 ? static_cast<std::size_t>(items) : 0U, '1');
}
// One find: the last character goes (an empty string stays empty).
void shorten(std::string& countdown);
// How many dots are shown: dots 0 to length - 1.
[[nodiscard]] inline int remaining(std::string_view countdown) {
    return static_cast<int>(countdown.size());
}

} // namespace kk::progress
