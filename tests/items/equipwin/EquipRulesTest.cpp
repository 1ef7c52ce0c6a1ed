// The equipment window's arithmetic: when an enhancement goes and what it costs, the
// floating gains of levels gained, the socket places, the evolve button, the hero's
// gains after a change of worn equipment.

#include "items/equipment/SubSysEquipment.h"
#include "items/equipwin/EquipRules.h"
#include "player/props/Prop.h"
#include "player/props/PropConfig.h"
#include "player/props/PropId.h"
#include "proto/PropConfig.h"
#include "tests/player/props/PropTestTable.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Vek::Module::Inventory {
namespace {

using Props::Prop;
using Props::PropId;

// The constructor installs the attribute table anew for each test, so a test that replaces it does
// not affect the next. The names given here are the ones the floating texts begin with.
class EquipRulesTest : public ::testing::Test {
protected:
    EquipRulesTest() {
        Props::Testing::InstallNamedRows({{PropId::AtkAdd, "Attack"}, {PropId::HpAdd, "Health"}});
    }
    // One level's attributes, attack first, then health.
    static EquipRules::PropList Level(double attack, double health) {
        return {Prop::CreateInstance(PropId::AtkAdd, attack), Prop::CreateInstance(PropId::HpAdd, health)};
    }
};

TEST_F(EquipRulesTest, AnEnhancementStopsAtTheAccountLevelAndWithoutTheSilverOfOneLevel) {
    // 1.5 times 3 is 4.5, and the fraction is dropped rather than rounded up to 5.
    EXPECT_EQ(SubSysEquipment::EnhanceCost(1.5f, 3), 4) << "4.5 truncated";
    struct Case {
        int level, account;
        std::int64_t silver;
        // Empty means the enhancement may go ahead.
        std::optional<int> refusal;
    };
    // One level costs 4 here. A level equal to the account's is already refused, and the first two
    // cases have silver to spare, so the level alone decides. Silver 3 falls short, while exactly
    // 4 is enough.
    for (const Case& c :
         {Case{30, 30, 1000, 6}, Case{31, 30, 1000, 6}, Case{12, 30, 3, 11}, Case{12, 30, 4, {}}})
        EXPECT_EQ(EquipRules::EnhanceRefusal(c.level, c.account, c.silver, 4), c.refusal)
            << "level " << c.level << ", silver " << c.silver;
}

TEST_F(EquipRulesTest, EachLevelGainedFloatsTheAttributesThatChanged) {
    // Levels 3, 4 and 5: the attack rises twice, the health stays.
    const auto texts = EquipRules::EnhanceGains({Level(15, 100), Level(20.7, 100), Level(25.7, 100)});
    // Three lists make two steps, since the first is just the base to compare with. The attack
    // gains 5.7 and then 5, and both read +5 because the fraction is cut. The delays grow by 0.3 s
    // a line.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Attack+5");
    EXPECT_FLOAT_EQ(texts[0].delay, 0.3f);
    EXPECT_EQ(texts[1].text, "Attack+5");
    EXPECT_FLOAT_EQ(texts[1].delay, 0.6f);
    EXPECT_TRUE(EquipRules::EnhanceGains({Level(15, 100)}).empty())
        << "the level already shown floats nothing";
    // Attributes missing from the lower level have nothing to be compared with, so they are not
    // taken as gains from zero.
    EXPECT_TRUE(EquipRules::EnhanceGains({{}, Level(5, 10)}).empty()) << "a level without a lower attribute";
}

TEST_F(EquipRulesTest, SocketsSitByTheirCount) {
    const auto four = EquipRules::SocketLayout(4);
    ASSERT_EQ(four.size(), 4u);
    // Four sockets fill two rows of two, left to right and then down, 146 apart across and 88
    // down.
    const std::pair<float, float> expected[] = {{130, -337}, {276, -337}, {130, -425}, {276, -425}};
    for (std::size_t i = 0; i < four.size(); ++i) {
        EXPECT_EQ(four[i].x, expected[i].first);
        EXPECT_EQ(four[i].y, expected[i].second);
    }
    EXPECT_TRUE(EquipRules::SocketLayout(0).empty());
    // A lone socket sits midway between the two columns: (130 + 276) / 2 = 203.
    EXPECT_EQ(EquipRules::SocketLayout(1)[0].x, 203);
    // The layout has six places at most, so a larger count returns fewer places than asked for; a
    // caller must not index by its own count.
    EXPECT_EQ(EquipRules::SocketLayout(9).size(), 6u);
}

TEST_F(EquipRulesTest, TheEvolveButtonWaitsForTheEvolveLevelAndTheLevelCap) {
    // With a cap of 60 the level must reach 60: 59 is refused though it is far past the evolve
    // level of 20. Without a cap, reaching 20 is enough. A false first argument refuses at any
    // level.
    EXPECT_TRUE(EquipRules::EvolveOffered(true, 60, 20, 60));
    EXPECT_FALSE(EquipRules::EvolveOffered(true, 59, 20, 60));
    EXPECT_TRUE(EquipRules::EvolveOffered(true, 20, 20, std::nullopt));
    EXPECT_FALSE(EquipRules::EvolveOffered(true, 19, 20, std::nullopt));
    EXPECT_FALSE(EquipRules::EvolveOffered(false, 90, 20, std::nullopt));
}

TEST_F(EquipRulesTest, TheHeroGainsAreMeasuredAgainstTheCopy) {
    // The new attributes come first and the copy second; a null formula compares the lists as they
    // are. The first line waits 0.2 s and the next one 0.5 s longer.
    const auto gains = EquipRules::HeroGains(Level(20, 130), Level(15, 100), nullptr);
    ASSERT_EQ(gains.lines.size(), 2u);
    EXPECT_TRUE(gains.rose);
    EXPECT_EQ(gains.lines[0].text, "Health+30") << "equal priorities: in id order";
    EXPECT_FLOAT_EQ(gains.lines[0].delay, 0.2f);
    EXPECT_EQ(gains.lines[1].text, "Attack+5");
    EXPECT_FLOAT_EQ(gains.lines[1].delay, 0.7f);
    const auto off = EquipRules::HeroGains(Level(10, 100), Level(15, 100), nullptr);
    EXPECT_TRUE(off.lines.empty()) << "taking a piece off floats nothing";
    EXPECT_FALSE(off.rose) << "and keeps the copy";
}

// The table's priorities lead, ids only break their ties: attack (priority 1) floats
// before health (priority 2) though its id is higher, and the battle points stay last.
// What the formula fills without a table row (the attack speed's floor) floats nothing.
TEST_F(EquipRulesTest, TheHeroGainsFloatInTheTablesDisplayOrder) {
    Props::PropConfig::Slots slots{};
    slots[PropId::AtkAdd] = Props::Testing::Row(PropId::AtkAdd, "Attack", "{0}", false, 1);
    slots[PropId::HpAdd] = Props::Testing::Row(PropId::HpAdd, "Health", "{0}", false, 2);
    // Priority 0 would put the battle points first if they were sorted like the rest.
    slots[PropId::BattlePoints] = Props::Testing::Row(PropId::BattlePoints, "Power", "{0}", false, 0);
    // Strength has a row but no value in either list, so a row alone makes no line.
    slots[PropId::Strength] = Props::Testing::Row(PropId::Strength, "Strength", "{0}", false, 3);
    // Replaces the table the fixture's constructor installed.
    Props::PropConfig::Initialize(slots);
    const EquipRules::DeriveProps derive = [](std::vector<double>& values) {
        values[PropId::AtkSpeed] = 20;
        values[PropId::BattlePoints] = values[PropId::AtkAdd] + values[PropId::HpAdd];
    };
    const auto gains = EquipRules::HeroGains(Level(20, 130), Level(15, 100), derive);
    std::vector<std::string> texts;
    for (const auto& line : gains.lines) texts.push_back(line.text);
    // Power is 20 + 130 = 150 now and 15 + 100 = 115 for the copy, so +35 shows that the formula
    // is applied to both sides before they are compared.
    EXPECT_EQ(texts, (std::vector<std::string>{"Attack+5", "Health+30", "Power+35"}));
}

TEST_F(EquipRulesTest, TheHeroFormulaAddsItsDerivedGainsAndTheBattlePointsLast) {
    // Installed again with a battle points row, which the constructor's table lacks.
    Props::Testing::InstallNamedRows(
        {{PropId::AtkAdd, "Attack"}, {PropId::HpAdd, "Health"}, {PropId::BattlePoints, "Power"}});
    // A stand-in formula: health follows attack tenfold, the battle points are the sum.
    const EquipRules::DeriveProps derive = [](std::vector<double>& values) {
        // The health must be raised before the sum reads it. Health goes from 100 + 150 = 250 to
        // 100 + 200 = 300, and power from 265 to 320; with the two lines swapped, power would gain
        // 5 instead of 55.
        values[PropId::HpAdd] += 10 * values[PropId::AtkAdd];
        values[PropId::BattlePoints] = values[PropId::AtkAdd] + values[PropId::HpAdd];
    };
    const auto gains = EquipRules::HeroGains(Level(20, 100), Level(15, 100), derive);
    ASSERT_EQ(gains.lines.size(), 3u);
    EXPECT_EQ(gains.lines[0].text, "Health+50") << "the formula's health from the attack gained";
    EXPECT_EQ(gains.lines[1].text, "Attack+5");
    EXPECT_EQ(gains.lines[2].text, "Power+55");
    // Third line: 0.2 + 2 × 0.5 = 1.2 s.
    EXPECT_FLOAT_EQ(gains.lines[2].delay, 1.2f);
    EXPECT_TRUE(EquipRules::HeroGains(Level(10, 100), Level(15, 100), derive).lines.empty())
        << "a loss floats nothing, not even the battle points";
}

TEST_F(EquipRulesTest, TheBattlePointPairIsCentred) {
    // The widths 40 and 60 and the gap of 8 make 108, so the pair reaches 54 to each side of 202.
    // The results are its outer edges, 148 and 256.
    const auto place = EquipRules::CentredPair(202, 40, 60, 8);
    EXPECT_EQ(place.left, 148);
    EXPECT_EQ(place.right, 256);
}

TEST(EquipSelectRulesTest, FillingTakesEveryGradeOfTheSlotAndReplacingOnlyHigherGrades) {
    struct Case {
        int slotKind, grade;
        std::optional<int> wornGrade;
        bool fits;
    };
    // An empty worn grade accepts any grade of the right kind. A worn grade must be exceeded, so 3
    // against 3 fails; -1 is compared like any other number, and grade 0 beats it. Kind 0 fails
    // for slot kind 1 although its grade is higher.
    const Case cases[] = {{1, 1, std::nullopt, true}, {2, 9, std::nullopt, false},
                          {1, 3, 3, false},           {1, 4, 3, true},
                          {1, 0, -1, true},           {0, 5, 3, false}};
    for (const Case& c : cases)
        EXPECT_EQ(EquipRules::SelectFits({c.slotKind, c.grade, 2001, 0}, 1, c.wornGrade), c.fits)
            << "kind " << c.slotKind << " grade " << c.grade;
}

TEST(EquipSelectRulesTest, TheListRunsByItemIdDownAndTheStrongerOfOneIdFirst) {
    // Kind and grade are equal throughout, leaving the item id and then the battle points to
    // decide. Piece 2002 with 99 points still comes after 2003 with 10, because points count only
    // within one id.
    std::vector<EquipRules::SelectCandidate> list = {
        {1, 1, 2001, 50}, {1, 1, 2003, 10}, {1, 1, 2001, 90}, {1, 1, 2002, 99}};
    std::stable_sort(list.begin(), list.end(), EquipRules::SelectsBefore);
    std::vector<std::pair<std::uint32_t, int>> order;
    for (const auto& piece : list) order.emplace_back(piece.itemId, piece.battlePoint);
    EXPECT_EQ(order,
              (std::vector<std::pair<std::uint32_t, int>>{{2003, 10}, {2002, 99}, {2001, 90}, {2001, 50}}));
}

} // namespace
} // namespace Vek::Module::Inventory
