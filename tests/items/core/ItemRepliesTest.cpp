// The replies of the item operations: which reward list they build and whether the
// item-get window opens; and the chests the batch use opens.

#include "tests/items/core/ItemTestKit.h"

#include "proto/C_Item_Exchange_0x3B.h"
#include "proto/C_Item_Sync_0x3C.h"
#include "proto/S_Item_Assemble_0x39.h"
#include "proto/S_Item_Break_0x3A.h"
#include "proto/S_Item_Empower_0x50.h"
#include "proto/S_Item_Evolve_0x3D.h"
#include "proto/S_Item_Exchange_0x3B.h"
#include "proto/S_Item_Forge_0x59.h"
#include "proto/S_Item_RefConfirm_0x3F.h"
#include "proto/S_Item_Refine_0x3E.h"
#include "proto/S_Item_Signet_0x2F.h"
#include "proto/S_Item_Sync_0x3C.h"

namespace Vek::Module::Inventory::Testing {
namespace {

// Feeds server replies to the model and checks the reward list it builds and what it does with it.
// The constructor delivers a first list, so that the bread and the separate badge 70001 are in the
// store, and puts hero 77 in the roster; replies name badge and hero by uid alone. Opened windows
// are recorded in shown, one list per opening, and delayed calls in delayed. Most tests call the
// reply handler directly, while the equipment test goes through Deliver to cover the handlers'
// registration too.
class ItemRepliesTest : public ItemFixture {
protected:
    ItemRepliesTest() {
        auto list = List(1, {Stack(kBread, 3)});
        list.separate.push_back(Separate(kBadge, 70001));
        Deliver(std::move(list));
        roster.heroes[77] = std::make_shared<HeroInfo>(HeroInfo{.uid = 77, .id = 5, .name = "Guan Yu"});
        // Delayed calls are kept and not run, so a test can check the wait and then make the call
        // itself, with no clock involved.
        model.ports.delay = [this](std::function<void()> call, float seconds) {
            delayed.emplace_back(std::move(call), seconds);
        };
    }
    std::vector<std::uint32_t> ShownIds(std::size_t at = 0) {
        std::vector<std::uint32_t> ids;
        // at() throws when that window never opened, which fails the test instead of reading past
        // the end.
        for (const ItemPtr& item : shown.at(at)) ids.push_back(item->ItemId());
        return ids;
    }
    std::vector<std::pair<std::function<void()>, float>> delayed;
};

TEST_F(ItemRepliesTest, AnExchangeShowsStacksInstancesCurrenciesAndHeroes) {
    PB::S_Item_Exchange_0x3B reply;
    reply.itemstack = {Stack(kWine, 2), Stack(9999, 1)};
    reply.iteminst = {70001, 12345};
    // A currency word has the type in the low byte and the amount above it: type 1, amount 10,
    // which shows as the silver item.
    reply.currency = {1u | (10u << 8)};
    reply.heroes = {77, 78};
    model.OnItemExchange(reply);
    // The order is fixed by kind: stacks, instances, currencies, heroes. Hero 77 has id 5 and
    // shows as item 17005.
    EXPECT_EQ(ShownIds(), (std::vector<std::uint32_t>{kWine, kBadge, kSilver, 17005}))
        << "placeholders, unknown uids and heroes outside the roster are dropped";

    PB::S_Item_Exchange_0x3B onlyStranger;
    onlyStranger.heroes = {78};
    model.OnItemExchange(onlyStranger);
    EXPECT_EQ(shown.size(), 1u) << "nothing to show opens no window";
    PB::S_Item_Exchange_0x3B refused;
    // A result other than 0 means refused, so the stack in the same reply is not shown.
    refused.result = 4;
    refused.itemstack = {Stack(kWine, 2)};
    model.OnItemExchange(refused);
    EXPECT_EQ(shown.size(), 1u);
}

// The roster answers each call with the hero as it stands: a hero shown again after it grew
// is the same item with its present stars and the break order's key made from them.
TEST_F(ItemRepliesTest, AHeroShownAgainShowsHowItStandsNow) {
    PB::S_Item_Exchange_0x3B reply;
    reply.heroes = {77};
    model.OnItemExchange(reply);
    ASSERT_EQ(shown.size(), 1u);
    const auto first = std::dynamic_pointer_cast<AdapterHeroItem>(shown[0].at(0));
    ASSERT_TRUE(first);
    const std::uint64_t before = first->SortPrio(9);
    int told = 0;
    first->OnItemChange.Add([&] { ++told; });

    // The roster entry is replaced by a new object, not edited, so the item has to take its values
    // from the hero given now and not from the one it was made with.
    roster.heroes[77] = std::make_shared<HeroInfo>(
        HeroInfo{.uid = 77, .id = 5, .name = "Guan Yu", .color = 4, .starColor = 1, .starLevel = 3});
    model.OnItemExchange(reply);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].at(0), first) << "one item per hero uid";
    EXPECT_EQ(first->StarCount(), 3);
    EXPECT_EQ(first->StarColor(), 1);
    EXPECT_EQ(first->Color(), 4);
    // Star colour is shifted above star level, and level above the item id, so colour decides
    // first, then level, then id: 1048576 + 196608 + 17005 = 1262189.
    EXPECT_EQ(first->SortPrio(9), (std::uint64_t{1} << 20 | std::uint64_t{3} << 16 | 17005u));
    EXPECT_NE(first->SortPrio(9), before);
    EXPECT_EQ(told, 1) << "its icons redraw";
    model.OnItemExchange(reply);
    EXPECT_EQ(told, 1) << "the same picture again changes nothing";
}

TEST_F(ItemRepliesTest, AnAssemblyOpensTheWindowEvenEmptyUnlessAHorseMergeWaits) {
    // Unlike the exchange, an assembly with nothing in it still opens the window, with an empty
    // list.
    model.OnItemAssemble(PB::S_Item_Assemble_0x39{});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].empty());

    std::vector<std::uint32_t> merged;
    int souls = 0;
    model.OnMergeHorseSuccess.push_back([&](std::uint32_t key) { merged.push_back(key); });
    model.OnMergeHorseSoulSuccess.push_back([&] { ++souls; });
    // With the horse callbacks registered, the same empty reply goes to them and no second window
    // opens. The key they get is 0 because the reply carries no item.
    model.OnItemAssemble(PB::S_Item_Assemble_0x39{});
    EXPECT_EQ(merged, std::vector<std::uint32_t>{0});
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(souls, 1);

    PB::S_Item_Assemble_0x39 refused;
    refused.result = 1;
    // A refusal shows one system message and opens nothing.
    model.OnItemAssemble(refused);
    EXPECT_EQ(sysmsgs, std::vector<int>{ItemModel::kAssembleRefusedMessage});
}

TEST_F(ItemRepliesTest, ABreakTellsItsWindowBeforeTheRewardsOpen) {
    std::vector<std::string> order;
    model.OnDivideSuccess.push_back([&] { order.push_back("divided"); });
    // This takes the place of the fixture's recorder, so both events land in one vector and their
    // order can be compared.
    model.ports.openItemGet = [&](std::vector<ItemPtr>) { order.push_back("window"); };
    PB::S_Item_Break_0x3A reply;
    model.OnItemBreak(reply);
    EXPECT_EQ(order, (std::vector<std::string>{"divided", "window"}));
}

TEST_F(ItemRepliesTest, AnEvolveShowsItsStacksOneSecondLater) {
    int evolved = 0;
    model.evolveSucc->AddListener([&] { ++evolved; });
    PB::S_Item_Evolve_0x3D withoutStacks;
    withoutStacks.itemuid = 70001;
    withoutStacks.iteminst = {70001};
    // The signal and the window are decided separately: the uid is in the store, so the signal is
    // raised, but without stacks no window is scheduled.
    model.OnItemEvolve(withoutStacks);
    EXPECT_EQ(evolved, 1) << "the stored item evolved";
    EXPECT_TRUE(delayed.empty()) << "instances alone show nothing";

    PB::S_Item_Evolve_0x3D reply;
    reply.itemuid = 4242;
    reply.itemstack = {Stack(kWine, 1)};
    reply.iteminst = {70001};
    // The opposite case: uid 4242 is not stored, so there is no signal, yet the stack still
    // schedules the rewards.
    model.OnItemEvolve(reply);
    EXPECT_EQ(evolved, 1) << "no stored item, no signal";
    ASSERT_EQ(delayed.size(), 1u);
    EXPECT_FLOAT_EQ(delayed[0].second, 1.f);
    EXPECT_TRUE(shown.empty());
    // Running the kept call opens the window, and the instance that showed nothing alone now
    // follows the stack.
    delayed[0].first();
    EXPECT_EQ(ShownIds(), (std::vector<std::uint32_t>{kWine, kBadge}));
}

TEST_F(ItemRepliesTest, TheEquipmentRepliesReachTheirSignalsFromThePacketManager) {
    std::vector<std::string> heard;
    model.equipRefine->AddListener(
        [&heard](bool ok) { heard.push_back(ok ? "refine ok" : "refine failed"); });
    model.equipRefineConfirm->AddListener(
        [&heard](bool ok) { heard.push_back(ok ? "confirm ok" : "confirm failed"); });
    model.openTemper->AddListener([&heard](bool ok) { heard.push_back(ok ? "temper ok" : "temper failed"); });
    model.equipForge->AddListener([&heard](const PB::S_Item_Forge_0x59& reply) {
        heard.push_back("forge " + std::to_string(reply.itemUid) + (reply.critical ? " critical" : ""));
    });
    PB::S_Item_Refine_0x3E refine;
    // An untouched reply has result 0, which the signal reports as true; the 2 in the confirm
    // reply below becomes false.
    Deliver(std::move(refine));
    PB::S_Item_RefConfirm_0x3F confirm;
    confirm.result = 2;
    Deliver(std::move(confirm));
    PB::S_Item_Empower_0x50 temper;
    Deliver(std::move(temper));
    PB::S_Item_Forge_0x59 forge;
    forge.itemUid = 70001;
    forge.critical = true;
    Deliver(std::move(forge));
    EXPECT_EQ(heard,
              (std::vector<std::string>{"refine ok", "confirm failed", "temper ok", "forge 70001 critical"}));

    PB::S_Item_Signet_0x2F signet;
    // The word is 769: the low byte holds 1 and the rest, 769 >> 8, gives 3.
    signet.result = (3u << 8) | 1u;
    Deliver(std::move(signet));
    EXPECT_EQ(ItemModel::Resigned(), 3) << "the day's re-sign count sits above the result's low byte";
    // The count is static and would otherwise carry over into later tests in the same process.
    ItemModel::resigned = 0;
}

TEST_F(ItemRepliesTest, TheBatchUseOpensOnlyChestsAndTheSyncGoesFirst) {
    model.BatchUseItems();
    // The store holds only bread and a badge, so the batch use finds nothing to open and sends no
    // request at all.
    EXPECT_TRUE(Sent<PB::C_Item_Exchange_0x3B>().empty()) << "no chest in the consumables";
    EXPECT_TRUE(model.Sync());
    EXPECT_EQ(Sent<PB::C_Item_Sync_0x3C>().size(), 1u);
    // Sending the sync also leaves the model waiting for the reply of the same kind.
    EXPECT_TRUE(WaitsAsSystemFor(PB::S_Item_Sync_0x3C{}));
}

} // namespace
} // namespace Vek::Module::Inventory::Testing
