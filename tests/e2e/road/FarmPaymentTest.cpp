// The development server's farm pays its way: each planting of the day costs the
// next price of its grade from the user's item book (refused when the user holds too
// little, a batch paid whole or not at all), and a harvest adds its goods to the book.

#include "proto/C_Minion_FarmHarvest_0x53C.h"
#include "proto/C_Minion_FarmPlantAll_0x53E.h"
#include "proto/C_Minion_FarmPlant_0x53B.h"
#include "proto/Codec.h"
#include "proto/S_Minion_FarmHarvest_0x53C.h"
#include "proto/S_Minion_FarmPlantAll_0x53E.h"
#include "proto/S_Minion_FarmPlant_0x53B.h"
#include "tools/devserver/game/FarmFields.h"
#include "tools/devserver/game/ItemBook.h"
#include "tools/devserver/game/RoleBook.h"

#include <gtest/gtest.h>

#include <tuple>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

// Seconds on the farm's clock. The tests pass each moment themselves, as this value or an offset
// from it, so crop ages don't depend on how long a test takes.
constexpr std::uint32_t kNow = 1000;
// The shift binds before the or, giving 257: the crop in the low bits and its grade from bit 8 up.
// A bare 1 is therefore supply of grade 0, which is paid in silver.
constexpr std::uint32_t kFineCrop = 1 | 1 << 8; // supply of grade 1, paid in gold

class FarmPaymentTest : public ::testing::Test {
protected:
    // Run this before Plant or Currency: it sets up the user's book from the role, and both work
    // on that book.
    void Open(std::uint64_t silver, std::uint64_t gold) {
        Role role;
        role.silver = silver;
        role.gold = gold;
        items.FullList(kUser, role);
        fields.Info(kNow);
    }
    std::vector<Reply> Plant(std::uint32_t field, std::uint32_t crop) {
        PB::C_Minion_FarmPlant_0x53B request;
        request.farmid = field;
        request.type = crop;
        return fields.Plant(items, kUser, PB::Encode(request), kNow);
    }
    // Looks the slot up with at, so a currency the book lacks throws and fails the test instead of
    // reading as 0.
    std::int64_t Currency(int slot) const { return items.Of(kUser).currencies.at(slot); }

    static constexpr const char* kUser = "farmer";
    ItemBook items;
    FarmFields fields;
};

// The rows share one book and one day, so their order matters: 5000 - 0 = 5000, then 5000 - 2000 =
// 3000, and 3000 can't meet 4000. Field 1 is passed over because the demo already has a crop
// there.
TEST_F(FarmPaymentTest, EachPlantingCostsTheNextSilverPriceAndOneTooDearIsRefused) {
    Open(5000, 0);
    const struct {
        std::uint32_t field;
        std::uint32_t result;
        std::int64_t silverAfter;
        std::size_t replies;
    } cases[] = {{0, 0, 5000, 2}, {2, 0, 3000, 2}, {3, 1, 3000, 1}}; // prices 0, 2000, then 4000
    for (const auto& c : cases) {
        const std::vector<Reply> replies = Plant(c.field, 1);
        // A planting that succeeds brings a second reply even when its price is 0; a refusal
        // brings the result alone.
        ASSERT_EQ(replies.size(), c.replies) << c.field;
        EXPECT_EQ(PB::DecodeAs<PB::S_Minion_FarmPlant_0x53B>(replies[0].body)->result, c.result) << c.field;
        EXPECT_EQ(Currency(ItemBook::kSilver), c.silverAfter) << c.field;
    }
    EXPECT_EQ(Plant(3, 1).size(), 1u) << "the refused field stays empty and can be tried again";
}

// Each row builds its own book and fields, so both batches start at the day's first gold price.
// With 50 gold the first 20 could be met but not the sum of 60, so nothing is planted and all 50
// stay; with 100, two are planted and 40 remain.
TEST(FarmBatchPayment, ABatchIsPaidWholeInGoldOrNotPlantedAtAll) {
    for (const auto& [gold, planted, goldAfter] :
         std::vector<std::tuple<std::uint64_t, std::size_t, std::int64_t>>{{50, 0, 50}, {100, 2, 40}}) {
        ItemBook items;
        FarmFields fields;
        Role role;
        role.gold = gold;
        items.FullList("farmer", role);
        PB::C_Minion_FarmPlantAll_0x53E request;
        request.type = kFineCrop;
        request.count = 2;
        const std::vector<Reply> replies = fields.PlantAll(items, "farmer", PB::Encode(request), kNow);
        // A refused batch is still answered, with an empty list of fields.
        EXPECT_EQ(PB::DecodeAs<PB::S_Minion_FarmPlantAll_0x53E>(replies[0].body)->info.size(), planted)
            << gold;
        EXPECT_EQ(items.Of("farmer").currencies.at(ItemBook::kGold), goldAfter) << gold; // 20 + 40
    }
}

TEST_F(FarmPaymentTest, AHarvestAddsItsGoodsToTheBookAfterTheReply) {
    Open(0, 0);
    PB::C_Minion_FarmHarvest_0x53C request;
    request.farmid = 1; // the demo's early armory crop
    const std::vector<Reply> replies = fields.Harvest(items, kUser, PB::Encode(request), kNow + 60);
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0].opcode, 0x53C);
    // The new book starts without these goods, so the 60 come from this harvest alone.
    EXPECT_EQ(items.Of(kUser).stacks.at(21001), 60);
}

TEST(FarmInstantHarvest, AGrowingCropFinishedAtOnceIsPaidInGoldByTheStartedMinute) {
    const struct {
        std::uint64_t gold;
        std::uint32_t result;
        std::int64_t goldAfter;
    } cases[] = {{10, 0, 5}, {4, 1, 4}}; // 61 s left: 2 started minutes at 2.5 gold
    for (const auto& c : cases) {
        ItemBook items;
        FarmFields fields;
        Role role;
        role.gold = c.gold;
        items.FullList("farmer", role);
        fields.Info(kNow);
        PB::C_Minion_FarmPlant_0x53B plant;
        plant.farmid = 0;
        plant.type = 1; // ripe 120 s after planting
        // The day's first planting at this grade is free, so the gold is still whole when the
        // harvest is paid.
        ASSERT_EQ(fields.Plant(items, "farmer", PB::Encode(plant), kNow).size(), 2u);
        PB::C_Minion_FarmHarvest_0x53C request;
        request.farmid = 0;
        request.immediate = true;
        // 120 - 59 leaves 61 s, one second into a second minute, which shows that a started minute
        // is charged in full: 2 × 2.5 = 5 gold. So 10 gold drops to 5, while 4 is too little and
        // stays.
        const std::vector<Reply> replies = fields.Harvest(items, "farmer", PB::Encode(request), kNow + 59);
        EXPECT_EQ(PB::DecodeAs<PB::S_Minion_FarmHarvest_0x53C>(replies[0].body)->result, c.result) << c.gold;
        EXPECT_EQ(items.Of("farmer").currencies.at(ItemBook::kGold), c.goldAfter) << c.gold;
        EXPECT_EQ(replies.size(), c.result == 0 ? 3u : 1u) << "the payment and the goods follow a harvest";
    }
}

} // namespace
} // namespace Vek::DevServer
