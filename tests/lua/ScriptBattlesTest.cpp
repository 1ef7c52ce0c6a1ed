// The scripts' battles through the battle service: the scripted preview's record and
// what happens without the battle service or its preview table.

#include "battle/core/record/BattleVO.h"
#include "battle/core/record/HeroInfo.h"
#include "battle/core/service/BattleManager.h"
#include "lua/ScriptBattles.h"
#include "widgets/icons/CommonPlayer.h"

#include <gtest/gtest.h>

namespace Vek::Module {
namespace {

class ScriptBattlesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Six rows with 100, 200 and so on up to 600 battle points, so a sum tells which heroes
        // were counted.
        for (int id = 1; id <= 6; ++id) {
            Battle::HeroPropertyRow row;
            row.config = {.id = id, .clazz = 0, .formation = 1};
            row.name = "keeper_" + std::to_string(id);
            row.props.values[127] = 100.0 * id; // battle points
            Battle::HeroPropertyTable::Set(std::move(row));
        }
        own->name = "DemoLord";
        own->faction = 1;
        // The service receives the shared record itself, not a copy. A preview that changed it in
        // place would show up in the checks on own.
        battles.ownPlayer = [this] { return own; };
    }
    // The property table is static, so rows left in it would reach later tests.
    void TearDown() override { Battle::HeroPropertyTable::Clear(); }

    std::shared_ptr<CommonUI::CommonPlayer> own = std::make_shared<CommonUI::CommonPlayer>();
    // The empty weak pointer stands for a battle service that is not there; building a preview
    // record works without one.
    ScriptBattles battles{std::weak_ptr<Battle::BattleManager>()};
};

TEST_F(ScriptBattlesTest,
       APreviewPutsTheRowsComputerHeroesSpentAgainstACopyOfThePlayerWithTheScriptsFaction) {
    LuaPreviewRow row;
    row.id = 2;
    row.npcName = "Library keeper";
    // The ids are neither ascending nor descending, so sorted output or table order would fail the
    // order check.
    row.enemyIds = {5, 3, 1, 6, 2, 4};
    // The second argument is the faction for the player's side: the copy gets 2 while the
    // account's record keeps 1.
    const std::shared_ptr<Battle::BattleVO> record = battles.PreviewRecord(row, 2);
    ASSERT_TRUE(record->playerA && record->playerB);
    EXPECT_EQ(record->playerA->name, "DemoLord");
    EXPECT_EQ(record->playerA->faction, 2u);
    EXPECT_EQ(own->faction, 1u) << "the account's record stays as it was";
    EXPECT_EQ(record->playerB->name, "Library keeper");
    EXPECT_EQ(record->playerB->faction, 3u);
    EXPECT_EQ(record->playerB->level, 1);
    ASSERT_EQ(record->heroInfosB.size(), 6u) << "every hero the row names";
    std::vector<int> ids;
    for (const auto& hero : record->heroInfosB) {
        ids.push_back(hero->id);
        // The computer's heroes have no health left, which fits a record whose result is a win for
        // the player.
        EXPECT_EQ(hero->leftHpPer, 0.f);
    }
    EXPECT_EQ(ids, (std::vector<int>{5, 3, 1, 6, 2, 4})) << "in the row's order";
    // 100 * (5 + 3 + 1 + 6 + 2 + 4) = 2100, the sum over all heroes of the row.
    EXPECT_EQ(record->playerB->battlePoint, 2100u);
    EXPECT_TRUE(record->resultVO.isWin);
    EXPECT_TRUE(record->heroInfosA.empty()) << "no fighting heroes known";
}

// The player's side lines up its fighting heroes, whose battle points it shows.
TEST_F(ScriptBattlesTest, ThePlayersSideLinesUpItsFightingHeroes) {
    // Without this function the player's side stays empty, as the test above shows. The ids run
    // downward to show that their order is kept.
    battles.ownHeroes = [] {
        std::vector<std::shared_ptr<Battle::HeroInfo>> heroes;
        for (int id : {6, 4}) heroes.push_back(Battle::HeroInfo::CreateInstance(id, true));
        return heroes;
    };
    LuaPreviewRow row;
    row.enemyIds = {1};
    const std::shared_ptr<Battle::BattleVO> record = battles.PreviewRecord(row, 2);
    ASSERT_EQ(record->heroInfosA.size(), 2u);
    EXPECT_EQ(record->heroInfosA[0]->id, 6);
    EXPECT_EQ(record->heroInfosA[1]->id, 4);
    // 600 for hero 6 plus 400 for hero 4. The sum is written to the copy, so the account's record
    // still shows 0.
    EXPECT_EQ(record->playerA->battlePoint, 1000u);
    EXPECT_EQ(own->battlePoint, 0u) << "the account's record stays as it was";
}

TEST_F(ScriptBattlesTest, WithoutTheBattleServiceOrThePreviewTableNothingStarts) {
    EXPECT_FALSE(battles.StartReplay(LuaReplayOrder{}));
    EXPECT_FALSE(battles.FindPreviewRow(2));
    LuaPreviewRow row;
    row.id = 2;
    // OpenPreview has no result to check; the test only needs the call to return when no service
    // is there.
    battles.OpenPreview(row, 0);
}

} // namespace
} // namespace Vek::Module
