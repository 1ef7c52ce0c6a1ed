// The nobility model and manager: the count word and the daily word, the bought-attempt
// price, the row key and a lord without a row, computer holders and the house list,
// the countries' rank lists, the attack cool-down on the device clock and the replies'
// system messages.

#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "player/account/UserData.h"
#include "proto/S_Leadboard_Rank_0x600.h"
#include "proto/S_Nobility_AttackFail_0x402.h"
#include "proto/S_Nobility_BuyCount_0x409.h"
#include "proto/S_Nobility_Info_0x400.h"
#include "proto/S_Nobility_List_0x401.h"
#include "pvp/nobility/NobilityManager.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

namespace PB = Core::PB;

// Works on the model and the manager without any window. Replies are filled in by hand and passed
// to the manager's handlers, and the effects are read from the model, from the recorded message
// ids and from the count of info changes.
class NobilityModelTest : public ::testing::Test {
protected:
    // The tables must be complete before Initialize, which takes the price list and the cool-down
    // price from constants 106 and 103.
    void SetUp() override {
        clock = Engine::Time::UseVirtualClock();
        model.userData = user;
        model.nobilityConfigs = std::make_shared<NobilityConfigTable>();
        model.constTable = std::make_shared<Core::ConstVarsTable>();
        AddRow(5, 0, "Baron", 2);
        AddRow(5, 1, "Merged Baron", 2);
        AddRow(1, 0, "Commoner", 0);
        SetConst(106, {10, 20, 50});
        SetConst(103, {25});
        model.Initialize();
        manager.ports.showSysmsg = [this](int id) { sysmsgs.push_back(id); };
        // A made-up hero list that depends on the legion number, so a test can tell which legion
        // was asked for: 4203 gives 3 and 7.
        manager.ports.legionHeroes = [](int legion) {
            return std::vector<std::uint32_t>{static_cast<std::uint32_t>(legion % 100), 7};
        };
        model.OnInfoChanged = [this] { ++infoChanges; };
    }
    void TearDown() override { model.Cleanup(); }

    // The merged flag goes both into the row's type and into its key, so one lord can have two
    // rows. The computer holder's id is 9000 plus the lord, for example 9005 for lord 5.
    void AddRow(std::uint32_t lord, int merged, std::string name, int step) {
        NobilityConfig row;
        row.lord(lord);
        row.type(merged);
        row.name(std::move(name));
        row.step(step);
        row.npcName("Guard");
        row.npcId(9000 + static_cast<int>(lord));
        row.color(4);
        model.nobilityConfigs->Add(NobilityKey(lord, static_cast<std::uint32_t>(merged)), std::move(row));
    }
    void SetConst(int id, std::vector<int> values) {
        PB::ConstVarsConfig row;
        row.id(id);
        row.value = std::move(values);
        model.constTable->Add(id, std::move(row));
    }

    std::shared_ptr<Engine::VirtualClockSource> clock;
    std::shared_ptr<Core::UserData> user = std::make_shared<Core::UserData>();
    NobilityModel model;
    NobilityManager manager{nullptr, model, user};
    std::vector<int> sysmsgs;
    int infoChanges = 0;
};

// The word 0x4285 is 17029, which is 5 + 5 * 128 + 1 * 16384, in line with the expected 5, 5 and
// 1. Passing false as the second argument leaves the change callback silent.
TEST_F(NobilityModelTest, TheCountWordAndTheDailyWordCarryTheAttempts) {
    model.ProcessCount(0x4285, false);
    EXPECT_EQ(model.totalTimes, 5);
    EXPECT_EQ(model.leftTimes, 5);
    EXPECT_EQ(model.boughtTimes, 1);
    EXPECT_EQ(infoChanges, 0);
    // Clears the attempts, so the values checked below can come only from the daily words.
    model.ProcessCount(0, false);
    manager.OnDaily({1, 2, 3, 4});
    EXPECT_EQ(model.totalTimes, 0) << "four words carry no nobility values";
    // The fifth word packs both values: the harvest of 1234 lies in the low 28 bits and the count
    // word sits above them. Handling it raises exactly one info change.
    manager.OnDaily({0, 0, 0, 0, (std::uint64_t{0x4285} << 28) + 1234});
    EXPECT_EQ(model.totalHarvest, 1234u);
    EXPECT_EQ(model.leftTimes, 5);
    EXPECT_EQ(model.boughtTimes, 1);
    EXPECT_EQ(infoChanges, 1);
}

TEST_F(NobilityModelTest, TheNextAttemptCostsTheListEntryOfTheBoughtCountOrTheLastOne) {
    // The bought count is the index into 10, 20, 50. A count of 7 runs past the end and stays at
    // the last price, and an emptied list falls back to 10.
    constexpr std::pair<int, int> kPrices[] = {{0, 10}, {1, 20}, {2, 50}, {7, 50}};
    for (const auto& entry : kPrices) {
        model.boughtTimes = entry.first;
        EXPECT_EQ(model.LookupBuyTimeCost(), entry.second) << entry.first << " bought";
    }
    model.buyTimeCosts.clear();
    EXPECT_EQ(model.LookupBuyTimeCost(), 10);
    EXPECT_EQ(model.speedUpCost, 25);
}

TEST_F(NobilityModelTest, TheRowKeyJoinsTheLordAndTheMergedServerValue) {
    EXPECT_EQ(NobilityKey(5, 1), 21u);
    EXPECT_EQ(model.GetNobilityRow(5)->name(), "Baron");
    // The same lord now resolves to another row, because the account's merged value is part of the
    // key at each lookup. Lord 1 gets null, not its unmerged row.
    user->Account.isMergeServer = 1;
    ASSERT_NE(model.GetNobilityRow(5), nullptr);
    EXPECT_EQ(model.GetNobilityRow(5)->name(), "Merged Baron");
    EXPECT_EQ(model.GetNobilityConfig(5)->lordName[2], "Merged Baron");
    EXPECT_EQ(model.GetNobilityRow(1), nullptr) << "lord 1 has no merged row";
}

TEST_F(NobilityModelTest, ALordWithoutARowLeavesTheRankTextsEmpty) {
    EXPECT_EQ(model.GetNobilityConfig(17), nullptr);
    EXPECT_TRUE(model.rewardItems(model.GetNobilityRow(17)).empty());
    CommonUI::CommonPlayer player;
    // The player is given no model, yet setting its lord looks up the rank row. Lord 17 leaves the
    // pointer null and the name empty; lord 5 then fills them from the table.
    player.lord(17);
    EXPECT_EQ(player.nobilityConfig, nullptr);
    EXPECT_TRUE(player.nobilityName.empty());
    player.lord(5);
    EXPECT_EQ(player.nobilityName, "Baron");
    EXPECT_EQ(player.nobilityStep, 2);
}

TEST_F(NobilityModelTest, OnlyAHolderWhoseHighBitsAreExactlyOneIsAComputer) {
    struct Case {
        std::uint64_t info;
        bool npc;
    };
    // The bits from 20 upwards must equal 1 as a whole. 0x1100000 has bit 20 set but gives 17 when
    // shifted down, so testing that single bit would wrongly accept it.
    for (const Case c : {Case{0x100000 | 0x3F5A, true},
                         {0x100000, true},
                         {0x200000, false},
                         {0x1100000, false},
                         {0x5A, false}})
        EXPECT_EQ(NobilityManager::IsComputerHolder(c.info), c.npc) << std::hex << c.info;
}

TEST_F(NobilityModelTest, AHouseListFillsTheHoldersAndAListOfAnotherLordIsDropped) {
    auto house = std::make_shared<NobilityHouseVO>();
    house->config = model.GetNobilityRow(5);
    int filled = 0;
    manager.SendNobilityList(house, false, [&filled](NobilityHouseVO&) { ++filled; });
    PB::S_Nobility_List_0x401 other;
    other.lord = 1;
    // The house waits for lord 5 and the reply names lord 1, so the callback must not run.
    manager.OnList(other);
    EXPECT_EQ(filled, 0);

    manager.SendNobilityList(house, false, [&filled](NobilityHouseVO&) { ++filled; });
    PB::S_Nobility_List_0x401 list;
    list.lord = 5;
    PB::CommonPlayerInfo npc;
    npc.userId = 4203;
    // Marks a computer holder and carries lord 5 from bit 4 upwards. Its name and id then come
    // from the rank row, and its user id 4203 serves as the legion number for the heroes.
    npc.info = 0x100000 | (5u << 4);
    list.players.push_back(std::move(npc));
    PB::CommonPlayerInfo player;
    player.userId = 77;
    player.name("Lu");
    player.info = 0x200000;
    list.players.push_back(std::move(player));
    manager.OnList(list);
    // Two callbacks were registered in this test but just one runs, so the dropped request must
    // not fire along with the new one.
    ASSERT_EQ(filled, 1);
    ASSERT_EQ(house->players.size(), 2u);
    EXPECT_EQ(house->players[0]->name, "Guard");
    EXPECT_EQ(house->players[0]->playerId, 9005u);
    EXPECT_EQ(house->players[0]->heros, (std::vector<std::uint32_t>{3, 7})) << "the heroes of legion 4203";
    EXPECT_EQ(house->players[1]->playerId, 77u);
    EXPECT_FALSE(house->players[1]->isNpc);
}

TEST_F(NobilityModelTest, ALeaderboardReplyUpdatesTheCountryOfItsLowByteOnANewVersion) {
    int changes = 0;
    model.rankLists[1]->onChange.AddListener([&changes] { ++changes; });
    PB::S_Leadboard_Rank_0x600 reply;
    // Only the low byte picks the country: 0x101 gives list 1. The version must differ from the
    // stored one for the list to change, so sending the same reply again raises no event.
    reply.type = 0x101;
    reply.ver = 4;
    reply.cpi.resize(2);
    manager.OnRank(reply);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(model.rankLists[1]->isValid);
    EXPECT_EQ(model.rankLists[1]->players.size(), 2u);
    manager.OnRank(reply);
    EXPECT_EQ(changes, 1) << "the same version changes nothing";
    // Neither type may spill into the lists 0 and 2, whose versions must still be zero.
    for (std::uint32_t type : {3u, 6u}) {
        reply.type = type;
        reply.ver = 9;
        manager.OnRank(reply);
    }
    EXPECT_EQ(model.rankLists[0]->version, 0u);
    EXPECT_EQ(model.rankLists[2]->version, 0u);
}

TEST_F(NobilityModelTest, TheAttackCoolDownRunsOnTheDeviceClockInWholeSeconds) {
    model.attackCD(60);
    EXPECT_EQ(model.attackCD(), 60);
    // After 59.5 seconds the reading is 1, not 0, so a begun second still counts as remaining. It
    // reaches 0 at exactly 60 seconds and goes negative afterwards, so callers should compare with
    // zero and not test for equality.
    clock->Advance(59.5);
    EXPECT_EQ(model.attackCD(), 1);
    clock->Advance(0.5);
    EXPECT_EQ(model.attackCD(), 0);
    clock->Advance(5);
    EXPECT_EQ(model.attackCD(), -5);
    PB::S_Nobility_Info_0x400 info;
    // By now 65 seconds have passed on the clock. A reading of 30 shows that the new value is
    // counted from the moment of the reply.
    info.attackCD = 30;
    info.count = 0x4285;
    info.totalHarvest = 800;
    manager.OnInfo(info);
    EXPECT_EQ(model.attackCD(), 30) << "the info stamps the new value";
    EXPECT_EQ(infoChanges, 1);
}

TEST_F(NobilityModelTest, RefusalsShowTheirMessages) {
    struct Case {
        std::uint32_t reason;
        int sysmsg;
    };
    // Reason 7 stands for a value without a message; its 0 means that nothing may be shown.
    for (const Case c : {Case{1, 322}, {2, 320}, {3, 323}, {4, 523}, {5, 331}, {6, 970}, {7, 0}}) {
        sysmsgs.clear();
        PB::S_Nobility_AttackFail_0x402 fail;
        fail.reason = c.reason;
        manager.OnAttackFail(fail);
        EXPECT_EQ(sysmsgs, c.sysmsg ? std::vector<int>{c.sysmsg} : std::vector<int>{}) << c.reason;
    }
    sysmsgs.clear();
    for (std::uint32_t result : {1u, 2u, 3u}) {
        PB::S_Nobility_BuyCount_0x409 buy;
        buy.result = result;
        manager.OnBuyCount(buy);
    }
    EXPECT_EQ(sysmsgs, (std::vector<int>{10, 459})) << "other results are logged only";
    // One less than the price of 25 read from constant 103, so the request is refused with message
    // 1.
    user->Account.gold = 24;
    manager.SendResetCD();
    EXPECT_EQ(sysmsgs.back(), 1) << "too little gold to clear the cool-down";
}

} // namespace
} // namespace Vek::Module::NationWar
