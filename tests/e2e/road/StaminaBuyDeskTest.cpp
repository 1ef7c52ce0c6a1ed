// The development server's stamina purchases: each purchase of the day costs the gold of
// its row in the demo price table and gives 120 stamina; a purchase made is answered by
// the item change, then result 0; one refused by result 1 alone, and nothing changes.

#include "tests/e2e/road/DeskReplies.h"
#include "tools/devserver/game/ItemBook.h"
#include "tools/devserver/game/LordDesk.h"
#include "tools/devserver/game/RoleBook.h"

#include "proto/C_Player_StaminaBuy_0x23.h"
#include "proto/S_Player_StaminaBuy_0x23.h"

#include <gtest/gtest.h>

#include <optional>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

constexpr const char* kBuyer = "buyer";

// One request and what it must lead to: `result` is 0 for a purchase made and 1 for one refused.
struct Purchase {
    std::uint32_t count;
    std::uint32_t result;
    // Signed, as it is subtracted from the gold in the book; 0 for a refused purchase.
    std::int64_t goldPaid;
};

struct StaminaCase {
    const char* what;
    std::uint64_t gold;
    std::vector<Purchase> purchases; // made in this order on one day
};

// Without a count, a lone 0xFF byte is sent in place of an encoded request, which lets both tests
// share this one way to the desk.
std::vector<Reply> Buy(LordDesk& desk, ItemBook& items, std::optional<std::uint32_t> count) {
    PB::C_Player_StaminaBuy_0x23 request;
    if (count) request.count = *count;
    return desk.BuyStamina(kBuyer, count ? PB::Encode(request) : Bytes{0xFF}, items);
}

TEST(StaminaBuyDeskTest, EachPurchaseCostsItsRowOfTheDayAndGivesStamina) {
    // The sums show the price rows: one purchase costs 50, two cost 100 and the third alone 100,
    // so three at once cost 50 + 50 + 100 = 200. The day has eight rows, 1500 in all; a ninth
    // purchase is refused whether asked for at once or after the eight.
    const StaminaCase cases[] = {
        {"one purchase", 1000, {{1, 0, 50}}},
        {"three at once: the first three rows", 1000, {{3, 0, 200}}},
        {"the third of the day costs the third row", 1000, {{2, 0, 100}, {1, 0, 100}}},
        {"too little gold", 40, {{1, 1, 0}}},
        {"no purchase", 1000, {{0, 1, 0}}},
        {"more than the day's rows", 5000, {{9, 1, 0}}},
        {"the day's rows used up", 5000, {{8, 0, 1500}, {1, 1, 0}}},
    };
    for (const StaminaCase& c : cases) {
        // Book and desk are new for each case, so the day's purchases start from none. Within a
        // case they are kept, which is what makes the second request start at a later row.
        ItemBook items;
        items.FullList(kBuyer, Role{.playerId = 1, .name = "Buyer", .level = 30, .gold = c.gold});
        LordDesk desk;
        for (const Purchase& purchase : c.purchases) {
            // A copy and not a reference, because the purchase changes the book and the old
            // amounts are needed for comparison.
            const Book before = items.Of(kBuyer);
            const std::vector<Reply> replies = Buy(desk, items, purchase.count);
            ASSERT_FALSE(replies.empty()) << c.what;
            const auto answer = As<PB::S_Player_StaminaBuy_0x23>(replies.back());
            ASSERT_TRUE(answer) << c.what;
            EXPECT_EQ(answer->result, purchase.result) << c.what;
            // The item change 0x31 has to come before the answer 0x23. A refusal must not send
            // 0x31 at all.
            EXPECT_EQ(Opcodes(replies),
                      purchase.result == 0 ? (std::vector<int>{0x31, 0x23}) : std::vector<int>{0x23})
                << c.what;
            const Book after = items.Of(kBuyer);
            // Three purchases at once give 3 × 120 = 360 stamina; a refusal gives 0, so both
            // balances must then stay as they were.
            const std::int64_t gained =
                purchase.result == 0 ? LordDesk::kStaminaPerPurchase * purchase.count : 0;
            EXPECT_EQ(after.currencies.at(ItemBook::kGold),
                      before.currencies.at(ItemBook::kGold) - purchase.goldPaid)
                << c.what;
            EXPECT_EQ(after.currencies.at(ItemBook::kStamina),
                      before.currencies.at(ItemBook::kStamina) + gained)
                << c.what;
        }
    }
}

TEST(StaminaBuyDeskTest, AnUnreadableRequestIsRefused) {
    ItemBook items;
    items.FullList(kBuyer, Role{.playerId = 1, .name = "Buyer", .level = 30, .gold = 1000});
    LordDesk desk;
    const std::vector<Reply> replies = Buy(desk, items, std::nullopt);
    // Checked with ASSERT, since the next line reads the first reply. The refusal stands alone, as
    // for a purchase that cannot be paid.
    ASSERT_EQ(Opcodes(replies), std::vector<int>{0x23});
    EXPECT_EQ(As<PB::S_Player_StaminaBuy_0x23>(replies[0])->result, LordDesk::kStaminaRefused);
    // The gold is still the 1000 the role was given, so the unreadable request was not taken for a
    // purchase of some default count.
    EXPECT_EQ(items.Of(kBuyer).currencies.at(ItemBook::kGold), 1000);
}

} // namespace
} // namespace Vek::DevServer
