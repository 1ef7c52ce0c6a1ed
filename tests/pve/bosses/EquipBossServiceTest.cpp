// The equipment boss service: results applied only for the level the window selected,
// the tries left that never go negative, the daily data of every day update, and the
// reward window after sweeps only.

#include "items/core/ItemFactory.h"
#include "player/account/UserSignals.h"
#include "proto/S_EquipBoss_FightResult_0x192.h"
#include "proto/S_EquipBoss_Fight_0x191.h"
#include "proto/S_EquipBoss_Info_0x190.h"
#include "pve/bosses/BossTables.h"
#include "pve/bosses/EquipBossService.h"
#include "startup/AppSignals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vek::Module::EquipBoss {
namespace {

namespace PB = Core::PB;

// Drives one service through server messages built by hand and compares its model with what its
// ports and signals report. SetUp fills the level table, replaces the ports with lambdas that
// record into the fixture's vectors, subscribes to the two static signals and then initializes the
// service. A test selects a level in the model, feeds in a reply or result, and reads the model
// along with shown, results and replies. Selection has to come before the message, because a
// message for another level leaves no trace.
class EquipBossServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        service.equipBossConfigSet = std::make_shared<EquipBossTable>();
        // The ids go in with 2001 first, so the first and last level checked later must come from
        // the ids and not from insertion order.
        for (const int id : {2001, 1001, 1002}) {
            EquipBossConfig row;
            row.id(id);
            service.equipBossConfigSet->Add(id, std::move(row));
        }
        service.ports.makeItem = [this](std::uint64_t word) { return factory.MakeItem(word); };
        service.ports.openItemGet = [this](std::vector<Inventory::ItemPtr> items) {
            shown.push_back(items.size());
        };
        // The limit is read through the fixture's field, so a test can change vipTries in the
        // middle and the next call sees it.
        service.ports.vipFightCount = [this] { return vipTries; };
        listeners.emplace_back(&EquipBossSignal::equipBossFightResultSignal,
                               EquipBossSignal::equipBossFightResultSignal.AddListener(
                                   [this](bool won) { results.push_back(won); }));
        listeners.emplace_back(&EquipBossSignal::equipBossCanFightSignal,
                               EquipBossSignal::equipBossCanFightSignal.AddListener(
                                   [this](bool accepted) { replies.push_back(accepted); }));
        service.Initialize();
    }
    void TearDown() override {
        // The signals are static and outlive the fixture, while the listeners capture this. One
        // left subscribed would write into a destroyed fixture during a later test.
        for (Engine::Subscription& listener : listeners) listener.Remove();
        service.Cleanup();
    }
    // A win of 0 means victory. A negative used leaves num unset, which differs from sending 0:
    // unset keeps the stored count, 0 would overwrite it.
    void Result(std::uint32_t level, std::uint32_t win, std::vector<std::uint64_t> items, int used = -1) {
        PB::S_EquipBoss_FightResult_0x192 message;
        message.boss = level;
        message.win = win;
        message.items = std::move(items);
        if (used >= 0) message.num(static_cast<std::uint32_t>(used));
        service.OnFightResult(message);
    }

    EquipBossService service;
    Inventory::ItemFactory factory;
    int vipTries = 3;
    std::vector<std::size_t> shown;
    std::vector<bool> results, replies;
    std::vector<Engine::Subscription> listeners;
};

TEST_F(EquipBossServiceTest, ResultsWithNoLevelSelectedAreIgnored) {
    // The message is a victory with a count and a reward word, so any field applied despite the
    // missing selection would show up below.
    Result(1001, 0, {2 | (5u << 16)}, 2);
    EXPECT_EQ(service.Model().maxPassLevelId, 0);
    EXPECT_EQ(service.Model().usedCount, 0);
    EXPECT_TRUE(results.empty());
    PB::S_EquipBoss_Fight_0x191 reply;
    reply.boss = 1001;
    service.OnFight(reply);
    EXPECT_TRUE(replies.empty());
}

TEST_F(EquipBossServiceTest, AFightOfTheSelectedLevelPassesItWithoutARewardWindow) {
    service.Model().currentSelectLevelId = 1002;
    PB::S_EquipBoss_Fight_0x191 reply;
    reply.boss = 1002;
    // A nonzero result is a refusal, and listeners receive it as false. The reply is still
    // reported because its level matches the selection.
    reply.result = 4;
    service.OnFight(reply);
    EXPECT_EQ(replies, std::vector<bool>{false});
    Result(1002, 0, {2 | (5u << 16)}, 1);
    EXPECT_EQ(service.Model().maxPassLevelId, 1002);
    EXPECT_EQ(service.Model().usedCount, 1);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(shown.empty()) << "a real fight's rewards come with the battle";
    // The selection moves first, otherwise the result for 1001 would be dropped and the checks
    // below would pass without testing anything.
    service.Model().currentSelectLevelId = 1001;
    service.Model().currentFightType = EquipBossModel::WIPE;
    Result(1001, 0, {});
    EXPECT_TRUE(shown.empty()) << "a sweep without reward words opens nothing";
    EXPECT_EQ(service.Model().maxPassLevelId, 1002) << "a lower level leaves the highest passed";
    EXPECT_EQ(service.Model().usedCount, 1) << "a result without num keeps the count";
    // Two reward words open one window holding two items, so shown gains a single entry of 2.
    Result(1001, 0, {2 | (5u << 16), 3 | (1u << 16)});
    EXPECT_EQ(shown, std::vector<std::size_t>{2});
}

TEST_F(EquipBossServiceTest, TheTriesLeftNeverGoNegativeAndFollowEveryDayUpdate) {
    PB::S_EquipBoss_Info_0x190 info;
    info.boss = 1001;
    // Five tries used against a limit of 3 would give -2; the count left is held at 0.
    info.num = 5;
    service.OnInfo(info);
    EXPECT_EQ(service.MaxFightCount(), 3);
    EXPECT_EQ(service.LeftFightCount(), 0);
    vipTries = -2;
    EXPECT_EQ(service.MaxFightCount(), 0);
    vipTries = 3;
    // The first element is the number of tries used: {1} leaves 3 - 1 = 2, and {0} further down
    // leaves 3.
    service.vipDataChange->Dispatch({1});
    EXPECT_EQ(service.Model().usedCount, 1);
    EXPECT_EQ(service.LeftFightCount(), 2);
    service.passDaySignal->Dispatch({});
    EXPECT_EQ(service.Model().usedCount, 1) << "an empty list changes nothing";
    service.passDaySignal->Dispatch({0});
    EXPECT_EQ(service.LeftFightCount(), 3);
}

TEST_F(EquipBossServiceTest, TheLevelsRunByIdAndTheEmptyTableHasNone) {
    EXPECT_EQ(service.FirstLevelId(), 1001);
    EXPECT_EQ(service.LastLevelId(), 2001);
    EXPECT_EQ(service.MaxPassConfig(), nullptr);
    // Swapping the table after Initialize shows that the level bounds are read from the current
    // table on each call.
    service.equipBossConfigSet = std::make_shared<EquipBossTable>();
    EXPECT_EQ(service.FirstLevelId(), 0);
    EXPECT_EQ(service.LastLevelId(), 0);
}

TEST(EquipBossTextRowTest, ATextRowFillsItsReadCellsAndAShortOneReadsZero) {
    EquipBossConfig row;
    // Cells 2 to 4 are filler that no check reads; the troop list starts at cell 5, and its
    // comma-separated text becomes two ids.
    ParseCsv(std::vector<std::string>{"1002", "35", "x", "y", "z", "1001,1003", "7001", "501", "Ridge",
                                      "Guarded pass", "3"},
             row);
    EXPECT_EQ(row.id(), 1002);
    EXPECT_EQ(row.openLevel(), 35);
    EXPECT_EQ(row.troopIds, (std::vector<int>{1001, 1003}));
    EXPECT_EQ(row.itemIds, std::vector<int>{7001});
    EXPECT_EQ(row.bossId(), 501);
    EXPECT_EQ(row.chapterName(), "Ridge");
    EXPECT_EQ(row.description(), "Guarded pass");
    EXPECT_EQ(row.wipeStarCount(), 3);

    EquipBossConfig shortRow;
    ParseCsv(std::vector<std::string>{"2001", "oops"}, shortRow);
    EXPECT_EQ(shortRow.id(), 2001);
    EXPECT_EQ(shortRow.openLevel(), 0) << "an unreadable cell reads 0";
    EXPECT_TRUE(shortRow.troopIds.empty());
    EXPECT_EQ(shortRow.wipeStarCount(), 0) << "a missing cell reads 0";
}

} // namespace
} // namespace Vek::Module::EquipBoss
