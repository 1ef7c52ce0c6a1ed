// A buff's stack count from the player's buff word, within the word's 32 bits, and its
// tip's placeholders.

#include "nationwar/map/NationWarRecords.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

TEST(NationWarBuff, TheCountIsTheRowsBitFieldCutAtTheWordsEnd) {
    struct Case {
        std::uint32_t word;
        int start, width, count;
    } const cases[] = {
        {0x50, 4, 3, 5},
        {0xF0000000u, 28, 32, 15},        // a width past bit 31 is cut at it
        {0x7FFFFFFFu, 0, 40, 0x7FFFFFFF}, // the whole word
        {0xFFFFFFFFu, 32, 3, 0},          // a start outside the word
        {0xFFFFFFFFu, -1, 3, 0},
        {0xFFFFFFFFu, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start * 100 + c.width);
        NationWarBuffVO buff;
        buff.config.bitStart = c.start;
        buff.config.bitWidth = c.width;
        buff.FromWord(c.word);
        EXPECT_EQ(buff.count, c.count);
    }
}

TEST(NationWarBuff, TheTipFillsPercentAndValueOrShowsTheZeroText) {
    NationWarBuffVO buff;
    buff.config.value = 0.05f;
    buff.config.description = "Attack +[PERCENT], [VALUE] in all, [PERCENT] again";
    buff.config.zeroDescription = "No stacks";
    buff.count = 3;
    EXPECT_EQ(GetBuffDescription(buff), "Attack +15%, 0.15 in all, 15% again");
    buff.count = 0;
    EXPECT_EQ(GetBuffDescription(buff), "No stacks");
    buff.config.zeroDescription.clear();
    EXPECT_EQ(GetBuffDescription(buff), "Attack +0%, 0 in all, 0% again");
}

} // namespace
} // namespace Vek::Module::NationWar
