// The packed forms items travel in: item words, currency words of the list, change,
// sync and reply messages, collapse and break words, reward texts.

#include "tests/items/core/ItemTestKit.h"

#include "items/core/ItemConfigValues.h"

#include "proto/C_Item_Break_0x3A.h"
#include "proto/C_Item_Collapse_0x55.h"
#include "proto/S_Item_Collapse_0x55.h"
#include "proto/S_Item_Exchange_0x3B.h"
#include "proto/S_Item_Sync_0x3C.h"

namespace Vek::Module::Inventory::Testing {
namespace {

using ItemWordsTest = ItemFixture;

// The use recipes come from the assembly table by item id: 751 needs 3 and 861 needs 2. MakeItem
// takes the count from its caller, while Make gives a count of 1.
TEST_F(ItemWordsTest, ChestsAndAgatesCarryTheirUseRecipes) {
    const auto chest = std::dynamic_pointer_cast<ChestItem>(factory.MakeItem(kChest, 7));
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->Count(), 7);
    ASSERT_TRUE(chest->UseConfig);
    EXPECT_EQ(chest->UseConfig->itemCount(), 3);
    const auto agate = std::dynamic_pointer_cast<AgateItem>(factory.Make(kAgate));
    ASSERT_TRUE(agate);
    EXPECT_EQ(agate->AgateStep(), 3);
    EXPECT_EQ(agate->AgateStepMax(), 10);
    ASSERT_TRUE(agate->UseConfig);
    EXPECT_EQ(agate->UseConfig->itemCount(), 2);
    EXPECT_EQ(agate->Count(), 1);
}

// The word 0x30001F5 splits into 0x01F5 = 501 in the low 16 bits and 0x300 = 768 above them. The
// next 32 bits are read as a signed number, so all ones give -1 and 0x7FFFFFFF stays the largest
// positive count.
TEST_F(ItemWordsTest, ItemWordsGiveTheIdAndASignedCount) {
    const struct {
        std::uint64_t word;
        std::uint32_t id;
        std::int64_t count;
    } cases[] = {
        {0x30001F5, 501, 0x300},
        {0xFFFFFFFFull << 16 | 501, 501, -1},
        {0x7FFFFFFFull << 16 | 502, 502, 0x7FFFFFFF},
        // Bits 48 and up are not part of the item (the break request's branch sits there).
        {(3ull << 48) | (4ull << 16) | 501, 501, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        const ItemPtr item = factory.MakeItem(c.word);
        EXPECT_EQ(item->ItemId(), c.id);
        EXPECT_EQ(item->Count(), c.count);
    }
    EXPECT_TRUE(IsPlaceholder(factory.MakeItem(std::uint64_t{0x10000 | 9999}).get()))
        << "an id without a row";
    EXPECT_EQ(factory.MakeItemCompact(9999), nullptr) << "the compact form answers null, not the placeholder";
}

// The local named shown hides the fixture's record of the same name. A single placeholder shared
// by all unknown ids would fail here, because the expiry set through one holder would show up at
// the other and wake its listener.
TEST_F(ItemWordsTest, EachUnknownItemIsAPlaceholderOfItsOwn) {
    const ItemPtr shown = factory.MakeItem(9999, 5);
    const ItemPtr other = factory.MakeItem(std::uint64_t{7ull << 16 | 9998});
    ASSERT_TRUE(IsPlaceholder(shown.get()) && IsPlaceholder(other.get()));
    int heard = 0;
    other->OnItemChange.Add([&heard] { ++heard; });
    shown->SetExpire(true);
    EXPECT_FALSE(other->Expired()) << "one holder marking its placeholder expired marks no other";
    EXPECT_EQ(heard, 0) << "a change of one placeholder is not heard by the holders of another";
    EXPECT_EQ(shown->Count(), 0) << "a placeholder keeps no count";
}

TEST_F(ItemWordsTest, CurrencyWordsOfTheListAreSixtyFourBitAndThoseOfTheSyncTwentyFourBitSigned) {
    Deliver(List(1, {}, {Currency(0, 5'000'000'000), Currency(1, 1200), Currency(11, 118)}));
    EXPECT_EQ(model.GetCurrencyItem(0)->Count(), 5'000'000'000);
    EXPECT_EQ(model.GetCurrencyItem(1)->Count(), 1200);
    EXPECT_EQ(model.GetCurrencyItem(11)->Count(), 118);

    // A second model with nothing but a factory takes the sync message by a direct call. The
    // packet manager is joined to the fixture's model, so Deliver would not reach this one.
    ItemModel fresh;
    fresh.factory = &factory;
    fresh.Ctor();
    fresh.Initialize();
    PB::S_Item_Sync_0x3C sync;
    // Bits 8 to 31 hold the count as a signed 24-bit number; higher bits are not part of it.
    sync.currency = {Currency(1, 0xFFFFFF) | (1ull << 40), Currency(0, 77)};
    fresh.OnItemSync(sync);
    EXPECT_EQ(fresh.GetCurrencyItem(1)->Count(), -1);
    EXPECT_EQ(fresh.GetCurrencyItem(0)->Count(), 77);
}

// Comparing item pointers checks identity, so asking for either gold id must give the very same
// object as slot 0, not an equal copy. The slots are the info values of the currency types.
TEST_F(ItemWordsTest, EveryIdOfACurrencyAnswersTheOneItemOfItsSlot) {
    const struct {
        std::uint32_t asked;
        int slot;
    } cases[] = {{kGold, 0}, {kGoldAlias, 0}, {kSilver, 1}, {kStamina, 11}, {kIron, 12}, {kVoucher, 13}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        const ItemPtr item = model.GetItemOrMake(static_cast<int>(c.asked));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item, model.GetCurrencyItem(c.slot));
        EXPECT_TRUE(model.CheckCurrency(item->ItemId(), c.slot));
    }
    EXPECT_EQ(model.GetCurrencyItemId(0), static_cast<int>(kGoldAlias)) << "the last gold row wins";
    EXPECT_EQ(model.GetCurrencyItemId(10), 0) << "slot 10 has no currency";
    EXPECT_NE(dynamic_cast<CurrencyItem*>(model.GetCurrencyItem(13).get()), nullptr)
        << "the voucher row became a currency";
}

// The low byte is the slot and the upper 24 bits the count: 1 | 25 << 8 is 25 silver, and 0xFFFFFF
// reads as -1. Both items arrive in one opening, in the order of their words, and slot 0 shows the
// id of the last gold row.
TEST_F(ItemWordsTest, ReplyCurrencyWordsCarryATwentyFourBitSignedCount) {
    PB::S_Item_Exchange_0x3B reply;
    reply.currency = {1u | (25u << 8), 0u | (0xFFFFFFu << 8)};
    model.OnItemExchange(reply);
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(shown[0].size(), 2u);
    EXPECT_EQ(shown[0][0]->ItemId(), kSilver);
    EXPECT_EQ(shown[0][0]->Count(), 25);
    EXPECT_EQ(shown[0][1]->ItemId(), kGoldAlias);
    EXPECT_EQ(shown[0][1]->Count(), -1);
}

// The low 4 bits give the kind and the rest its value, so 0x1F51 is kind 1 with 0x1F5 = 501. The
// hero missing from the roster and the unknown kind are skipped, which leaves three of five
// entries.
TEST_F(ItemWordsTest, CollapseResultWordsAreItemWordsStoredItemsOrHeroes) {
    Deliver(List(1, {Stack(kBread, 3)}));
    roster.heroes[77] = std::make_shared<HeroInfo>(HeroInfo{.uid = 77, .id = 5, .name = "Guan Yu"});
    PB::S_Item_Collapse_0x55 reply;
    reply.item = {0x1F51,                     // kind 1: the stored item with key 501
                  (Stack(kWine, 4) << 4) | 0, // kind 0: an item word
                  (77ull << 4) | 2,           // kind 2: a hero of the roster
                  (78ull << 4) | 2,           // a hero not in the roster
                  (9ull << 4) | 5};           // an unknown kind
    model.OnCollapse(reply);
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(shown[0].size(), 3u);
    // Kind 1 hands out the stored object itself, which is why the bread had to be delivered first.
    EXPECT_EQ(shown[0][0], model.Item(kBread));
    EXPECT_EQ(shown[0][1]->ItemId(), kWine);
    EXPECT_EQ(shown[0][1]->Count(), 4);
    EXPECT_EQ(shown[0][2]->ItemId(), 17005u) << "a hero shows as 17000 + its id";
}

TEST_F(ItemWordsTest, CollapseAndBreakRequestsPackTheirWords) {
    model.SendCollapse(501, 2, 0);
    const auto collapses = Sent<PB::C_Item_Collapse_0x55>();
    ASSERT_EQ(collapses.size(), 1u);
    // 501 | 2 << 16, the same layout as an item word.
    EXPECT_EQ(collapses[0]->item, 0x201F5u);
    // The reply releases the connection for the next request.
    AckAll();
    PB::S_Item_Collapse_0x55 refused;
    refused.result = 9;
    Deliver(std::move(refused));

    Deliver(List(1, {}));
    PB::S_Item_Change_0x31 change;
    change.separate.push_back(Separate(kBadge, 0x123456));
    Deliver(std::move(change));
    // The null entry and the item without a type row are left out, and the badge alone makes the
    // request.
    model.BreakItemsEnumerable({model.Item(0x123456), nullptr, std::make_shared<ItemFake>()}, 2);
    const auto breaks = Sent<PB::C_Item_Break_0x3A>();
    ASSERT_EQ(breaks.size(), 1u);
    // The low byte is the badge's type 25, not its item id 801. The uid follows from bit 8 and the
    // branch 2 sits at bit 48.
    EXPECT_EQ(breaks[0]->itemlist, std::vector<std::uint64_t>{25u | (0x123456ull << 8) | (2ull << 48)});

    model.BreakItems({std::make_shared<ItemFake>()});
    EXPECT_EQ(Sent<PB::C_Item_Break_0x3A>().size(), 1u) << "items without a type row send nothing";
}

// A bar parts the pairs and a comma the two numbers of a pair. A lone id in a list still makes a
// pair with count 0, whereas ParseField without a comma leaves its target as it was.
TEST_F(ItemWordsTest, RewardTextsReadMissingOrBadNumbersAsZero) {
    const struct {
        const char* text;
        std::vector<std::pair<int, int>> pairs;
    } cases[] = {
        {"501,2|1001", {{501, 2}, {1001, 0}}},
        {"501,2", {{501, 2}}},
        {"x,3|,", {{0, 3}, {0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::pair<int, int>> read;
        for (const ItemNum& pair : ItemFactory::ParseItemList(c.text)) read.emplace_back(pair.id, pair.num);
        EXPECT_EQ(read, c.pairs);
    }
    ItemNum pair = ItemNum::Create(kBread, 2);
    const ItemPtr first = pair.item();
    // Only the number changes, so the next call to item() returns the object handed out before,
    // and older holders of it see the new count as well.
    pair.num = 5;
    EXPECT_EQ(pair.item(), first) << "the same id reuses the display item";
    EXPECT_EQ(first->Count(), 5);
    ItemNum field;
    field.ParseField("501");
    EXPECT_EQ(field.id, 0) << "a field without a count changes nothing";
}

// Both numbers need the comma: "5" gives none at all, while "12," gives 12 and reads the missing
// second one as 0.
TEST(ItemConfigValuesTest, ThePromotionTextGivesTwoNumbersOrNone) {
    const struct {
        const char* text;
        int first, second;
    } cases[] = {
        {"3,7", 3, 7},
        {"", 0, 0},
        {"5", 0, 0},
        {"12,", 12, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Core::PB::ItemConfig row;
        row.signPromotPropStr(c.text);
        EXPECT_EQ(signPromotProp(row), c.first);
        EXPECT_EQ(signPromotPropMax(row), c.second);
    }
}

} // namespace
} // namespace Vek::Module::Inventory::Testing
