/*
 * Checks ConstVars, which reads constants by id out of a ConstVarsTable and gives the first
 * integer, the first text or the whole list of either. One parameterised test reads a single row
 * through all four getters, and another asks for ids that no row has. Tests that build a table set
 * its confVer to ConstVarsTable::CurrentLoad() before they read through it.
 */
#include "ConfigTestSupport.h"

#include "data/config/ConstVars.h"

#include <gtest/gtest.h>

namespace Vek::Core {
namespace {

using Testing::LogCapture;

struct ConstantCase {
    const char* what;
    std::vector<std::int32_t> values;
    std::vector<std::string> texts;
    // The first of values, or 0 when there are none, so a 0 alone does not tell an empty list from
    // a stored zero.
    std::int32_t intValue;
    const char* stringValue; // null: nothing
};

class ConstVarsValueTest : public ::testing::TestWithParam<ConstantCase> {};

TEST_P(ConstVarsValueTest, GettersOfOneRow) {
    const ConstantCase& c = GetParam();
    PB::ConstVarsConfig row;
    row.id(7);
    for (std::int32_t v : c.values) row.value.push_back(v);
    row.strValue = c.texts;

    ConstVarsTable table;
    // The table is given the key separately from the row, so the 7 here has to match the id set
    // above and the one the getters ask for.
    table.Add(7, std::move(row));
    table.confVer = ConstVarsTable::CurrentLoad();
    ConstVars consts(&table);

    EXPECT_EQ(consts.GetIntValue(7), c.intValue);
    const std::string* text = consts.GetStringValue(7);
    // Null means that the row has no texts, which differs from a first text that is empty: the
    // case "both lists" holds {"", "y"} and must give a pointer to "".
    if (c.stringValue == nullptr) {
        EXPECT_EQ(text, nullptr);
    } else {
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(*text, c.stringValue);
    }
    auto ints = consts.GetIntValues(7);
    EXPECT_EQ(std::vector<std::int32_t>(ints.begin(), ints.end()), c.values);
    auto texts = consts.GetStringValues(7);
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.end()), c.texts);
}

INSTANTIATE_TEST_SUITE_P(Rows, ConstVarsValueTest,
                         ::testing::Values(ConstantCase{"no values at all", {}, {}, 0, nullptr},
                                           ConstantCase{"integers only", {30, 40}, {}, 30, nullptr},
                                           ConstantCase{"texts only", {}, {"1.2.0", "b"}, 0, "1.2.0"},
                                           ConstantCase{
                                               "negative integers", {-5, 2147483647}, {"x"}, -5, "x"},
                                           ConstantCase{"both lists", {1}, {"", "y"}, 1, ""}),
                         [](const auto& test) {
                             // GoogleTest takes only letters, digits and underscores in a test
                             // name, so "integers only" becomes "integers_only". Two cases must
                             // not share a description, since names have to be unique too.
                             std::string name = test.param.what;
                             for (char& ch : name)
                                 if (ch == ' ') ch = '_';
                             return name;
                         });

TEST(ConstVarsTest, AMissingConstantGivesEmptyValuesAndALogLine) {
    ConstVarsTable table;
    table.confVer = ConstVarsTable::CurrentLoad();
    // An empty table and no table at all must behave alike, so a reader may be built before the
    // configuration is there.
    for (const ConstVarsTable* source :
         {static_cast<const ConstVarsTable*>(&table), static_cast<const ConstVarsTable*>(nullptr)}) {
        LogCapture log;
        ConstVars consts(source);
        EXPECT_EQ(consts.GetIntValue(ConstVarsConfigID::OffsetUnixHours), 0);
        EXPECT_EQ(consts.GetStringValue(ConstVarsConfigID::VoucherRechargeURL), nullptr);
        EXPECT_TRUE(consts.GetIntValues(ConstVarsConfigID::HeroGrogshop_HeroIdList).empty());
        EXPECT_TRUE(consts.GetStringValues(1734).empty());
        // Each getter logs the id it missed once, in the order of the calls above: 602, 2004, 1475
        // and the plain number 1734.
        EXPECT_EQ(log.Count("constant 602 is missing"), 1);
        EXPECT_EQ(log.Count("constant 2004 is missing"), 1);
        EXPECT_EQ(log.Count("constant 1475 is missing"), 1);
        EXPECT_EQ(log.Count("constant 1734 is missing"), 1);
    }
}

// Rows are found by number, so an enumerator that shifted would still compile but read another
// constant.
TEST(ConstVarsTest, NamedIdsKeepTheirNumbers) {
    EXPECT_EQ(static_cast<int>(ConstVarsConfigID::HeroTypePhyMage), 1);
    EXPECT_EQ(static_cast<int>(ConstVarsConfigID::OffsetUnixHours), 602);
    EXPECT_EQ(static_cast<int>(ConstVarsConfigID::Agreement_version1), 1734);
    EXPECT_EQ(static_cast<int>(ConstVarsConfigID::AndroidVoucherRechargeSwitch), 2006);
}

} // namespace
} // namespace Vek::Core
