// The merchant's service: the merchant word's offers, counts and bubble, the VIP
// allowance, the craft-level tiers that guard a jewel, and how each reply's result reads.

#include "data/config/ConfigManager.h"
#include "items/core/ItemTables.h"
#include "items/gemrefine/GemRefineService.h"
#include "items/gemrefine/GemRefineSignal.h"
#include "items/jewels/JewelItem.h"
#include "player/account/UserData.h"
#include "proto/ConstVarsConfig.h"
#include "proto/ItemCraftConfig.h"
#include "proto/S_Item_BuyEssence_0x51.h"
#include "proto/S_Item_Craft_0x52.h"
#include "proto/S_Item_DailyTrade_0x54.h"
#include "tests/data/config/ConfigTestSupport.h"

#include <gtest/gtest.h>

namespace Vek::Module::GemRefine {
namespace {

namespace PB = Core::PB;

using Core::Testing::Const;
// Runs the merchant's service on config tables built in memory and reads back its model, its
// messages and its signals. SetUp loads the tables and hooks the service's dependencies before
// initializing it; each fixture test then passes in a merchant word, a daily list or a reply. A
// merchant word holds the trade step in its low byte, the number made today in the next, the quest
// from bit 16 and the offered families from bit 32. Family b belongs to the craft row with key 20
// times b, so family 3 means key 60.
PB::ItemCraftConfig Craft(int key) {
    PB::ItemCraftConfig row;
    row.gemId(key);
    row.essId(500 + key / 20);
    row.expRate(100);
    return row;
}
// The shift starts at 32, so the one being shifted must be 64 bits wide. The lower fields stay
// zero: no step, nothing made, no quest.
std::uint64_t Offers(std::initializer_list<int> families) {
    std::uint64_t word = 0;
    for (const int b : families) word |= 1ull << (32 + b);
    return word;
}

class GemRefineServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Rows 882 to 885 are read side by side, one column per tier: opening level, jewels
        // needed, jewel level, then colour id with bar colour and name. Row 884 and the names are
        // one entry short on purpose. The craft rows leave out key 20, so family 1 is offered
        // without a row.
        bundle
            .Table("const_vars", Core::Testing::Rows(Const(881, {30, 25}), Const(882, {3, 6, 9}),
                                                     Const(883, {5, 6, 7}), Const(884, {3, 5}),
                                                     Const(885, {2, 3, 4}, {"b1,b2,b3", "Bronze,Silver"}),
                                                     Const(1487, {60, 3})))
            .Table("craft", Core::Testing::Rows(Craft(0), Craft(40), Craft(60), Craft(80), Craft(100),
                                                Craft(140), Craft(180)));
        asset = bundle.Asset();
        // The loader answers at once and with the same asset for any name, so no waiting is needed
        // before the service starts.
        config.assetLoader = [this](const std::string& name, bool, auto callback) { callback(name, asset); };
        // The item tables are registered before Initialize, so the config knows them by the time
        // it loads.
        Inventory::RegisterItemTables(config);
        config.Initialize();
        service.configManager = &config;
        service.userData = std::make_shared<Core::UserData>();
        service.userData->Account.level = 30;
        // The count is read through the fixture on each call, so a test can change vip after
        // SetUp.
        service.vipCount = [this] { return vip; };
        service.showMessage = [this](int id) { messages.push_back(id); };
        service.merchantBubble = [this](const std::string& icon) { bubble = icon; };
        service.Initialize();
    }
    std::vector<int> OfferedKeys() {
        std::vector<int> keys;
        for (const auto* row : service.model().makeEssenceList) keys.push_back(row->gemId());
        return keys;
    }

    Core::Testing::BundleBuilder bundle;
    Engine::AssetPtr asset;
    Core::ConfigManager config;
    GemRefineService service;
    std::optional<int> vip = 0;
    std::vector<int> messages;
    // The starting text differs from the empty string that hides the bubble, so a bubble never set
    // can be told from a hidden one.
    std::string bubble = "unset";
};

TEST_F(GemRefineServiceTest, TheMerchantWordKeepsTheFirstThreeExistingOffersInFamilyOrder) {
    // Family 9 has a craft row too, key 180, so it is left out only because three offers are
    // already taken.
    service.UpDataInfo(Offers({0, 3, 7, 9}));
    EXPECT_EQ(OfferedKeys(), (std::vector<int>{0, 60, 140})) << "the fourth offer only logs";
    // The new word replaces the earlier offers. Family 1 is skipped without using up one of the
    // three places, which leaves room for family 5.
    service.UpDataInfo(Offers({1, 2, 4, 5}));
    EXPECT_EQ(OfferedKeys(), (std::vector<int>{40, 80, 100}))
        << "a family without a craft row takes no place";
}

TEST_F(GemRefineServiceTest, TheWordGivesCountsStepsAndQuestAndTheVipAllowanceDefaultsToFive) {
    // Read from the low end: step 5, three made, quest 7. The allowance of 5 less 3 leaves 2.
    service.UpDataInfo(0x0007'0305ull);
    EXPECT_EQ(service.model().gemRefineTotalNum, 5) << "a VIP count of 0 gives 5";
    EXPECT_EQ(service.model().gemRefineNum, 2) << "three made today";
    EXPECT_EQ(service.model().silkRoadStep, 5);
    EXPECT_EQ(service.model().silkRoadQuestId, 7);
    service.UpDataInfo(0x0500ull);
    EXPECT_EQ(service.model().gemRefineNum, 0);
    vip = 8;
    // Only the total follows the VIP count at once. The remaining number still comes from the last
    // word, 5 less 5, and would not become 3 before another word arrives.
    service.refreshVip();
    EXPECT_EQ(service.model().gemRefineTotalNum, 8);
    EXPECT_EQ(service.model().gemRefineNum, 0) << "kept until the next merchant word";
    service.vipCount = nullptr;
    EXPECT_EQ(service.gemRefineTotalNum(), 0) << "no VIP service";
}

TEST_F(GemRefineServiceTest, BitOneOfTheBubbleMaskFollowsTheUnfinishedTradeAndBitThirtyOneHidesIt) {
    // Step 3 is an unfinished trade, so bit 1 is set and the mask reads 2.
    service.UpDataInfo(0x03);
    EXPECT_EQ(bubble, GemRefineService::kBubbleIcon);
    EXPECT_EQ(service.merchantBit(), 2);
    service.UpDataInfo(0x07);
    EXPECT_EQ(bubble, "") << "the trade is done";
    // Bit 31 is the sign bit of the mask, so setting it makes the whole value negative whatever
    // the other bits hold.
    service.MerchantControler(true, 31);
    EXPECT_LT(service.merchantBit(), 0);
    service.MerchantControler(true, 4);
    EXPECT_EQ(bubble, "") << "a negative mask hides the bubble";
    // Position 63 wraps to 31 and clears the sign. Bit 1 went with the finished trade, so it is
    // bit 4, set while hidden, that brings the bubble back.
    service.MerchantControler(false, 31 + 32);
    EXPECT_EQ(bubble, GemRefineService::kBubbleIcon) << "positions wrap at 32";
}

TEST_F(GemRefineServiceTest, OnlyADailyListWithEntryTwentyNineCarriesTheWord) {
    int days = 0;
    const auto id = GemRefineSignal::GemRefinePassDaySignal.AddListener([&days] { ++days; });
    // Twenty-nine entries end at index 28, so there is no entry 29 and the list is ignored even
    // though its values would read as a step.
    service.Handpassday(std::vector<std::uint64_t>(29, 0x05));
    EXPECT_EQ(days, 0);
    std::vector<std::uint64_t> list(30, 0);
    // Step 5 with one made today: 5 less 1 leaves 4.
    list[29] = 0x0105;
    service.Handpassday(list);
    EXPECT_EQ(days, 1);
    EXPECT_EQ(service.model().silkRoadStep, 5);
    EXPECT_EQ(service.model().gemRefineNum, 4);
    // The signal is static and the listener refers to a local counter, so it must be removed
    // before the test returns.
    GemRefineSignal::GemRefinePassDaySignal.RemoveListener(id);
}

TEST_F(GemRefineServiceTest, TheTiersComeFromTheConstantsAndGuardTheJewelsNextCraftLevels) {
    ASSERT_EQ(service.gemLimitList().size(), 3u);
    EXPECT_EQ(service.gemLimitList()[1], (GemRefineCVConfigVO{.openLevel = 6,
                                                              .name = "Silver",
                                                              .needForgeGem = 6,
                                                              .gemLevel = 5,
                                                              .colorId = 3,
                                                              .barColor = "b2"}));
    EXPECT_EQ(service.gemLimitList()[2].gemLevel, 0) << "past the end of row 884";
    EXPECT_EQ(service.gemLimitList()[2].name, "");
    // The opening level is the second value of row 881, not the first.
    EXPECT_EQ(service.gemRefineOpenLevel(), 25);
    const struct {
        int craft, guarding;
        std::vector<int> tooltip;
    } cases[] = {{4, 6, {3, 6}}, {6, 9, {3, 6}}, {10, 9, {3, 6, 9}}};
    // The guarding tier is the first that opens above the jewel's craft level, else the last. At
    // craft 6 the two answers part: tier 9 guards, while the tooltip list ends with tier 6.
    for (const auto& c : cases) {
        Inventory::JewelItem jewel;
        jewel.CraftLevel(c.craft);
        EXPECT_EQ(service.GetGemLimitVO(&jewel)->openLevel, c.guarding) << c.craft;
        std::vector<int> shown;
        for (const auto& tier : service.GetGemLimitVOS(&jewel)) shown.push_back(tier.openLevel);
        EXPECT_EQ(shown, c.tooltip) << c.craft;
    }
    EXPECT_FALSE(service.GetGemLimitVO(nullptr));
    // Both limits come from row 1487, and the account's level of 30 is below the 60.
    EXPECT_EQ(service.LimitLevel(), 60);
    EXPECT_EQ(service.FullLevelLimitCount(), 3);
    EXPECT_FALSE(service.CheckLimitLevel());
}

// An opening level of 0 keeps the bubble hidden even at level 99. Otherwise reaching the level
// exactly is enough.
TEST(GemRefineRulesTest, ASingleOpenValueNeverOpensTheMerchant) {
    EXPECT_FALSE(GemRefineRules::ShowBubble(99, 0, 0));
    EXPECT_TRUE(GemRefineRules::ShowBubble(25, 25, 6));
    EXPECT_FALSE(GemRefineRules::ShowBubble(24, 25, 0));
}

TEST(GemRefineResultsTest, TheListedResultsRefuseAndNameTheirMessagesAndEveryOtherSucceeds) {
    // An empty outcome in the table is a refusal without a message, while ok is a success without
    // one.
    const ReplyOutcome ok{true, 0};
    // The same number can mean different things to each request: 16 refuses an essence silently,
    // refuses a craft with message 1205 and lets a trade succeed. That is why each has a function
    // of its own.
    const struct {
        std::uint32_t result;
        ReplyOutcome essence, craft, trade;
    } cases[] = {
        {0, ok, ok, ok},
        {1, {}, {}, {}},
        {2, {false, 1204}, {}, {}},
        {3, ok, {false, 1208}, {}},
        {4, ok, ok, {}},
        {5, ok, ok, ok},
        {9, ok, ok, ok},
        {15, ok, ok, ok},
        {16, {}, {false, 1205}, ok},
        {17, {}, {false, 1209}, ok},
        {18, ok, {false, 1209}, ok},
        {40, ok, {false, 1209}, ok},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GemRefineResults::Essence(c.result), c.essence) << c.result;
        EXPECT_EQ(GemRefineResults::Craft(c.result), c.craft) << c.result;
        EXPECT_EQ(GemRefineResults::Trade(c.result), c.trade) << c.result;
    }
}

TEST_F(GemRefineServiceTest, ARefusalRaisesNothingWhileSuccessSetsTheCount) {
    int bought = 0, crafted = 0, traded = 0;
    const auto a = GemRefineSignal::GemRefineBuyEssenceSignal.AddListener([&bought](ItemList) { ++bought; });
    const auto b = GemRefineSignal::GemRefineCraftSignal.AddListener([&crafted](auto) { ++crafted; });
    const auto c = GemRefineSignal::SilkRoadPaySuccessSignal.AddListener([&traded](ItemList) { ++traded; });
    PB::S_Item_BuyEssence_0x51 essence;
    // Result 16 is refused in silence and 2 with message 1204, so the single message checked at
    // the end comes from the second reply.
    essence.result = 16;
    service.OnBuyEssence(essence);
    essence.result = 2;
    service.OnBuyEssence(essence);
    EXPECT_EQ(bought, 0);
    essence.result = 0;
    // Two bought today out of an allowance of 5 leave 3.
    essence.essbuyed = 2;
    service.OnBuyEssence(essence);
    EXPECT_EQ(bought, 1) << "no essence word: the changed items only";
    EXPECT_EQ(service.model().gemRefineNum, 3);
    PB::S_Item_Craft_0x52 craft;
    craft.result = 2;
    service.OnCraft(craft);
    EXPECT_EQ(crafted, 0);
    craft.result = 7;
    service.OnCraft(craft);
    EXPECT_EQ(crafted, 1) << "7 is no refusal";
    PB::S_Item_DailyTrade_0x54 trade;
    trade.result = 4;
    service.OnDailyTrade(trade);
    EXPECT_EQ(traded, 0);
    // Result 5 is past the trade's refusals, so the reply's mask is taken over as the new step.
    trade.result = 5;
    trade.stepmask(7);
    service.OnDailyTrade(trade);
    EXPECT_EQ(traded, 1);
    EXPECT_EQ(service.model().silkRoadStep, 7);
    EXPECT_EQ(messages, std::vector<int>{1204});
    // Each listener refers to a counter local to this test, so all three are removed before those
    // go out of scope.
    GemRefineSignal::GemRefineBuyEssenceSignal.RemoveListener(a);
    GemRefineSignal::GemRefineCraftSignal.RemoveListener(b);
    GemRefineSignal::SilkRoadPaySuccessSignal.RemoveListener(c);
}

} // namespace
} // namespace Vek::Module::GemRefine
