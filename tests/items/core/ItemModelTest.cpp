// The store through the item messages: the full list, its changes, relocations and
// removals, and what the pack lists, the counts and the batch signals show after each.

#include "proto/S_Item_Relocate_0x32.h"
#include "proto/S_Item_Sync_0x3C.h"
#include "tests/items/core/ItemTestKit.h"

#include <algorithm>

namespace Vek::Module::Inventory::Testing {
namespace {

using ItemModelTest = ItemFixture;
using P = PackSortType;

// Server messages go in through Deliver, and their effects are read from the model's store, the
// pack's content and sorted lists, the currency slots and the signal counters. The store is keyed
// by item id for stacks and by uid for separate items. A full list has to come first and counts
// only if its version is new; each change after it is applied as one batch, with its signals
// raised once at the end. The first test follows one store through list, change, relocation and
// removal.
TEST_F(ItemModelTest, AListThenChangesRelocationsAndRemovalsKeepThePackListsAndCountsRight) {
    int sortChanges = 0, omni = 0;
    pack.sortChange->AddListener([&](PackSortType) { ++sortChanges; });
    model.omnichange->AddListener([&] { ++omni; });
    auto list =
        List(1, {Stack(kBread, 5), Stack(kWine, 0), Stack(kSword, 25), Stack(kLoot, 2)}, {Currency(0, 90)});
    list.separate.push_back(Separate(kBadge, 70001));
    Deliver(std::move(list));
    EXPECT_TRUE(model.ListInited());
    EXPECT_EQ(Ids(P::Pack_Consumable), (std::vector<std::uint32_t>{kBread}))
        << "a count of 0 stays out of the lists";
    EXPECT_EQ(Ids(P::Pack_EquipAssemble), (std::vector<std::uint32_t>{kSword}));
    EXPECT_NE(model.Item(kLoot), nullptr) << "loot is in the store";
    EXPECT_EQ(pack.PackItems().count(kLoot), 0u) << "but not in the pack until a change adds it";
    EXPECT_EQ(pack.GetItemCountByID(kBread, 0), 5);
    EXPECT_EQ(pack.GetItemCountByID(kGold, 0), 90) << "a currency counts its item";
    EXPECT_EQ(pack.GetItemCountByID(kHeroCard, 0), 2) << "a hero card counts the roster's spare heroes";
    EXPECT_EQ(pack.PackItems().count(70001), 1u);

    // 0 -> 3 enters the lists, 5 -> 2 moves within them; one pack signal for the batch.
    Deliver(Change({Stack(kWine, 3), Stack(kBread, 2)}));
    EXPECT_EQ(Ids(P::Pack_Consumable), (std::vector<std::uint32_t>{kWine, kBread})) << "higher id first";
    EXPECT_EQ(packChanges, 1);
    // Only the wine, going from 0 to 3, enters lists and raises this. The bread is present before
    // and after, so its 5 -> 2 adds nothing.
    EXPECT_EQ(sortChanges, 2) << "one per list the moved item is in (all and consumables)";
    EXPECT_EQ(omni, 1);

    // A relocation changes no pack content.
    PB::S_Item_Relocate_0x32 relocate;
    // The second target is unknown and has no word in position, so this also covers a position
    // array shorter than target.
    relocate.target = {70001, 99999};
    relocate.position = {5u << 16};
    Deliver(std::move(relocate));
    EXPECT_EQ(model.Item(70001)->Position(), 0) << "a separate item of the pack kinds keeps position 0";
    EXPECT_EQ(packChanges, 1);

    // 3 -> 0 leaves the lists but stays in the pack until the server removes it.
    Deliver(Change({Stack(kWine, 0)}));
    EXPECT_EQ(Ids(P::Pack_Consumable), (std::vector<std::uint32_t>{kBread}));
    EXPECT_EQ(pack.PackItems().count(kWine), 1u);
    PB::S_Item_Change_0x31 removal;
    // One array removes stacks by item id and separate items by uid; the unknown key 4242 has to
    // be passed over without harm to the others.
    removal.remove = {kWine, 70001, 4242};
    Deliver(std::move(removal));
    EXPECT_EQ(model.Item(kWine), nullptr);
    EXPECT_EQ(pack.PackItems().count(70001), 0u);
    // The relocation added nothing; the change to 0 and the removal take the counter from 1 to 3.
    EXPECT_EQ(packChanges, 3);
}

TEST_F(ItemModelTest, EveryItemIdWhoseCountAChangeTouchedIsToldOnceAfterTheBatch) {
    Deliver(List(1, {Stack(kBread, 5), Stack(kWine, 1)}, {Currency(0, 90)}));
    std::vector<int> told;
    int packChangesThen = -1;
    // The port hears ids and no counts, so a listener has to ask for the count itself. Telling it
    // after the batch means it reads the final 3 for the bread and not the passing 2.
    model.ports.itemCountChange = [&](int id) {
        told.push_back(id);
        packChangesThen = packChanges;
    };
    auto change = Change({Stack(kBread, 2), Stack(kBread, 3)});
    change.currency = {Currency(0, 80)};
    change.remove = {kWine};
    Deliver(std::move(change));
    ASSERT_EQ(told.size(), 3u) << "bread once for its two words, wine removed, and the gold";
    EXPECT_EQ(std::count(told.begin(), told.end(), static_cast<int>(kBread)), 1);
    EXPECT_EQ(std::count(told.begin(), told.end(), static_cast<int>(kWine)), 1);
    EXPECT_EQ(packChangesThen, packChanges) << "after the batch's announcements";
}

TEST_F(ItemModelTest, ASecondListWithANewVersionLeavesNoStaleObject) {
    Deliver(List(1, {Stack(kBread, 5)}, {Currency(0, 10)}));
    // Holding the old object keeps its memory in use, so the later check that the pointers differ
    // cannot fail because a new item landed at the same address.
    const ItemPtr first = model.Item(kBread);
    Deliver(List(1, {Stack(kBread, 9)}));
    EXPECT_EQ(model.Item(kBread), first) << "the same version is ignored";
    EXPECT_EQ(first->Count(), 5);

    // A new version replaces the item objects. The pack's map, its sorted lists and the currency
    // slots each hold references of their own, so each has to be filled again, and the checks
    // below go through them one by one.
    Deliver(List(2, {Stack(kBread, 7)}, {Currency(0, 20)}));
    const ItemPtr second = model.Item(kBread);
    ASSERT_NE(second, first);
    EXPECT_EQ(pack.PackItems().at(kBread), second) << "the pack holds the new object";
    EXPECT_EQ(pack.GetItemSorted(P::Pack_Consumable), (std::vector<ItemPtr>{second}));
    EXPECT_EQ(pack.GetItemCountByID(kBread, 0), 7);
    EXPECT_EQ(currency.GetCurrencyItem(0), model.GetCurrencyItem(0))
        << "and the currency slot the new currency item";
    EXPECT_EQ(currency.Count(Core::CurrencyType::Gold), 20);
}

TEST_F(ItemModelTest, AChangeBeforeTheFirstListIsIgnoredCurrenciesIncluded) {
    auto change = Change({Stack(kBread, 4)});
    change.currency = {Currency(0, 50)};
    Deliver(std::move(change));
    EXPECT_EQ(model.Item(kBread), nullptr);
    // An empty store also shows that the ignored change left no placeholder behind for the bread
    // or the currency.
    EXPECT_EQ(model.StoreSize(), 0u);
    EXPECT_EQ(packChanges, 0);
}

TEST_F(ItemModelTest, ASeparateItemThatChangesItsIdKeepsItsObjectAndReentersThePack) {
    auto list = List(1, {});
    list.separate.push_back(Separate(kBadge, 70001));
    Deliver(std::move(list));
    const ItemPtr badge = model.Item(70001);
    PB::S_Item_Change_0x31 change;
    // Same uid, other item id: the stored object is updated in place, so pointers held elsewhere
    // stay good.
    change.separate.push_back(Separate(kMedal, 70001));
    Deliver(std::move(change));
    EXPECT_EQ(model.Item(70001), badge);
    EXPECT_EQ(badge->ItemId(), kMedal);
    EXPECT_EQ(badge->Name(), "Medal");
    EXPECT_EQ(pack.PackItems().at(70001), badge);
    // Exactly one entry means that the badge's old place in the list was given up when the medal
    // went in.
    EXPECT_EQ(Ids(P::Pack_All), (std::vector<std::uint32_t>{kMedal}));
}

TEST_F(ItemModelTest, UncheckedIndexesOfTheServerAreSkippedAndLogged) {
    Core::Testing::LogCapture logs;
    // Currency types 14 and 0xFF have no slot; type 1 after them still has to be applied, so a bad
    // entry must not end the loop.
    auto list =
        List(1, {Stack(kBread, 5), Stack(kWine, 6)}, {Currency(14, 5), Currency(0xFF, 5), Currency(1, 8)});
    list.stackstamp.resize(1); // the wine has no stamp
    // The group sits above the low byte and the value in it: the first word sets 9 for group 1,
    // the second 4 for group 0.
    list.protect = {(1u << 8) | 9u, 4u};
    Deliver(std::move(list));
    EXPECT_EQ(model.Item(kBread)->Count(), 5);
    EXPECT_EQ(model.Item(kWine), nullptr);
    EXPECT_EQ(model.GetCurrencyItem(1)->Count(), 8);
    EXPECT_EQ(model.ProtectValue(0), 4) << "group 1 does not exist and changed nothing";

    auto change = Change({Stack(kBread, 1), Stack(kWine, 1)});
    // Stamps pair with stacks by index, so the bread at 0 is applied and the wine at 1 is skipped,
    // as in the list.
    change.stackstamp.resize(1);
    change.currency = {Currency(20, 1)};
    Deliver(std::move(change));
    EXPECT_EQ(model.Item(kBread)->Count(), 1);
    EXPECT_EQ(model.Item(kWine), nullptr);

    PB::S_Item_Relocate_0x32 relocate;
    // Two targets with no positions at all.
    relocate.target = {kBread, kWine};
    Deliver(std::move(relocate));
    // Bad entries so far: the wine, two currencies and a protect group in the list, the wine and a
    // currency in the change, and two relocation targets. The bound leaves the exact number of log
    // lines open.
    EXPECT_GE(logs.Count("skipped"), 6);
}

TEST_F(ItemModelTest, TheFastSyncSetsCountsOnlyBeforeTheList) {
    PB::S_Item_Sync_0x3C sync;
    sync.items = {4};
    // Gives the wine a count first, so that the sync's emptying of the slots it does not name can
    // be seen.
    model.GetItemOrMake(kWine)->SetCount(9);
    model.OnItemSync(sync);
    EXPECT_EQ(model.Item(kBread)->Count(), 4);
    EXPECT_EQ(model.Item(kWine)->Count(), 0) << "slots past the list's end are emptied";
    Deliver(List(1, {Stack(kBread, 1)}));
    sync.items = {8};
    // Once the list is in, its count of 1 stands and the sync's 8 is dropped.
    model.OnItemSync(sync);
    EXPECT_EQ(model.Item(kBread)->Count(), 1);
}

TEST_F(ItemModelTest, ProtectWordsOfAChangeRaiseOneSignal) {
    int raised = 0;
    model.protectChange->AddListener([&] { ++raised; });
    Deliver(List(1, {}));
    PB::S_Item_Change_0x31 change;
    // Both words are for group 0, so the later 7 replaces the 3, and the signal comes once for the
    // message, not once per word.
    change.protect = {3u, 7u};
    Deliver(std::move(change));
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(model.ProtectValue(0), 7);
    Deliver(PB::S_Item_Change_0x31{});
    EXPECT_EQ(raised, 1);
}

TEST_F(ItemModelTest, AfterALogoutAndANewLoginEachHandlerRunsOncePerMessage) {
    Deliver(List(1, {Stack(kBread, 2)}));
    model.Cleanup();
    model.Logout();
    model.Initialize();
    int lua = 0;
    model.luaichange->AddListener([&] { ++lua; });
    // Version 1 again: it is accepted only because the logout forgot the earlier version. Handlers
    // left registered from the first login would run as well and raise the count above 2.
    Deliver(List(1, {Stack(kBread, 3)}));
    EXPECT_EQ(lua, 2) << "a list raises the script signal twice, once per handler run";
    EXPECT_EQ(model.Item(kBread)->Count(), 3);
}

} // namespace
} // namespace Vek::Module::Inventory::Testing
