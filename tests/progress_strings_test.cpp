// The progress strings of the exercise screens: lenient number fields and the list, key, table,
// flag and countdown operations, including reads past the end of a string.
#include "exercises/ProgressStrings.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kk::progress {
namespace {

// Spaces are skipped wherever they stand, so "1 2" gives 12, and reading stops at the first other
// character that is no digit, so "12X4" gives 12 and "-5" gives 0. A number too large for an int
// ends at INT_MAX.
TEST(ProgressStrings, NumberFieldsReadLeniently) {
    const struct {
        const char* field;
        int value;
    } cases[] = {
        {"", 0},        {"XX", 0},
        {"X1", 0},      {"-5", 0},
        {"   ", 0},     {"05", 5},
        {" 5", 5},      {"0660", 660},
        {"0660 ", 660}, {"0000", 0},
        {"1 2", 12},    {"12X4", 12},
        {"7.5", 7},     {"99999999999", INT_MAX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readNumber(c.field), c.value) << '"' << c.field << '"';
}

TEST(ProgressStrings, IndexListFindsWholeEntriesAndMarksThemInPlace) {
    // Each entry takes three characters, two digits and a space, and that width is what lets
    // entries be found by position.
    std::string list = "02 04 05 06 08 ";
    const struct {
        int index;
        bool in;
    } lookups[] = {{2, true},   {5, true},   {8, true},   {3, false},
                   {20, false}, {40, false}, {60, false}, {-1, false}};
    // 20, 40 and 60 appear when the digits of neighbours run together (02 04, 04 05, 06 08), so
    // these lookups show that matches do not cross an entry's border.
    for (const auto& l : lookups)
        EXPECT_EQ(inList(list, l.index), l.in) << l.index;

    EXPECT_EQ(entryText(5), "05");
    // The result tells whether the entry was there to mark. The second attempt below returns false
    // and leaves the text alone.
    EXPECT_TRUE(markInList(list, 5));
    EXPECT_EQ(list, "02 04 XX 06 08 ");
    EXPECT_FALSE(inList(list, 5));
    EXPECT_FALSE(markInList(list, 5));
    EXPECT_EQ(list, "02 04 XX 06 08 ");
    EXPECT_FALSE(listDone(list, 5));

    // Entry 5 was marked above, so these four complete the list.
    for (const int i : {2, 4, 6, 8})
        EXPECT_TRUE(markInList(list, i));
    EXPECT_EQ(list, "XX XX XX XX XX ");
    // Five entries of three characters: marking overwrites and never shortens, so later entries
    // keep their positions.
    EXPECT_EQ(list.size(), 15U);
    EXPECT_TRUE(listDone(list, 5));
    EXPECT_EQ(doneList(4), "XX XX XX XX ");
    EXPECT_FALSE(inList(list, 2));
}

TEST(ProgressStrings, IndexListEntriesAsNumbers) {
    const std::string list = "02 XX 11 ";
    const struct {
        // Counts entries from 0, not characters. A marked entry and a position outside the list
        // both read as 0, so 0 alone does not tell them apart.
        int k;
        int value;
    } cases[] = {{0, 2}, {1, 0}, {2, 11}, {3, 0}, {100, 0}, {-1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(entryAt(list, c.k), c.value) << c.k;
    // A list cut short in its last entry reads what is there.
    EXPECT_EQ(entryAt("02 1", 1), 1);
}

TEST(ProgressStrings, PairListSettlesOnePairAndIsDoneWhenBothAre) {
    // A pair is two entries, six characters: pair 1 starts at character 6, and pair 2 would start
    // at 12, the very end, which gives an empty text.
    std::string list = "00 03 01 04 ";
    EXPECT_EQ(pairText(list, 0), "00 03 ");
    EXPECT_EQ(pairText(list, 1), "01 04 ");
    EXPECT_EQ(pairText(list, 2), "");

    settlePair(list, 1);
    EXPECT_EQ(list, "00 03 XX XX ");
    EXPECT_FALSE(pairListDone(list));
    EXPECT_FALSE(inList(list, 1));
    // Marking the two entries one by one finishes pair 0 just as settlePair finished pair 1.
    EXPECT_TRUE(markInList(list, 0));
    EXPECT_TRUE(markInList(list, 3));
    EXPECT_TRUE(pairListDone(list));

    // Stage 1's list is made of the other pair.
    EXPECT_EQ("XX XX " + pairText("00 03 01 04 ", 1), "XX XX 01 04 ");

    // Without the closing space the last entry has two characters. Settling must not add a third,
    // and pair 5, far past the end, must change nothing.
    std::string shortList = "00 03 01";
    settlePair(shortList, 1);
    EXPECT_EQ(shortList, "00 03 XX");
    settlePair(shortList, 5);
    EXPECT_EQ(shortList, "00 03 XX");
}

TEST(ProgressStrings, AnswerKeysOfBothWidths) {
    const struct {
        const char* key;
        // Field k starts at k times the width: with width 3, field 3 of the first key starts at
        // character 9 and reads 11.
        int width;
        std::vector<int> fields; // fields 0, 1, ... and one past the end
    } cases[] = {
        {"02 04 06 11 ", 3, {2, 4, 6, 11, 0}},
        {"158", 1, {1, 5, 8, 0}},
        {"1835", 1, {1, 8, 3, 5, 0}},
        {"", 1, {0}},
    };
    for (const auto& c : cases)
        for (std::size_t k = 0; k < c.fields.size(); ++k)
            EXPECT_EQ(answerField(c.key, static_cast<int>(k), c.width), c.fields[k])
                << c.key << " field " << k;
}

TEST(ProgressStrings, PositionTableFields) {
    // Fields are five characters wide, four digits and a space. Fields 4 and 5 start at 20 and 25,
    // at and past the end of this 20-character table, and read as 0.
    const std::string table = "0660 3450 1245 0000 ";
    const int expected[] = {660, 3450, 1245, 0, 0, 0};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(positionField(table, k), expected[k]) << k;
    // Field 1 starts at character 5 and has three digits left, which are read as they stand.
    EXPECT_EQ(positionField("0660 345", 1), 345);
}

TEST(ProgressStrings, FoundFlagsTestAndMarkWithoutChangingLength) {
    std::string flags = "000000000000";
    EXPECT_FALSE(isFound(flags, 3));
    markFound(flags, 3);
    EXPECT_EQ(flags, "000100000000");
    EXPECT_TRUE(isFound(flags, 3));
    // Marking a found item again leaves the flags as they were.
    markFound(flags, 3);
    EXPECT_EQ(flags, "000100000000");

    // Past either end: not found, and marking changes nothing.
    for (const int item : {-1, 12, 1000}) {
        EXPECT_FALSE(isFound(flags, item)) << item;
        markFound(flags, item);
        EXPECT_EQ(flags, "000100000000") << item;
    }
}

TEST(ProgressStrings, AllFoundBothWays) {
    const struct {
        const char* flags;
        int items;
        // What noneLeft must give: it depends on there being no '0' in the text, so seven ones
        // pass even for eight items, while allOnes also needs the length to match.
        bool noZero;
        bool ones;
    } cases[] = {
        {"11111111", 8, true, true},
        {"11101111", 8, false, false},
        {"1111111", 8, true, false}, // shorter than the puzzle: only the comparison notices
        {"", 0, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(noneLeft(c.flags), c.noZero) << c.flags;
        EXPECT_EQ(allOnes(c.flags, c.items), c.ones) << c.flags;
    }
}

TEST(ProgressStrings, CountdownLosesOneCharacterPerFind) {
    std::string dots = countdown(5);
    EXPECT_EQ(dots, "11111");
    shorten(dots);
    EXPECT_EQ(dots, "1111");
    EXPECT_EQ(remaining(dots), 4);
    // Two calls more than there are characters, so shortening an empty string is covered as well.
    for (int i = 0; i < 6; ++i)
        shorten(dots);
    EXPECT_EQ(dots, "");
    EXPECT_EQ(remaining(dots), 0);
    EXPECT_EQ(countdown(0), "");
}

} // namespace
} // namespace kk::progress
