// The trial model against the server's trial messages: the info word, stars that never
// go down, victories, sweeps, resets and the daily reset, the resets left, the elite
// layers that open, and the requests a faulty server could push past the table.

#include "battle/core/service/BattleManager.h"
#include "guide/data/DataManager.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "player/account/UserData.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_Trial_Info_0x230.h"
#include "proto/S_Trial_Result_0x232.h"
#include "proto/S_Trial_Wipe_0x233.h"
#include "pve/trial/TrialModel.h"

#include <gtest/gtest.h>

namespace Vek::Module::Trial {
namespace {

namespace PB = Core::PB;

// Drives a TrialModel with hand-built server messages and day lists, then reads its levels, stars
// and reset counts back. The model reaches items, VIP resets and stored preferences through ports,
// which the fixture answers from its own fields, so a test can change an answer between two calls.
// Listeners on the model's signals record sweeps and resets. Config, constants, ports and
// listeners are set before Initialize, and Cleanup runs while the fields they write to still
// exist.
class TrialModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        model.config = std::make_shared<TrialConfigSet>();
        model.constVars = std::make_shared<Core::ConstVarsTable>();
        // The normal trial, step 0, gets levels 1 to 40 and step 1 a single level. Later limits
        // rest on these counts: 40 is the last level stars are stored for, and 41 has no row.
        for (int level = 1; level <= 40; ++level) AddRow(level, 0);
        AddRow(1, 1);
        model.userData = user;
        model.ports.makeItem = [this](std::uint64_t word) {
            made.push_back(word);
            return factory.MakeItem(word);
        };
        model.ports.vipResetCount = [this] { return vipResets; };
        // operator[] makes a missing key read 0, which is how a preference that was not written
        // yet looks to the model.
        model.ports.readPref = [this](const std::string& key) { return prefs[key]; };
        model.ports.writePref = [this](const std::string& key, int value) { prefs[key] = value; };
        model.wipeSignal->AddListener([this](WipeData data) { wipes.push_back(std::move(data)); });
        model.resetSignal->AddListener([this] { ++resets; });
        model.Initialize();
    }
    void TearDown() override { model.Cleanup(); }

    void AddRow(int level, int step) {
        TrialConfig row;
        row.level(level);
        row.step(step);
        row.enemies = {1001};
        model.config->Add(TrialKey(level, step), std::move(row));
    }
    // Feeds one info message; detail packs three numbers, and elite holds one word per elite
    // record, none by default.
    void Info(std::uint32_t detail, std::vector<std::uint32_t> elite = {}) {
        PB::S_Trial_Info_0x230 message;
        message.detail = detail;
        message.elite = std::move(elite);
        model.OnInfo(message);
    }
    // The result field is the star count of the fight, and 0 stars means a defeat.
    void Win(std::uint32_t stars) {
        PB::S_Trial_Result_0x232 message;
        message.result = stars;
        model.OnResult(message);
    }

    TrialModel model;
    Inventory::ItemFactory factory;
    std::shared_ptr<Core::UserData> user = std::make_shared<Core::UserData>();
    // Empty stands for a VIP level without a row. The port reads this field at call time, so a
    // test may change it after SetUp.
    std::optional<int> vipResets = 2;
    std::map<std::string, int> prefs;
    std::vector<std::uint64_t> made; // the words items were made from, in order
    std::vector<WipeData> wipes;
    int resets = 0;
};

TEST_F(TrialModelTest, TheInfoWordGivesResetsRunAndRecordAndTheEliteWordsTheirSteps) {
    int boardUpdates = 0;
    // The signal is static and outlives the test while the listener refers to a local counter, so
    // it has to be removed before the test returns.
    const auto id = Core::DataManager::dailyUpDate.AddListener([&](Core::DailyModel::DailyState state) {
        EXPECT_EQ(state, Core::DailyModel::DailyState::field);
        ++boardUpdates;
    });
    // Bits 0-11 are the record, the next 12 the last level passed in this run, and bits 24 up the
    // resets used. A 3 in the middle therefore puts the run on level 4. An elite word keeps its
    // step in the low 4 bits: 0x51 is step 1 with level 5 passed, so level 6 is next. Step 2 comes
    // twice, and 0x72 decides it.
    Info((2u << 24) | (3u << 12) | 7u, {0x51, 0x32, 0x72});
    Core::DataManager::dailyUpDate.RemoveListener(id);
    EXPECT_EQ(model.resetUsed, 2);
    EXPECT_EQ(model.currentLevel, 4);
    EXPECT_EQ(model.recordLevel, 7);
    EXPECT_EQ(model.StepLevels(), (std::map<int, int>{{1, 6}, {2, 8}}));
    EXPECT_EQ(boardUpdates, 1);
}

TEST_F(TrialModelTest, StarsNeverGoDownAndLevelsPastTheFinalOneAreNotStored) {
    struct Case {
        int level;
        std::uint64_t before, won;
        int after;
    };
    // Each row gives the level, the stars held, the stars won and the stars kept. Two bits hold a
    // level's stars, so a 7 from the server ends up as 3.
    const Case cases[] = {{5, 3, 2, 3}, {5, 1, 3, 3}, {33, 0, 2, 2}, {1, 0, 7, 3}};
    for (const Case& c : cases) {
        // Logout drops the stars of the previous case. Otherwise the second case would start from
        // the 3 stars the first one left on level 5.
        model.Logout();
        model.SetStar(c.level, c.before);
        model.SetStar(c.level, c.won);
        EXPECT_EQ(model.GetStar(c.level), c.after) << "level " << c.level;
    }
    ASSERT_EQ(model.StarList().size(), 1u) << "level 1 of the last case";
    model.SetStar(33, 2);
    // With two bits per level a 64-bit word covers 32 levels, so level 33 is the first of the
    // second word.
    EXPECT_EQ(model.StarList()[1], 2u) << "level 33 lives in word 1, bits 0-1";
    // The normal trial has 40 levels: a server's level 100000 must not grow the list.
    model.SetStar(100000, 3);
    EXPECT_EQ(model.StarList().size(), 2u);
    EXPECT_EQ(model.GetStar(100000), 0);
}

TEST_F(TrialModelTest, AVictoryMovesTheRunAndRaisesTheRecordOnlyPastIt) {
    struct Case {
        int current, record, nextCurrent, nextRecord;
    };
    // Winning level 4 under a record of 9 moves only the run; winning level 10 lifts the record to
    // 10 as well. The stars go to the level just beaten, not to the one the run moves on to.
    for (const Case& c : {Case{4, 9, 5, 9}, Case{10, 9, 11, 10}}) {
        model.currentLevel = c.current;
        model.recordLevel = c.record;
        Win(2);
        EXPECT_EQ(model.status, TrialModel::STATE_FIGHTWIN);
        EXPECT_EQ(model.currentLevel, c.nextCurrent);
        EXPECT_EQ(model.recordLevel, c.nextRecord);
        EXPECT_EQ(model.GetStar(c.current), 2);
    }
    model.reinforce = 7;
    Win(0);
    EXPECT_EQ(model.status, TrialModel::STATE_FIGHTLOSE);
    EXPECT_EQ(model.reinforce, 7) << "a defeat keeps the chosen reinforcement";
}

TEST_F(TrialModelTest, ASweepGroupsItsRewardsByLevel) {
    PB::S_Trial_Wipe_0x233 message;
    message.start_level = 3;
    message.end_level = 6;
    const std::uint64_t a = 31 | (5ull << 16), b = 32 | (1ull << 16), c = 33 | (2ull << 16),
                        d = 34 | (9ull << 16);
    // A 0 closes one level's rewards and makes no item. The last group needs no closing 0, so this
    // list gives {a, b}, {c} and {d}, one group for each of the 6 - 3 levels swept.
    message.rewards = {a, b, 0, c, 0, d};
    model.OnWipe(message);
    ASSERT_EQ(wipes.size(), 1u);
    EXPECT_EQ(wipes[0].from, 3);
    EXPECT_EQ(wipes[0].to, 6);
    ASSERT_EQ(wipes[0].items.size(), 3u);
    EXPECT_EQ(made, (std::vector<std::uint64_t>{a, b, c, d}));
    EXPECT_EQ(wipes[0].items[0].size(), 2u);
    EXPECT_EQ(wipes[0].items[1].size(), 1u);
    EXPECT_EQ(wipes[0].items[2].size(), 1u);
    // The run goes on at the level after the end of the sweep, 6 + 1.
    EXPECT_EQ(model.currentLevel, 7);
    // Equal start and end levels mean nothing was swept, so the listener must not be called a
    // second time.
    message.start_level = message.end_level = 7;
    model.OnWipe(message);
    EXPECT_EQ(wipes.size(), 1u) << "an empty sweep raises nothing";
}

TEST_F(TrialModelTest, TheDailyResetAppliesWhileIdleAndWaitsWhileFighting) {
    // The trial's word is the third entry of the day list, packed like the info word. Its run bits
    // are 0 here, which puts the run back on level 1.
    const std::vector<std::uint64_t> day = {0, 0, (1u << 24) | 9u};
    model.currentLevel = 5;
    model.HandlePassday(day);
    EXPECT_EQ(model.recordLevel, 9);
    EXPECT_EQ(model.resetUsed, 1);
    EXPECT_EQ(model.currentLevel, 1);
    EXPECT_EQ(resets, 1);

    model.currentLevel = 5;
    // During a fight the reset is only noted: the level stays and no signal goes out until
    // AcceptReset carries it out and raises the signal once.
    model.status = TrialModel::STATE_FIGHTING;
    model.HandlePassday(day);
    EXPECT_TRUE(model.IsReset());
    EXPECT_EQ(model.currentLevel, 5);
    EXPECT_EQ(resets, 1);
    model.AcceptReset();
    EXPECT_FALSE(model.IsReset());
    EXPECT_EQ(model.currentLevel, 1);

    model.HandlePassday({0, 0});
    EXPECT_EQ(resets, 2) << "a short list changes nothing";
    // The VIP list has the same layout and refreshes the resets used and the record, but it must
    // not start a new run.
    model.HandleVipChange({0, 0, (3u << 24) | 12u});
    EXPECT_EQ(model.resetUsed, 3);
    EXPECT_EQ(model.recordLevel, 12);
    EXPECT_EQ(resets, 2) << "a VIP change resets nothing";
}

TEST_F(TrialModelTest, ResetsLeftFollowTheVipRow) {
    struct Case {
        std::optional<int> vip;
        int used, count, total;
    };
    // The total is the VIP row's count plus one, and what is left stops at 0: 2 + 1 - 5 gives 0.
    // Without a row the total is still 1, yet nothing is left to use.
    const Case cases[] = {{2, 1, 2, 3}, {2, 5, 0, 3}, {std::nullopt, 0, 0, 1}};
    for (const Case& c : cases) {
        vipResets = c.vip;
        model.resetUsed = c.used;
        EXPECT_EQ(model.ResetCount(), c.count) << c.used;
        EXPECT_EQ(model.ResetTotal(), c.total) << c.used;
    }
}

TEST_F(TrialModelTest, EliteLayersOpenByLordLevelAndTheLayerBefore) {
    Core::PB::ConstVarsConfig levels, layers;
    levels.id(TrialModel::kOpenLevelsConst);
    // Entry 1 is the lord level for elite layer 1 and entry 2 that for layer 2. A lord of level 40
    // passes 30 but not 50, so the answer is layer 1; at level 20 it is 0 and the pointer is
    // cleared.
    levels.value = {0, 30, 50};
    layers.id(TrialModel::kOpenLayersConst);
    layers.value = {20, 10};
    model.constVars->Add(levels.id(), std::move(levels));
    model.constVars->Add(layers.id(), std::move(layers));
    model.OnEliteData(R"({"trialEliteList": [{"describe": "one", "topBtnPos": [[0, 0, 0], [100, 0, 0]]},
                                             {"describe": "two", "topBtnPos": [[0, 0, 0]]}]})");
    user->Account.level = 40;
    model.recordLevel = 25;
    Info((0u << 12) | 25u, {(11u << 4) | 1u});
    const TrialElite* te = nullptr;
    EXPECT_EQ(model.JudgeIsOpenEliteLayer(te), 1);
    ASSERT_NE(te, nullptr);
    EXPECT_EQ(te->describe, "one");
    user->Account.level = 20;
    EXPECT_EQ(model.JudgeIsOpenEliteLayer(te), 0);
    EXPECT_EQ(te, nullptr);

    // The first call stores a preference for the layer, and the second finds it and answers false.
    EXPECT_TRUE(model.JudgeEffectOnce(1));
    EXPECT_FALSE(model.JudgeEffectOnce(1));
    EXPECT_EQ(prefs["trailEffect_1"], 500);
    model.OnEliteData("not a layout");
    // The layout read earlier stays in place when an answer can't be parsed.
    EXPECT_TRUE(model.Data().has_value()) << "a broken answer keeps nothing new";
}

TEST_F(TrialModelTest, FinalLevelsAndRowsByStep) {
    EXPECT_EQ(model.FinalLevel(), 40);
    model.trialStep = 1;
    EXPECT_EQ(model.FinalLevel(), 1);
    // Step 5 has no rows, so the final level falls back to 400 and there is no current row to
    // return.
    model.trialStep = 5;
    EXPECT_EQ(model.FinalLevel(), 400);
    EXPECT_EQ(model.CurrentTrial(), nullptr);
}

TEST_F(TrialModelTest, ABattleRequestWithoutACurrentLevelIsIgnored) {
    Battle::BattleManager battles;
    model.battleManager = &battles;
    // Level 41 has no row, so even an accepted request of the trial's own battle mode must leave
    // the status alone.
    model.currentLevel = 41; // the layer is passed to its end
    PB::S_Battle_Request_0x210 request;
    request.battleSys = 2;
    request.result = 1;
    model.OnBattleRequest(request);
    EXPECT_EQ(model.status, TrialModel::STATE_ENTRANCE);
    request.battleSys = 29;
    model.currentLevel = 1;
    model.OnBattleRequest(request);
    EXPECT_EQ(model.status, TrialModel::STATE_ENTRANCE) << "another mode's battle";
}

} // namespace
} // namespace Vek::Module::Trial
