#include "core/BitUtils.h"

#include <gtest/gtest.h>

namespace Vek::Utils {
namespace {

TEST(BitUtilsTest, SingleBitsAndFields) {
    EXPECT_EQ(BitUtils::BitSet(0u, 33), 2u); // shift counts wrap at the word width
    EXPECT_EQ(BitUtils::BitClear(0xFFu, 3), 0xF7u);
    EXPECT_EQ(BitUtils::bitn(31), 0x80000000u);

    struct Case {
        std::uint32_t ui;
        int len, bit;
        std::uint32_t val;
        std::uint32_t set, get, unset;
    };
    const Case cases[] = {
        {0xF0, 3, 4, 0x5, 0x50, 0xF0, 0x00}, // the field stays in place, not shifted down
        {0x00, 0, 7, 0x3, 0x80, 0x00, 0x00}, // len 0: one bit, the low bit of val
        {0xFF, 0, 0, 0x2, 0xFE, 0x01, 0xFE},
        {0x1234, 31, 0, 0xFFFF, 0x1234, 0, 0x1234}, // len 31: the mask is empty on 32 bits
        {0, 7, 28, 0xAB, 0xB0000000, 0, 0},         // bits past the word fall off
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BitUtils::BitSet(c.ui, c.len, c.bit, c.val), c.set) << c.ui << "/" << c.len << "/" << c.bit;
        EXPECT_EQ(BitUtils::BitGet(c.ui, c.len, c.bit), c.get) << c.ui << "/" << c.len << "/" << c.bit;
        EXPECT_EQ(BitUtils::BitUnset(c.ui, c.len, c.bit), c.unset) << c.ui << "/" << c.len << "/" << c.bit;
    }
    EXPECT_EQ(BitUtils::BitSet(std::uint64_t{0}, 31, 32, std::uint64_t{0xFFFFFFFF}), 0xFFFFFFFF00000000u);
    EXPECT_EQ(BitUtils::BitGet(~std::uint64_t{0}, 63, 0), 0u); // len 63: empty mask on 64 bits
    EXPECT_EQ(BitUtils::BitCount(0xF0F0000000000001u), 9);
}

TEST(BitTableTest, WordsFollowTheFlagCount) {
    EXPECT_EQ(BitTable(64).WordCount(), 1u);
    EXPECT_EQ(BitTable(65).WordCount(), 2u);
    EXPECT_EQ(BitTable(256).WordCount(), 4u);
    BitTable table(256);
    table.Set(0);
    table.Set(255);
    table.Set(64);
    EXPECT_TRUE(table.IsSet(255));
    EXPECT_TRUE(table.IsSet(64));
    EXPECT_FALSE(table.IsSet(63));
    table.UnSet(64);
    EXPECT_FALSE(table.IsSet(64));
    table.Reset();
    EXPECT_FALSE(table.IsSet(0));
}

TEST(BitTableTest, FlagsOutsideTheTableAreRefused) {
    BitTable table(65); // two words: flags 0..127 fit the words
    table.Set(128);
    table.Set(100000);
    table.UnSet(5000);
    EXPECT_FALSE(table.IsSet(128));
    EXPECT_FALSE(table.IsSet(100000));
    table.Set(127);
    EXPECT_TRUE(table.IsSet(127));
}

TEST(BitTableRelaxTest, GrowsByWholeSteps) {
    BitTableRelax table(32, 8);
    table.Set(5);
    EXPECT_EQ(table.Size(), 32);
    table.Set(1024); // word 32
    EXPECT_EQ(table.Size(), 40);
    table.Set(1024 + 32 * 8); // word 40
    EXPECT_EQ(table.Size(), 48);
    table.Set(48 * 32 + 31 + 32 * 20); // word 68: three steps at once
    EXPECT_EQ(table.Size(), 72);
    EXPECT_TRUE(table.IsSet(5));
    EXPECT_TRUE(table.IsSet(1024));
    EXPECT_FALSE(table.IsSet(5000 * 32));
    table.UnSet(5000 * 32);
    EXPECT_EQ(table.Size(), 72); // reading and unsetting never grow
    table.Reset();
    EXPECT_FALSE(table.IsSet(1024));
    EXPECT_EQ(table.Size(), 72);
}

} // namespace
} // namespace Vek::Utils
