// The development server's sale of bag items: a sale it takes removes the pieces and pays
// their silver in one item change message; a sale it refuses is answered too, by a change
// message with result 1 that changes nothing, so the client's wait on it ends.

#include "tools/devserver/game/ItemBook.h"
#include "tools/devserver/game/RoleBook.h"

#include "proto/C_Item_Sell_0x36.h"
#include "proto/Codec.h"
#include "proto/S_Item_Change_0x31.h"

#include <gtest/gtest.h>

#include <optional>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

constexpr const char* kSeller = "seller";
constexpr std::uint32_t kSellBread = 501, kUnpricedItem = 506;

struct SaleCase {
    const char* what;
    std::uint32_t item;
    std::optional<std::uint32_t> count;
    std::uint32_t result;
    std::int64_t silverGained;
};

TEST(ItemSellDeskTest, EverySaleIsAnsweredByOneChangeMessage) {
    const SaleCase cases[] = {
        {"two of the five loaves", kSellBread, 2, 0, 20},
        {"one loaf, no count", kSellBread, std::nullopt, 0, 10},
        {"more loaves than held", kSellBread, 6, 1, 0},
        {"an item without a price", kUnpricedItem, std::nullopt, 1, 0},
        {"an item not held", 9999, std::nullopt, 1, 0},
    };
    for (const SaleCase& sale : cases) {
        ItemBook items;
        items.FullList(kSeller, Role{.playerId = 1, .name = "Seller", .level = 30, .gold = 0, .silver = 100});
        const Book before = items.Of(kSeller);
        PB::C_Item_Sell_0x36 request;
        request.item = sale.item;
        if (sale.count) request.count(*sale.count);
        const std::vector<Reply> replies = items.Sell(kSeller, PB::Encode(request));
        ASSERT_EQ(replies.size(), 1u) << sale.what;
        ASSERT_EQ(replies[0].opcode, 0x31) << sale.what;
        const auto change = PB::DecodeAs<PB::S_Item_Change_0x31>(replies[0].body);
        ASSERT_TRUE(change) << sale.what;
        EXPECT_EQ(change->result, sale.result) << sale.what;
        const Book after = items.Of(kSeller);
        EXPECT_EQ(after.currencies.at(ItemBook::kSilver),
                  before.currencies.at(ItemBook::kSilver) + sale.silverGained)
            << sale.what;
        if (sale.result != 0) {
            EXPECT_EQ(after.stacks, before.stacks) << sale.what;
        }
    }
}

// The agate is a separate piece with a price in the item table: selling it by its key
// takes the piece out of the bag.
TEST(ItemSellDeskTest, ASeparatePieceSoldByItsKeyLeavesTheBag) {
    ItemBook items;
    items.FullList(kSeller, Role{.playerId = 1, .name = "Seller", .level = 30, .gold = 0, .silver = 0});
    const Book before = items.Of(kSeller);
    std::optional<std::uint32_t> key;
    for (const auto& [uid, piece] : before.separate)
        if (piece.id == ItemBook::kAgate && piece.position == 0) key = uid;
    ASSERT_TRUE(key) << "the demo bag holds an agate";
    PB::C_Item_Sell_0x36 request;
    request.item = *key;
    const std::vector<Reply> replies = items.Sell(kSeller, PB::Encode(request));
    ASSERT_EQ(replies.size(), 1u);
    const auto change = PB::DecodeAs<PB::S_Item_Change_0x31>(replies[0].body);
    ASSERT_TRUE(change);
    EXPECT_EQ(change->result, 0u);
    EXPECT_EQ(change->remove, std::vector<std::uint32_t>{*key});
    EXPECT_FALSE(items.Of(kSeller).separate.contains(*key));
    EXPECT_EQ(items.Of(kSeller).currencies.at(ItemBook::kSilver), 80);
}

} // namespace
} // namespace Vek::DevServer
