/*
 * Checks the forms in which an attribute is stored and shown: a packed 64-bit word, a text cell, a
 * compact number and the display strings. The Prop factories look up the id in the installed
 * property table and answer null for an id without a row, so the fixture installs a small table
 * before each test that needs one. The matcher and plus-sign tests work without it. Rounding and
 * single precision are compared exactly throughout, since a packed value has to read back the
 * same.
 */
#include "player/props/Prop.h"
#include "player/props/PropConfigUtils.h"
#include "player/props/PropMatcher.h"
#include "tests/player/props/PropTestTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace Vek::Module::Props;

namespace {

class PropFormsTest : public ::testing::Test {
protected:
    void SetUp() override { Testing::InstallTestTable(); }
};

// Copies out the float's bit pattern, so a comparison also tells 0.0 from -0.0, which == treats as
// equal.
std::uint32_t Bits(float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

} // namespace

// In the packed word the id takes the low seven bits, the sign is bit 7 and the magnitude starts
// at bit 8. Percent attributes are scaled by 1000 and the others by 10, so -0.05 becomes 50 with
// the sign set and 12.5 becomes 125.
TEST_F(PropFormsTest, PackingRoundsHalfToEvenAndUnpackingDividesInSinglePrecision) {
    struct Case {
        int id;
        double value;
        std::uint64_t magnitude;
        bool negative;
        float unpacked; // what the word reads back as, in single precision
    };
    const Case cases[] = {
        {PropId::AtkPer, 0.0005, 0, false, 0.0f},   // 0.5 goes to the even 0
        {PropId::AtkPer, 0.0015, 2, false, 0.002f}, // 1.5 goes to the even 2
        {PropId::AtkPer, -0.05, 50, true, -0.05f},
        {PropId::AtkAdd, -3.25, 32, true, -3.2f}, // 32.5 to even, sign in bit 7
        {PropId::AtkAdd, 12.5, 125, false, 12.5f},
        {PropId::AtkAdd, 0.35, 4, false, 0.4f}, // 3.5 up to the even 4
        {PropId::BattlePoints, 100000.0, 1000000, false, 100000.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.value));
        auto prop = Prop::CreateInstance(c.id, c.value);
        const std::uint64_t word = Prop::PackProp(*prop);
        EXPECT_EQ(word >> 8, c.magnitude);
        EXPECT_EQ((word & 0x80) != 0, c.negative);
        EXPECT_EQ(int(word & 0x7F), c.id);
        auto back = Prop::CreateInstance(word, nullptr);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->id(), c.id);
        EXPECT_EQ(Bits(float(back->pvalue())), Bits(c.unpacked));
        EXPECT_EQ(back->pvalue(), double(c.unpacked)) << "widened, not re-rounded";
    }
    // The whole word for 12.5 on id 6: 125 * 256 + 6 = 32006.
    EXPECT_EQ(Prop::PackProp(*Prop::CreateInstance(PropId::AtkAdd, 12.5)), (std::uint64_t(125) << 8) | 6u);
}

TEST_F(PropFormsTest, AWordWithTheSignBitReadsItsIdFromTheLowSevenBitsAndAnUnknownIdAnswersNothing) {
    // Magnitude 10 with the sign bit, on an attribute scaled by 10, reads as -1.0. Were bit 7
    // taken as part of the id, the row lookup would miss.
    auto negative = Prop::CreateInstance((std::uint64_t(10) << 8) | 0x80 | PropId::BattlePoints, nullptr);
    ASSERT_NE(negative, nullptr);
    EXPECT_EQ(negative->id(), PropId::BattlePoints);
    EXPECT_EQ(negative->pvalue(), -1.0);
    EXPECT_EQ(Prop::CreateInstance((std::uint64_t(10) << 8) | 50u, nullptr), nullptr) << "id 50 has no row";
    EXPECT_EQ(Prop::CreateByValue(50, 1.0f), nullptr);
}

TEST_F(PropFormsTest, DisplayTextsRoundAsEachFormSays) {
    struct Case {
        int id;
        double value;
        std::string valueStr, valueStr2, getValueStr;
    };
    // ValueStr rounds plain values up, so 10.5 gives 11, but rounds percentages half to even.
    // GetValueStr rounds both half to even, so 10.5 gives 10. ValueStr2 keeps the decimal.
    const Case cases[] = {
        {100, 10.2, "11", "10.2", "10"}, // ceiling for ValueStr, half-even for GetValueStr
        {PropId::AtkAdd, 10.5, "+11", "+10.5", "+10"},
        {PropId::AtkAdd, -2.5, "+-2", "+-2.5", "+-2"},
        {PropId::AtkPer, 0.125, "12%", "12.5%", "12%"}, // 12.5 to the even 12
        {PropId::AtkPer, 0.375, "38%", "37.5%", "38%"}, // 37.5 to the even 38
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.value));
        auto prop = Prop::CreateInstance(c.id, c.value);
        EXPECT_EQ(prop->ValueStr(), c.valueStr);
        EXPECT_EQ(prop->ValueStr2(), c.valueStr2);
        EXPECT_EQ(Prop::GetValueStr(prop->config.get(), c.value), c.getValueStr);
    }
}

// The plus is added only where no sign stands yet, so applying it twice changes nothing. An empty
// value still gets its plus.
TEST(PlusValueTest, AValueAfterItsPlusKeepsItsOwnSign) {
    struct Case {
        const char *value, *shown;
    } const cases[] = {{"80", "+80"}, {"+80", "+80"}, {"-5", "-5"}, {"5%", "+5%"}, {"+5%", "+5%"}, {"", "+"}};
    for (const Case& c : cases) EXPECT_EQ(PlusValue(c.value), c.shown) << c.value;
}

TEST_F(PropFormsTest, TextCellsGiveAttributesWithAndWithoutAHeroMatcher) {
    // Of the five cells, "6" and the empty one have no comma and are dropped. A third field, as in
    // "6,12.5,3", becomes the range of a hero matcher.
    const std::vector<std::string> cells{"6,12.5", "6,12.5,3", "6", "", "5,abc"};
    const PropArray props = PropConfigUtils::ParsePropFields(cells);
    ASSERT_EQ(props.size(), 3u) << "a cell without a comma is skipped";
    EXPECT_EQ(props[0]->id(), PropId::AtkAdd);
    EXPECT_EQ(props[0]->pvalue(), 12.5);
    EXPECT_EQ(props[0]->matcher, nullptr);
    ASSERT_NE(dynamic_cast<const HeroPropMatcher*>(props[1]->matcher.get()), nullptr);
    EXPECT_EQ(props[1]->matcher->rangeType, 3);
    EXPECT_EQ(props[2]->id(), PropId::Hp);
    EXPECT_EQ(props[2]->pvalue(), 0.0) << "an unreadable value reads 0";

    // The value is read in single precision and widened.
    auto tenth = Prop::CreateInstance(std::string_view("6,0.1"), nullptr);
    EXPECT_EQ(tenth->pvalue(), double(0.1f));

    // A start index past the last cell gives an empty list.
    EXPECT_TRUE(PropConfigUtils::ParsePropFields(cells, 7).empty());
    EXPECT_EQ(PropConfigUtils::ParsePropFields(cells, 1, 2).size(), 1u);
    // Here an unreadable cell keeps its place as 0, and a limit of 9 is cut to the three cells
    // present.
    EXPECT_EQ(PropConfigUtils::ParsePropConfigFields(std::vector<std::string>{"6", "x", "7"}, 0, 9),
              (std::vector<int>{6, 0, 7}));
}

TEST_F(PropFormsTest, CompactValuesDivideInSinglePrecision) {
    auto percent = Prop::CreateByValue(PropId::AtkPer, 15.0f);
    // The division is done in float and then widened, so the expected value is computed the same
    // way. The 12.5 below is exact in both precisions and needs no cast.
    EXPECT_EQ(percent->pvalue(), double(15.0f / 1000.0f));
    auto plain = Prop::CreateByValue(PropId::AtkAdd, 125.0f);
    EXPECT_EQ(plain->pvalue(), 12.5);
    EXPECT_EQ(plain->matcher, nullptr);
}

// The attributes shared between equal table cells are marked read-only, so a write that got
// through would change every holder.
TEST_F(PropFormsTest, ReadOnlyAttributesRefuseWritesAndKeepTheirRow) {
    auto shared = Prop::CreateInstance(PropId::AtkAdd, 5.0);
    shared->isReadonly = true;
    shared->pvalue(9.0);
    EXPECT_EQ(shared->pvalue(), 5.0);
    // The third argument offers `shared` to be filled with the new id and value. Being read-only,
    // it keeps both of its own.
    Prop::CreateInstance(PropId::Hp, 7.0, shared);
    EXPECT_EQ(shared->id(), PropId::AtkAdd);
    EXPECT_EQ(shared->pvalue(), 5.0);
}

TEST_F(PropFormsTest, CloneMultiplySortAndDebugText) {
    auto atk = Prop::CreateInstance(PropId::AtkAdd, 4.0, nullptr, std::make_shared<HeroPropMatcher>(1));
    // Multiplying yields a new attribute and leaves the original at 4.
    auto doubled = *atk * 2.0;
    EXPECT_EQ(atk->pvalue(), 4.0);
    EXPECT_EQ(doubled->pvalue(), 8.0);
    // A clone comes without the matcher of its original.
    EXPECT_EQ(atk->Clone()->matcher, nullptr);

    auto hp = Prop::CreateInstance(PropId::Hp, 1.0);      // priority 1
    auto per = Prop::CreateInstance(PropId::AtkPer, 1.0); // priority 2, id 7
    EXPECT_LT(Prop::sort(*hp, *atk), 0);
    EXPECT_LT(Prop::sort(*atk, *per), 0) << "equal priority: by id";

    // A value of zero gives an empty debug text.
    EXPECT_EQ(Prop::CreateInstance(PropId::AtkAdd, 0.0)->toString(), "");
    EXPECT_EQ(atk->toString(), "id = 6 propName = Attack value = +4");
}

TEST_F(PropFormsTest, TableLookupsAndOrderings) {
    // Id 200 lies outside the slots, while 50 lies inside but has no row; both answer null.
    EXPECT_EQ(PropConfig::GetInstance(200), nullptr);
    EXPECT_EQ(PropConfig::GetInstance(50), nullptr);
    EXPECT_EQ(PropConfig::PropSorted(), (std::vector<int>{0, 5, 6, 7}));
    // The predicate accepts every row, so this shows the order FindPropConfigs gives by itself. It
    // differs from PropSorted, which lists four of these seven ids and puts 0 first.
    const auto rows = PropConfig::FindPropConfigs([](const PropConfig::Row& row) { return row != nullptr; });
    std::vector<int> ids;
    for (const auto& row : rows) ids.push_back(row->id());
    EXPECT_EQ(ids, (std::vector<int>{69, 100, 127, 5, 6, 7, 0}));
}

TEST(HeroPropMatcherTest, MatchesTheBitOfTheOtherRangeAndRefusesOtherMatchers) {
    // Range n is matched against bit n - 1 of the mask. 0b101 has bits 0 and 2 set, so ranges 1
    // and 3 match and 2 does not.
    const HeroPropMatcher mask(0b101);
    EXPECT_TRUE(mask.Match(HeroPropMatcher(1)));
    EXPECT_FALSE(mask.Match(HeroPropMatcher(2)));
    EXPECT_TRUE(mask.Match(HeroPropMatcher(3)));
    EXPECT_FALSE(mask.Match(HeroPropMatcher(0))) << "no bit below 1";
    EXPECT_FALSE(mask.Match(HeroPropMatcher(40))) << "no bit beyond 32";
    // A hero matcher refuses a plain one even when its range would fit, while a default plain
    // matcher accepts a hero matcher.
    EXPECT_FALSE(mask.Match(PropMatcher(1)));
    EXPECT_TRUE(PropMatcher().Match(HeroPropMatcher(9)));
}
