/*
 * Pins down the number, path, layout and reward helpers that the host offers to scripts, mostly
 * with tables of inputs and expected answers. The tables lean on inputs where plain C++ arithmetic
 * would be undefined or would lose bits, such as shifts by 64 or more, division by zero and
 * doubles outside the int range. The functions are called directly, with no interpreter involved.
 */
#include "lua/HostNumbers.h"
#include "lua/HostPersist.h"
#include "lua/HostRewards.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace Vek::Module {
namespace {

using namespace HostNumbers;

TEST(HostNumbersTest, ShiftsTakeTheirCountModulo64AndAnswerTheLow32Bits) {
    struct Case {
        const char* what;
        std::uint64_t got, expected;
    };
    // The count is reduced modulo 64: 65 becomes 1, so 0x10 gives 0x8, and -1 becomes 63, which
    // brings the top bit down to bit 0. BitRshift64 keeps the full width, as 0x123456789 needs 33
    // bits, while the other three cut their answer to 32. BitRBand shifts first and masks second:
    // 0x12345678 >> 8 is 0x123456, and its low byte is 0x56.
    const Case cases[] = {
        {"BitRshift64 by 64 is no shift", BitRshift64(0x123456789ull, 64), 0x123456789ull},
        {"BitRshift64 by 65 shifts by one", BitRshift64(0x10ull, 65), 0x8ull},
        {"BitRshift64 by -1 shifts by 63", BitRshift64(1ull << 63, -1), 1ull},
        {"BitRshift keeps the low 32 bits", BitRshift(4294967296ull, 0), 0},
        {"BitRshift of a high word", BitRshift(0xABCD00000000ull, 32), 0xABCD},
        {"BitRBand", BitRBand(0x12345678ull, 8, 0xFF), 0x56},
        {"BitRBand with a wide mask", BitRBand(0xFFFFFFFFFFull, 0, ~0ull), 0xFFFFFFFFull},
        {"BitBand", BitBand(0x1F0F0ull, 0xFF00ull), 0xF000},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST(HostNumbersTest, RemaindersFollowTheDividendAndNeverFail) {
    struct Case {
        int a, b, expected;
    };
    // Division by zero and INT_MIN % -1 are undefined in C++, so the helper has to catch both: the
    // first answers the dividend, the second 0. Otherwise the sign is the dividend's, so -7 by 3
    // leaves -1.
    const Case cases[] = {{-7, 3, -1}, {7, -3, 1}, {7, 0, 7}, {INT_MIN, -1, 0}, {5, -1, 0}, {9, 4, 1}};
    for (const Case& c : cases) EXPECT_EQ(GetRemainder(c.a, c.b), c.expected) << c.a << " % " << c.b;
}

TEST(HostNumbersTest, LooseIntegersRoundHalvesToEvenAndReadNumericTexts) {
    struct Case {
        LooseValue value;
        std::optional<std::int32_t> expected;
    };
    // A tie goes to the even neighbour: 2.5 to 2, 3.5 to 4, and the text " 7.5 " to 8 once its
    // blanks are ignored. A missing value counts as 0, but NaN, 1e10 and text that is no number
    // give no integer at all, so a caller can tell them from a real 0.
    const Case cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {std::monostate{}, 0},
        {true, 1},
        {"12", 12},
        {" 7.5 ", 8},
        {"x", std::nullopt},
        {"", std::nullopt},
        {1e10, std::nullopt},
        {2147483647.0, 2147483647},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(ToInt32(cases[i].value), cases[i].expected) << i;
}

TEST(HostNumbersTest, TextsOfNumbersNamesAndClocks) {
    EXPECT_EQ(NumToString(999999, "W"), "999999");
    // The short form starts at 1000000 and counts in units of 10000, hence 100. Negative numbers
    // are written out whatever their size.
    EXPECT_EQ(NumToString(1000000, "W"), "100W");
    EXPECT_EQ(NumToString(-5000000, "W"), "-5000000");
    // 90061 is 25 * 3600 + 60 + 1; the hours run past 24 instead of wrapping into days.
    EXPECT_EQ(ToHHMMSS(90061), "25:01:01");
    EXPECT_EQ(ToHHMMSS(59), "00:00:59");
    EXPECT_EQ(GetName("ui/common/ItemCell"), "ItemCell");
    EXPECT_EQ(GetName("ItemCell"), "ItemCell");
}

TEST(HostNumbersTest, BitFieldsNeverShiftUndefinedAndHandBackFieldsWiderThan32BitsWhole) {
    struct Case {
        std::uint64_t source;
        int start, length;
        std::uint32_t expected;
        std::uint64_t whole;
    };
    // 0xABCD >> 4 is 0xABC, and its low 8 bits are 0xBC. A length of 64 must not build its mask
    // with a shift by 64, which is undefined. For (1 << 40) + 7 the return value keeps just the
    // low 32 bits, 7, while the out parameter receives the whole field.
    const Case cases[] = {
        {0xABCD, 4, 8, 0xBC, 0xBC},
        {0xFFFFFFFFull, 0, 64, 0xFFFFFFFFu, 0xFFFFFFFFull},
        {(1ull << 40) + 7, 0, 64, 7, (1ull << 40) + 7},
        {0xF0000000'00000000ull, 60, 4, 0xF, 0xF},
        {0x12345678ull, 0, 0, 0x12345678u, 0x12345678ull}, // an empty field shifts nothing
    };
    for (const Case& c : cases) {
        // Reset for each case, so a call that failed to write the out parameter would not pass on
        // the previous value.
        std::uint64_t whole = 0;
        EXPECT_EQ(Uint64Extract(c.source, c.start, c.length, &whole), c.expected) << c.source;
        EXPECT_EQ(whole, c.whole) << c.source;
    }
}

TEST(HostNumbersTest, APopupGoesToTheSideWithMoreRoomAndStaysInsideThePanel) {
    struct Case {
        LayoutTarget target;
        int popupWidth, popupHeight, x, y;
    };
    // The panel's origin is its centre, so at 720 high it spans 360 to -360, and y is the popup's
    // top edge. A popup 700 high at y 300 would end at -400, so it is raised to 340, where 340 -
    // 700 is exactly -360. One 1000 high cannot fit and starts at 360.
    const Case cases[] = {
        {{200, 50, 100, 0, 0}, 300, 200, -40, 50},     // room on the left
        {{-500, 300, 100, 0, 0}, 300, 700, -460, 340}, // room on the right; held above the bottom
        {{0, 0, 100, 0, 0}, 300, 1000, -240, 360},     // taller than the panel: at its top
        {{200, 50, 100, 1, 1}, 300, 200, -90, 100},    // a centred pivot: half the width each way
    };
    for (const Case& c : cases) {
        const LayoutPoint point = Layout(c.target, 1280, 720, c.popupWidth, c.popupHeight);
        EXPECT_EQ(point.x, c.x) << c.target.x << "," << c.target.y;
        EXPECT_EQ(point.y, c.y) << c.target.x << "," << c.target.y;
    }
}

TEST(HostPersistTest, OnlyPlainRelativePathsStayInThePlayersFolder) {
    struct Case {
        const char* path;
        bool accepted;
    };
    // One bad segment anywhere refuses the path, so a/../../b fails although it begins with a
    // plain name. Empty segments, as in a//b and a/, a backslash and a drive prefix are refused
    // too.
    const Case cases[] = {{"wt/save01", true}, {"save.json", true},  {"/etc/passwd", false},
                          {"../other", false}, {"a/../../b", false}, {"a/./b", false},
                          {"", false},         {"a\\..\\b", false},  {"C:x", false},
                          {"a//b", false},     {"a/", false},        {"..", false}};
    for (const Case& c : cases) EXPECT_EQ(HostPersist::IsPlayerFilePath(c.path), c.accepted) << c.path;
}

} // namespace
} // namespace Vek::Module

namespace Vek::Module {
namespace {

TEST(HostRewardsTest, WordsGiveOneItemEachAndAnEmptyListOpensOnlyForAWaitingScript) {
    using HostRewards::ItemCount;
    struct Case {
        std::vector<double> words;
        // hasCloseFunction is an input, opens an expected answer: with no items, the window opens
        // just when a close function waits for it.
        bool hasCloseFunction, opens;
        std::vector<ItemCount> items;
    };
    // A word packs the count above the low 16 bits and the item id into them: 5 * 65536 + 1001 is
    // five of item 1001. Words such as -1.0 and 0.5 give no item and do not disturb those after
    // them.
    const Case cases[] = {
        {{}, false, false, {}},
        {{}, true, true, {}},
        {{5.0 * 65536 + 1001, 3.0 * 65536 + 1002}, false, true, {{1001, 5}, {1002, 3}}},
        {{-1.0, 0.5, 65536.0 * 2 + 7}, false, true, {{7, 2}}},
    };
    for (const Case& c : cases) {
        const HostRewards::WordRewards plan = HostRewards::PlanWordRewards(c.words, c.hasCloseFunction);
        EXPECT_EQ(plan.opens, c.opens) << c.words.size();
        EXPECT_EQ(plan.items, c.items) << c.words.size();
    }
}

} // namespace
} // namespace Vek::Module
