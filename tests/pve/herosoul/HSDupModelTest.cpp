// The hero-soul boss model: the boss and the player's standing from the packed words,
// reward counts by the server's age, the battle at the boss's level (none before the
// first info), today's damage from the day's data, and the reward window's hand-over.

#include "battle/core/record/BattleVO.h"
#include "player/account/UserData.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_HeroSoul_Info_0x910.h"
#include "pve/herosoul/HSDupModel.h"

#include <gtest/gtest.h>

namespace Vek::Module::HeroSoulDup {
namespace {

namespace PB = Core::PB;

class HSDupModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        model._configs = std::make_shared<HSDRewardTable>();
        // Two rows of type 1, one of type 2 and one of type 5. The first two types fill the two
        // reward lists with two rows and one, and type 5 goes into neither.
        for (const auto& [key, type] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 1}, std::pair{4, 5}}) {
            HSDRewardConfig row;
            row.key(key);
            row.rewardType(type);
            model._configs->Add(key, std::move(row));
        }
        model.userData = user;
        model.ports.createBattle = [this](const std::vector<int>& enemies, int boss,
                                          const PB::S_Battle_Request_0x210& message) {
            // Request never sets an enemy level, so the level recorded here is the one the model
            // wrote into the message before asking for the battle.
            started.push_back({enemies, boss, message.enemyLevel()});
            return std::make_shared<Battle::BattleVO>();
        };
        // Comes after the table, the user data and the port are in place, because the reward lists
        // are expected to be filled with no further call.
        model.Initialize();
    }
    void TearDown() override { model.Cleanup(); }
    void Info(std::uint32_t stageLevel, std::uint32_t rankAndHarm) {
        PB::S_HeroSoul_Info_0x910 message;
        message.bossId = 17005;
        message.bossStageLevel = stageLevel;
        message.myRankAndHarm = rankAndHarm;
        message.playerList.resize(2);
        model.OnInfo(message);
    }
    void Request(std::uint32_t sys) {
        PB::S_Battle_Request_0x210 request;
        request.battleSys = sys;
        request.result = 1;
        request.para = {1001, 1002};
        model.OnBattleRequest(request);
    }

    struct Started {
        std::vector<int> enemies;
        int boss;
        std::uint32_t level;
    };
    HSDupModel model;
    std::shared_ptr<Core::UserData> user = std::make_shared<Core::UserData>();
    std::vector<Started> started;
};

TEST_F(HSDupModelTest, TheInfoUnpacksTheBossAndTheStanding) {
    EXPECT_EQ(model.hartRewardConfigs.size(), 2u);
    EXPECT_EQ(model.rankRewardConfigs.size(), 1u) << "other reward types are not listed";
    int completions = 0;
    model.HeroSoulDupCompeletl.Add([&completions] { ++completions; });
    // The first word holds the level in its low 16 bits and the stage above: 0x50 is 80, and 3.
    // The second holds the damage in its low 14 bits and the rank above: 7 * 16384 + 1000 is
    // 0x1C3E8.
    Info(0x00030050, 0x0001C3E8);
    ASSERT_TRUE(model.boss);
    EXPECT_EQ(model.boss->level, 80u);
    EXPECT_EQ(model.boss->stage, 3u);
    EXPECT_EQ(model.boss->myHart, 1000u);
    EXPECT_EQ(model.boss->myRank, 7u);
    EXPECT_EQ(model.bossHart, 1000.f);
    EXPECT_EQ(model.boss->plays.size(), 2u);
    EXPECT_EQ(completions, 1);
    // All 14 damage bits are set and nothing lies above them, so the rank is 0. Two more players
    // arrive, and adding them to the old list would give four.
    Info(0x00030050, 0x3FFF);
    EXPECT_EQ(model.boss->myRank, 0u) << "below 0x4000 the player is not ranked";
    EXPECT_EQ(model.boss->plays.size(), 2u) << "the ranking is replaced";
}

TEST_F(HSDupModelTest, RewardCountsFollowTheServersAge) {
    struct Case {
        const char* goodsNum;
        int day, count;
    };
    // Each part is a count and the day it starts to apply, and the last part already reached wins.
    // On day 30 the list gives 20, on day 29 still 10. A part with an unreadable count is passed
    // over, and a part without a day gives 0.
    const Case cases[] = {
        {"10,1|20,30|30,60", 0, 0},
        {"10,1|20,30|30,60", 1, 10},
        {"10,1|20,30|30,60", 29, 10},
        {"10,1|20,30|30,60", 30, 20},
        {"10,1|20,30|30,60", 59, 20},
        {"10,1|20,30|30,60", 60, 30},
        {"10,1|x,5|40,9", 10, 40},
        {"10", 10, 0},
        {"", 10, 0},
    };
    for (const Case& c : cases) {
        user->serverOpenDay = c.day;
        EXPECT_EQ(model.GetNowUseRewardNUm(c.goodsNum), c.count) << c.goodsNum << " on day " << c.day;
    }
}

TEST_F(HSDupModelTest, TheBattleRunsAtTheBossLevelOnceTheBossIsKnown) {
    Request(11);
    EXPECT_TRUE(started.empty()) << "no boss before the first info";
    Info(0x00030050, 0);
    // The boss is known by now, so only the system number keeps this request from starting a
    // battle. Number 11 does start one.
    Request(1);
    EXPECT_TRUE(started.empty());
    Request(11);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].enemies, (std::vector<int>{1001, 1002}));
    EXPECT_EQ(started[0].boss, 17005);
    EXPECT_EQ(started[0].level, 80u);
    EXPECT_TRUE(model.isOpenRewardView);
}

TEST_F(HSDupModelTest, TheRewardWindowGetsTheBattleOnce) {
    struct View : IHSDRewardView {
        int fills = 0;
        void UpdataReward(const Battle::BattleVO&, const HSDupBossData&) override { ++fills; }
    } view;
    std::function<void(bool, IHSDRewardView*)> done;
    // Keeps the callback instead of calling it, so the test decides when the window has opened and
    // what it hands back.
    model.ports.openRewardView = [&done](std::function<void(bool, IHSDRewardView*)> callback) {
        done = std::move(callback);
    };
    Info(0x00030050, 0);
    Request(11);
    model.OpenRewardView();
    ASSERT_TRUE(done);
    // The battle must survive this call, because the same callback is called again with a proper
    // view and then has to fill it.
    done(true, nullptr);
    EXPECT_TRUE(model.vo) << "a window of another kind takes nothing";
    done(true, &view);
    EXPECT_EQ(view.fills, 1);
    EXPECT_FALSE(model.vo);
    EXPECT_FALSE(model.isOpenRewardView);
    // Cleared so that a second opening would be noticed. With the battle handed over, the port
    // must not be called again.
    done = nullptr;
    model.OpenRewardView();
    EXPECT_FALSE(done) << "nothing to show";
}

TEST_F(HSDupModelTest, TodaysDamageComesFromEntryFourteen) {
    Info(0x00030050, 500);
    // Fourteen entries end at index 13, so entry 14 is missing and the damage of 500 from the info
    // stays.
    std::vector<std::uint64_t> day(14, 0);
    model.OnPassDay(day);
    EXPECT_EQ(model.bossHart, 500.f) << "a list of 14 entries changes nothing";
    // Only the upper half of the word is set. The low 32 bits are 0, so the damage becomes 0
    // whatever stands above them.
    day.push_back(0xABCD'0000'0000'0000ull);
    model.OnPassDay(day);
    EXPECT_EQ(model.bossHart, 0.f);
    day[14] = 0xFFFFFFFFu;
    model.OnPassDay(day);
    EXPECT_EQ(model.bossHart, -1.f) << "the low half reads signed";
}

} // namespace
} // namespace Vek::Module::HeroSoulDup
