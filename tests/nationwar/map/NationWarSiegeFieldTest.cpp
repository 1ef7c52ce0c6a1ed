// The city battle stage: filling it from the counts with the own figure taken from the
// front slot, the reported winner winning, surplus figures leaving from the back and
// never the own one, and a side without players dropping every queued fight.

#include "nationwar/map/NationWarSiegeField.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

class NationWarSiegeFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        field.model = &siege;
        field.selfId = 700;
        // Anchor a of row r on side s stands at x = (s ? 1 : -1) * (a + 1), y = r.
        for (int s = 0; s < 2; ++s)
            for (int r = 0; r < 3; ++r)
                for (int a = 0; a < 4; ++a)
                    field.sides[s].rows[r].anchors[a] = {float((s ? 1 : -1) * (a + 1)), float(r), 0};
    }
    bool Filled(int side, int row, int slot) const {
        return field.sides[side].rows[row].players[slot] != nullptr;
    }
    // Walks and fights for `seconds` in frames of a tenth.
    void Run(double seconds) {
        for (int frame = 0; frame < int(seconds * 10); ++frame) field.UpdateField(0.1f);
    }
    NationWarSiegeModel siege;
    NationWarSiegeField field;
};

TEST_F(NationWarSiegeFieldTest, TenAttackersAndOneDefenderFillTheFrontAndBackSlots) {
    siege.totalPlayerNums = {10, 1};
    field.SpawnPlayers();
    for (int row = 0; row < 3; ++row)
        for (int slot = 1; slot <= 2; ++slot) EXPECT_TRUE(Filled(0, row, slot)) << row << slot;
    EXPECT_TRUE(Filled(1, 0, 1));
    EXPECT_FALSE(Filled(1, 0, 2));
    EXPECT_FALSE(Filled(1, 1, 1));
    EXPECT_EQ(field.selfPlayer, field.sides[0].rows[0].players[1]) << "the own figure is the front one";
    EXPECT_EQ(field.selfPlayer->playerId, 700u);
    EXPECT_EQ(field.fightingPlayerNums, (std::array<int, 2>{6, 1})) << "no extra figure for the player";
}

TEST_F(NationWarSiegeFieldTest, TheReportedWinnerWinsTheFight) {
    struct Case {
        int result;
        SiegeFigure::State attacker, defender;
    } const cases[] = {{0, SiegeFigure::State::Win, SiegeFigure::State::Die},
                       {1, SiegeFigure::State::Die, SiegeFigure::State::Win}};
    for (const Case& c : cases) {
        siege.totalPlayerNums = {4, 1};
        siege.ongoingBattles = {};
        field.SpawnPlayers();
        siege.pendingBattles = {SiegeBattle{.playerIdAtk = 5, .playerIdDef = 6, .result = c.result}};
        field.UpdateRows();
        ASSERT_TRUE(siege.ongoingBattles[0]) << "the back attacker meets the defender in row 0";
        const SiegeFigurePtr attacker = field.sides[0].rows[0].players[0];
        const SiegeFigurePtr defender = field.sides[1].rows[0].players[0];
        ASSERT_TRUE(attacker && defender);
        EXPECT_NE(attacker, field.selfPlayer) << "the own figure fights only its own fights";
        Run(4.0);
        EXPECT_EQ(attacker->state, c.attacker) << c.result;
        EXPECT_EQ(defender->state, c.defender) << c.result;
        Run(3.0);
        EXPECT_FALSE(siege.ongoingBattles[0]) << "both ended and left the row";
        EXPECT_FALSE(Filled(0, 0, 0));
    }
}

TEST_F(NationWarSiegeFieldTest, TheSecondOwnFightWaitsForANewOwnFigureInTheFrontSlot) {
    siege.totalPlayerNums = {2, 3};
    field.SpawnPlayers();
    const SiegeBattle own{.playerIdAtk = 700, .playerIdDef = 9, .result = 0, .isSelfBattle = true};
    siege.pendingSelfBattles = {own, own};
    field.UpdateRows();
    ASSERT_TRUE(siege.ongoingBattles[0]);
    EXPECT_TRUE(siege.isSelfFighting);
    const SiegeFigurePtr first = field.sides[0].rows[0].players[0];
    EXPECT_EQ(first->playerId, 700u);
    for (int frame = 0; frame < 200 && siege.ongoingBattles[0]; ++frame) field.UpdateField(0.1f);
    ASSERT_FALSE(siege.ongoingBattles[0]) << "the first own fight ended";
    EXPECT_EQ(siege.pendingSelfBattles.size(), 1u) << "no own figure stands in front yet";
    ASSERT_TRUE(field.selfPlayer);
    EXPECT_NE(field.selfPlayer, first);
    Run(5.0);
    EXPECT_TRUE(siege.pendingSelfBattles.empty());
    EXPECT_TRUE(siege.isSelfFighting);
}

TEST_F(NationWarSiegeFieldTest, SurplusLeavesFromTheBackAndNeverTheOwnFigure) {
    siege.totalPlayerNums = {6, 1};
    field.SpawnPlayers();
    siege.totalPlayerNums = {1, 1};
    field.UpdateRows();
    EXPECT_EQ(field.fightingPlayerNums[0], 1);
    EXPECT_TRUE(Filled(0, 0, 1)) << "the own figure stays";
    for (int row = 0; row < 3; ++row) EXPECT_FALSE(Filled(0, row, 2)) << row;
    siege.totalPlayerNums = {0, 1};
    field.UpdateRows();
    EXPECT_TRUE(Filled(0, 0, 1)) << "even when its side counts none";
}

TEST_F(NationWarSiegeFieldTest, ASideWithoutPlayersDropsEveryQueuedFight) {
    siege.totalPlayerNums = {3, 0};
    field.SpawnPlayers();
    siege.pendingBattles = {SiegeBattle{}};
    siege.pendingSelfBattles = {SiegeBattle{.isSelfBattle = true}};
    field.UpdateRows();
    EXPECT_TRUE(siege.pendingBattles.empty());
    EXPECT_TRUE(siege.pendingSelfBattles.empty());
}

} // namespace
} // namespace Vek::Module::NationWar
