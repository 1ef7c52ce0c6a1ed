// The firework fortress model: the map's masks and the status pass, fortress details and
// beaten guards, rewards shown at once or after the running battle (the clear effect once
// per opening), the passers and reward stages, the ration reminder, and the event closing
// inside and outside a battle.

#include "activities/shop/firework/FireworkModel.h"
#include "battle/core/record/BattleVO.h"
#include "items/core/Item.h"
#include "proto/C_ActDungeon_GetRankAward_0x965.h"
#include "proto/C_ActDungeon_RankInfo_0x963.h"
#include "proto/C_ActDungeon_SingleCityInfo_0x960.h"
#include "proto/ConstVarsConfig.h"
#include "proto/S_ActDungeon_BattleRes_0x962.h"
#include "proto/S_ActDungeon_BattleSuccessAward_0x966.h"
#include "proto/S_ActDungeon_InfoRes_0x961.h"
#include "proto/S_ActDungeon_RankAwardRes_0x965.h"
#include "proto/S_ActDungeon_RankInfoRes_0x963.h"
#include "proto/S_ActDungeon_RankNewInfo_0x964.h"
#include "proto/S_ActDungeon_SingleCityInfoRes_0x960.h"
#include "proto/S_ActDungeon_StateInform_0x967.h"
#include "proto/S_Battle_Request_0x210.h"
#include "tests/activities/shop/firework/FortressTables.h"
#include "tests/login/LoginTestKit.h"
#include "widgets/icons/CommonPlayer.h"

#include <gtest/gtest.h>

#include <map>

namespace Vek::Module::Firework {
namespace {

namespace PB = Core::PB;

// An item of the id and count only: rewards show their ids, the rations their count.
class FireworkTestItem final : public Inventory::Item {
public:
    FireworkTestItem(std::uint32_t id, std::int64_t count) : id_(id), count_(count) {}
    std::uint32_t Key() const override { return id_; }
    std::uint32_t ItemId() const override { return id_; }
    std::int64_t Count() const override { return count_; }

protected:
    // Keeps the new count so that Count reports it; the ration test needs this when it goes from
    // 149 to 150.
    void StoreCount(std::int64_t count) override { count_ = count; }

private:
    std::uint32_t id_;
    std::int64_t count_;
};

// Fortress 0 (layer 0) opens 1; 1 (layer 1) opens 2 and 3; 2 sits in layer 1; 3 and 4
// in layer 2. Clearing layer 0 reveals layer 1; layer 1 reveals nothing more.
class FireworkModelTest : public Core::Testing::PacketsFixture, public ::testing::Test {
protected:
    // The tables and ports are filled before Initialize, and the signal listeners are added after
    // it, so the recorded lists hold only what the tests themselves cause.
    FireworkModelTest() {
        model.packetManager = &pm;
        Testing::GiveMapTables(model, {{0, 0, {1}}, {1, 1, {2, 3}}, {2, 1, {}}, {3, 2, {}}, {4, 2, {}}},
                               {{0, {1}}, {1, {}}});
        model.constVars = std::make_shared<Core::ConstVarsTable>();
        PB::ConstVarsConfig stages;
        stages.id(FireworkModel::kRewardStagesConst);
        // One threshold per reward stage: stage 0 needs one passer, stage 1 three and stage 2
        // five.
        stages.value = {1, 3, 5};
        model.constVars->Add(FireworkModel::kRewardStagesConst, std::move(stages));

        FireworkPorts& ports = model.ports;
        // The id is the low 32 bits of the reward word, so a reward of 41 shows up in popups as
        // 41.
        ports.makeItem = [](std::uint64_t word) -> ItemPtr {
            return std::make_shared<FireworkTestItem>(static_cast<std::uint32_t>(word), 1);
        };
        // The offset keeps owned items apart from made ones: instance 5 appears as 9005, which
        // shows that the model asked this port and not makeItem.
        ports.inventoryItem = [](std::uint32_t uid) -> ItemPtr {
            return std::make_shared<FireworkTestItem>(uid + 9000, 1);
        };
        ports.showSysmsg = [this](int id) { sysmsgs.push_back(id); };
        // The close callback is stored, not run, so a test decides when the player closes the list
        // by calling popupClose. An empty popupClose means that the model passed no follow-up.
        ports.openRewardList = [this](std::vector<ItemPtr> items, std::function<void()> onClosed) {
            std::vector<std::uint32_t> keys;
            for (const ItemPtr& item : items) keys.push_back(item->ItemId());
            popups.push_back(keys);
            popupClose = std::move(onClosed);
        };
        // These maps keep the last value for each id. Tests read them with at(), which throws if
        // the port was never called for that id, so even an expected false proves that a call was
        // made.
        ports.hideStructureMenu = [this](int menu, bool hidden) { hiddenMenus[menu] = hidden; };
        ports.remind = [this](int id, bool on) { reminders[id] = on; };
        ports.redPoint = [this](int menu, bool on) { redPoints[menu] = on; };
        ports.backToCityAfterBattle = [this] { ++backAfterBattle; };
        ports.openMenu = [this](int menu) { opened.push_back(menu); };
        ports.rationItem = [this] { return rations; };
        // Both battle ports hand out the same battle object, so battle->Exit() ends whichever
        // fight the model started last.
        ports.createPveBattle = [this](const std::vector<int>& enemies, const PB::S_Battle_Request_0x210&) {
            pveEnemies.push_back(enemies);
            return battle;
        };
        ports.createPvpBattle = [this](const PB::S_Battle_Request_0x210&) {
            ++pvpBattles;
            return battle;
        };
        model.Initialize();
        model.fortressUpdateSignal->AddListener([this](NodeInfo* node) { updated.push_back(node->nodeId); });
        model.fortressClearSignal->AddListener([this](NodeInfo* node) { cleared.push_back(node->nodeId); });
        model.mapUpdateSignal->AddListener([this] { ++mapUpdates; });
    }
    // The body runs before any member is destroyed. The recorders are declared after the model and
    // so die before it, which means Cleanup has to happen here, while the ports and listeners can
    // still write to them.
    ~FireworkModelTest() override { model.Cleanup(); }

    void State(std::uint32_t state) {
        PB::S_ActDungeon_StateInform_0x967 message;
        message.state = state;
        Deliver(std::move(message));
    }
    // Reports the cleared fortresses, the claimed stages as a bit mask and the number of passers,
    // always with state 0.
    void Progress(std::vector<std::uint32_t> cleared, std::uint32_t awardState = 0, std::uint32_t count = 0) {
        PB::S_ActDungeon_InfoRes_0x961 message;
        message.state = 0;
        message.cityid = std::move(cleared);
        message.awardState = awardState;
        message.count = count;
        Deliver(std::move(message));
    }
    // Packs the position as the node above bit 8 and the guard in the low eight bits: node 1 with
    // guard 7 gives 0x107. The guard must stay below 256 or it would change the node. The items
    // are reward words; inst holds the ids of owned items.
    void Beaten(int node, int guard, std::vector<std::uint64_t> items, std::vector<std::uint32_t> inst = {}) {
        PB::S_ActDungeon_BattleSuccessAward_0x966 message;
        message.pos = static_cast<std::uint32_t>(node << 8 | guard);
        message.items = std::move(items);
        message.inst = std::move(inst);
        Deliver(std::move(message));
    }
    // Type 26 starts a computer battle with para as its enemy legions; type 27 starts one against
    // a player and is sent here with an empty para.
    void BattleRequest(int type, std::vector<std::uint32_t> para) {
        PB::S_Battle_Request_0x210 message;
        message.battleSys = static_cast<std::uint32_t>(type);
        message.result = 1;
        message.para = std::move(para);
        Deliver(std::move(message));
    }
    std::vector<int> Statuses() const {
        std::vector<int> statuses;
        for (const NodeInfo& node : model.Nodes()) statuses.push_back(node.status);
        return statuses;
    }

    FireworkModel model;
    std::shared_ptr<Battle::BattleVO> battle = std::make_shared<Battle::BattleVO>();
    ItemPtr rations = std::make_shared<FireworkTestItem>(7, 149);
    std::vector<int> sysmsgs, opened, updated, cleared;
    std::vector<std::vector<std::uint32_t>> popups;
    std::vector<std::vector<int>> pveEnemies;
    std::function<void()> popupClose;
    std::map<int, bool> hiddenMenus, reminders, redPoints;
    int backAfterBattle = 0, pvpBattles = 0, mapUpdates = 0;
};

// With only fortress 0 cleared, its neighbour 1 becomes attackable. Clearing layer 0 reveals layer
// 1, so fortress 2 is visible but not yet attackable, while 3 and 4 in layer 2 stay hidden. In
// vmask, bit n stands for layer n.
TEST_F(FireworkModelTest, TheMasksDecideEveryFortressStatus) {
    State(0);
    EXPECT_EQ(Statuses(), (std::vector<int>{Complete, Available, Visible, Invisible, Invisible}));
    EXPECT_EQ(model.vmask, 0b11u) << "layer 0 itself and the layer it reveals";
    EXPECT_FALSE(hiddenMenus.at(250));

    Progress({0, 1, 9}, 1, 4);
    EXPECT_EQ(Statuses(), (std::vector<int>{Complete, Complete, Available, Available, Invisible}))
        << "fortress 3 is attackable though its layer is still hidden; the unknown 9 is skipped";
    EXPECT_EQ(model.RewardStatus(), 1u);
    EXPECT_EQ(model.PassNum(), 4);

    State(0);
    EXPECT_EQ(Statuses(), (std::vector<int>{Complete, Available, Visible, Invisible, Invisible}))
        << "a fresh dungeon keeps only fortress 0 cleared";
    EXPECT_EQ(model.RewardStatus(), 0u);
    EXPECT_EQ(model.PassNum(), 0);
}

TEST_F(FireworkModelTest, BeatenGuardsAndAClearOutsideABattle) {
    State(0);
    model.RequestFortress(1);
    ASSERT_EQ(Sent<PB::C_ActDungeon_SingleCityInfo_0x960>().size(), 1u);
    AckAll();
    PB::S_ActDungeon_SingleCityInfoRes_0x960 details;
    details.cityid = 1;
    // Flag 0 is a standing guard, flag 1 (0x100000 in info) a beaten one and flag 2 (0x200000) a
    // standing computer guard, hence alive true, false, true and isNpc on the third.
    for (const std::uint64_t flags : {0u, 1u, 2u}) {
        PB::CommonPlayerInfo& guard = details.playerInfo.emplace_back();
        guard.info = flags << 20; // the guard's flags word starts at bit 20 of the info
    }
    details.items = {31};
    details.maxBp = 12000;
    Deliver(std::move(details));
    NodeInfo* node = model.GetFortress(1);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->guardAlive, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(node->guards[2]->isNpc);
    EXPECT_EQ(node->suggest, 12000u);
    AckAll();
    model.RequestFortress(1);
    // Sent still counts the packet from the first request after AckAll, so a total of one means
    // that the second request sent nothing.
    EXPECT_EQ(Sent<PB::C_ActDungeon_SingleCityInfo_0x960>().size(), 1u)
        << "known guards are not fetched again";

    Beaten(1, 0, {});
    EXPECT_EQ(node->guardAlive, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(updated, std::vector<int>{1});
    EXPECT_EQ(node->status, Available) << "no rewards: the fortress still stands";
    // Guard 7 is beyond the three guards received, yet the fortress is cleared: the presence of
    // rewards decides that, not the guard's index. The popup lists the reward words first and the
    // owned items after them.
    Beaten(1, 7, {41}, {5});
    EXPECT_EQ(popups, (std::vector<std::vector<std::uint32_t>>{{41, 9005}}))
        << "shown at once outside a battle";
    EXPECT_FALSE(popupClose) << "this path plays no clear effect";
    // The node is looked up again and not read through the earlier pointer, because the model
    // rebuilds its nodes when new progress arrives.
    EXPECT_EQ(model.GetFortress(1)->status, Complete);
    EXPECT_EQ(mapUpdates, 1);
}

TEST_F(FireworkModelTest, AClearDuringABattleWaitsForItsExitAndPlaysOnce) {
    State(0);
    BattleRequest(26, {});
    EXPECT_FALSE(model.fighting) << "a computer battle without legions starts nothing";
    BattleRequest(26, {1001, 1002});
    ASSERT_EQ(pveEnemies.size(), 1u);
    EXPECT_EQ(pveEnemies[0], (std::vector<int>{1001, 1002}));
    EXPECT_TRUE(model.fighting);
    Beaten(2, 0, {51}); // fortress 2 was never opened: it is cleared all the same
    EXPECT_TRUE(popups.empty()) << "the rewards wait for the battle's end";
    EXPECT_EQ(model.GetFortress(2)->status, Complete);
    // Leaving the battle ends the fight and opens the held rewards. The clear signal waits one
    // step longer, for the reward list to close, so cleared stays empty until popupClose runs.
    battle->Exit();
    EXPECT_FALSE(model.fighting);
    ASSERT_EQ(popups.size(), 1u);
    ASSERT_TRUE(popupClose);
    popupClose();
    EXPECT_EQ(cleared, std::vector<int>{2});

    BattleRequest(27, {});
    EXPECT_EQ(pvpBattles, 1);
    battle->Exit();
    EXPECT_EQ(popups.size(), 1u) << "nothing pending, nothing shown";
    // Called directly, with the clear of fortress 2 already played, so the list must not grow.
    model.FortressClear();
    EXPECT_EQ(cleared, std::vector<int>{2}) << "the clear effect plays once";
}

TEST_F(FireworkModelTest, PassersUnlockStagesThatAreClaimedOnce) {
    State(0);
    // A push that arrives before the list was requested is dropped entirely: its count of 9 would
    // otherwise satisfy all three stages.
    PB::S_ActDungeon_RankNewInfo_0x964 early;
    early.playerName = "Early";
    early.count = 9;
    Deliver(std::move(early));
    EXPECT_EQ(model.PassNum(), 0) << "pushed before the list was fetched";
    model.RequestPasses();
    ASSERT_EQ(Sent<PB::C_ActDungeon_RankInfo_0x963>().size(), 1u);
    AckAll();
    PB::S_ActDungeon_RankInfoRes_0x963 list;
    list.playerNames = {"Ana", "Bo"};
    list.awardState = 0b1;
    Deliver(std::move(list));
    EXPECT_EQ(model.PassNum(), 2);
    EXPECT_FALSE(redPoints.at(250)) << "stage 0 taken, stage 1 needs three passers";
    // The third passer reaches stage 1's threshold while its bit is still clear, which lights both
    // the red point and reminder 2.
    PB::S_ActDungeon_RankNewInfo_0x964 third;
    third.playerName = "Cy";
    third.count = 3;
    Deliver(std::move(third));
    EXPECT_EQ(model.PassList()->size(), 3u);
    EXPECT_TRUE(redPoints.at(250));
    EXPECT_TRUE(reminders.at(2));

    // Stage 0 is already claimed, so the model refuses locally with message 604 and sends no
    // packet.
    model.TakeReward(0);
    EXPECT_EQ(sysmsgs, std::vector<int>{604});
    EXPECT_TRUE(Sent<PB::C_ActDungeon_GetRankAward_0x965>().empty());
    model.TakeReward(1);
    ASSERT_EQ(Sent<PB::C_ActDungeon_GetRankAward_0x965>().size(), 1u);
    AckAll();
    PB::S_ActDungeon_RankAwardRes_0x965 award;
    // Result 0 is success. Index 1 adds its bit to the mask, 0b01 | 0b10 = 0b11, and the red point
    // goes out because stage 2 needs five passers and there are three.
    award.result = 0;
    award.index = 1;
    award.items = {61};
    Deliver(std::move(award));
    EXPECT_EQ(model.RewardStatus(), 0b11u);
    EXPECT_EQ(popups.back(), std::vector<std::uint32_t>{61});
    EXPECT_FALSE(redPoints.at(250));
}

// The reply's index names its bit modulo the word's 32 bits, as the server counts it.
TEST_F(FireworkModelTest, ATakenRewardIndexWrapsAtThirtyTwo) {
    State(0);
    model.RequestPasses();
    AckAll();
    PB::S_ActDungeon_RankInfoRes_0x963 list;
    list.playerNames = {"Ana", "Bo", "Cy"};
    list.awardState = 0b1;
    Deliver(std::move(list));
    EXPECT_TRUE(redPoints.at(250));
    PB::S_ActDungeon_RankAwardRes_0x965 award;
    award.result = 0;
    // 33 modulo 32 is 1, so stage 1 is marked as taken. The wrap has to be explicit in the model,
    // since C++ leaves a shift of a 32-bit value by 33 undefined.
    award.index = 33;
    Deliver(std::move(award));
    EXPECT_EQ(model.RewardStatus(), 0b11u);
    EXPECT_FALSE(redPoints.at(250));
}

TEST_F(FireworkModelTest, RationsAndTheEventClosing) {
    State(0);
    EXPECT_FALSE(reminders.at(3)) << "149 rations";
    rations->SetCount(150);
    // The test raises the change event itself after setting the count; the model answers by
    // testing the rations again, and 150 is enough where 149 was not.
    rations->OnItemChange.Invoke();
    EXPECT_TRUE(reminders.at(3));

    // The value is the expected message for each result; 0 stands for no message, so a result of 0
    // must leave sysmsgs empty.
    for (const auto& [result, message] : std::map<std::uint32_t, int>{{2, 711}, {1, 712}, {0, 0}}) {
        sysmsgs.clear();
        PB::S_ActDungeon_BattleRes_0x962 reply;
        reply.result = result;
        Deliver(std::move(reply));
        EXPECT_EQ(sysmsgs, message ? std::vector<int>{message} : std::vector<int>{}) << result;
    }

    // The same closing message takes two paths. During a fight it only asks for the return after
    // the battle and opens no menu; once the battle has been left, a second one opens menu 15
    // directly.
    BattleRequest(27, {});
    State(1);
    EXPECT_EQ(backAfterBattle, 1) << "closed during a battle: home after it";
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(hiddenMenus.at(250));
    EXPECT_FALSE(reminders.at(2));
    EXPECT_FALSE(reminders.at(3));
    battle->Exit();
    State(1);
    EXPECT_EQ(opened, std::vector<int>{15}) << "closed outside a battle: home at once";
}

} // namespace
} // namespace Vek::Module::Firework
