// Food for gold: the price of an order after earlier purchases, the order's bounds and
// the gold check before the request goes out.

#include "engine/ui/UILabel.h"
#include "nationwar/map/BuyFoodView.h"
#include "nationwar/map/FoodOrder.h"
#include "proto/C_NationWar_BuyFood_0x81C.h"
#include "proto/Codec.h"
#include "tests/nationwar/map/NationWarTestKit.h"

#include <algorithm>
#include <limits>

namespace Vek::Module::NationWar::Testing {
namespace {

// Checks the price arithmetic on its own first, then the window that sells by it. FoodOrder::Price
// is called directly with lists of prices, while BuyFoodViewTest feeds a view its unit and prices
// through model->tables.constant, presses its buttons and reads labels, messages and sent packets.
// The tests set the tables before DeferShow and call it before any button; one that changes the
// tables calls it again.
TEST(FoodOrderTest, PricesFollowTheListAndItsLastEntry) {
    const std::vector<int> list{10, 20, 40};
    constexpr std::int64_t kIntMost = std::numeric_limits<std::int32_t>::max();
    struct Case {
        std::vector<int> prices;
        int bought, count;
        // The price starts at the entry numbered by the earlier purchases. With 7 bought both
        // purchases cost the last entry, 40 + 40 = 80; with -3 bought the count starts from zero,
        // 10 + 20 = 30. No count, no list or a negative entry gives no price.
        std::optional<std::int64_t> price;
    } const cases[] = {
        {list, 0, 1, 10},
        {list, 1, 4, 20 + 40 + 40 + 40},
        {list, 7, 2, 80},
        {list, -3, 2, 30},
        {list, 0, 0, std::nullopt},
        {{}, 0, 1, std::nullopt},
        {{10, -5, 40}, 0, 1, std::nullopt},
        // The largest order at the largest price stays a 64-bit sum.
        {{std::numeric_limits<int>::max()}, 0, std::numeric_limits<int>::max(), kIntMost * kIntMost},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FoodOrder::Price(c.prices, c.bought, c.count), c.price) << c.bought << " " << c.count;
    // The most purchases whose food still fits a 32-bit count: 2147483647 / 50 = 42949672, rounded
    // down. A unit of zero must not be divided by and gives the full range.
    EXPECT_EQ(FoodOrder::MostCount(50), kIntMost / 50);
    EXPECT_EQ(FoodOrder::MostCount(0), kIntMost);
}

class BuyFoodViewTest : public NationWarFixture {
protected:
    void SetUp() override {
        NationWarFixture::SetUp();
        // The table reads unit when it is asked, not when it is set up, so a test may change unit
        // any time before DeferShow.
        model->tables.constant = [this](int id) {
            if (id == BuyFoodView::kFoodUnit) return std::vector<int>{unit};
            if (id == BuyFoodView::kFoodPrices) return std::vector<int>{10, 20, 40};
            return std::vector<int>{};
        };
        Enter({{1, 1, 0, 0, 0, 0, 0}});
        // One purchase already made puts the next one at the second price, 20.
        model->selfPlayerVO->foodBuyCount = 1;
        Engine::GameObject* object = Engine::GameObject::Create("BuyFood", worldObject);
        for (const char* name : {"priceLabel", "buyCountLabel", "unitCountLabel", "leftCountLabel"})
            Engine::GameObject::Create(name, object)->AddComponent<Engine::UILabel>();
        view = object->AddComponent<BuyFoodView>();
    }
    std::string Label(const char* name) const {
        return view->GetGameObject()->GetComponentAt<Engine::UILabel>(name)->text();
    }
    // Update lets queued packets reach the sender before they are counted. The count covers the
    // whole test, as the frames are never cleared.
    int Sent() {
        packets.Update();
        const auto opcodes = sender.Opcodes();
        return int(std::count(opcodes.begin(), opcodes.end(), 0x81C));
    }
    int unit = 50;
    BuyFoodView* view = nullptr;
};

TEST_F(BuyFoodViewTest, FourMorePurchasesCostTheirPricesAndExactGoldBuysThem) {
    view->DeferShow();
    EXPECT_EQ(Label("priceLabel"), "20");
    EXPECT_EQ(Label("unitCountLabel"), "50");
    // Three more make four purchases, priced 20 + 40 + 40 + 40 = 140, for 4 * 50 = 200 food.
    for (int i = 0; i < 3; ++i) view->OnAddButtonClick();
    EXPECT_EQ(view->currentPrice, 140);
    EXPECT_EQ(Label("buyCountLabel"), "4");
    EXPECT_EQ(Label("unitCountLabel"), "200");
    // One gold short is refused before anything is sent; 140 for a price of 140 is enough.
    user->Account.gold = 139;
    view->OnBuyButtonClick();
    EXPECT_EQ(messages, (std::vector<int>{BuyFoodView::kGoldShort}));
    EXPECT_EQ(Sent(), 0);
    user->Account.gold = 140;
    view->OnBuyButtonClick();
    ASSERT_EQ(Sent(), 1);
    const auto request = PB::DecodeAs<PB::C_NationWar_BuyFood_0x81C>(sender.frames.back().body);
    ASSERT_TRUE(request);
    // The request carries the amount of food, not the four purchases.
    EXPECT_EQ(request->count, 200u);
    // Three presses bring the count from 4 to 1, and the other three must leave it there.
    for (int i = 0; i < 6; ++i) view->OnMinusButtonClick();
    EXPECT_EQ(view->currentCount, 1) << "the count never drops below one";
}

TEST_F(BuyFoodViewTest, AnOrderStaysWithinACountAndAPriceList) {
    // Two units would be 2^31, one more than a 32-bit int holds, so the most purchases possible is
    // one.
    unit = 1 << 30;
    view->DeferShow();
    view->OnAddButtonClick();
    view->OnAddButtonClick();
    EXPECT_EQ(view->currentCount, 1) << "two purchases would overflow the food count";
    EXPECT_EQ(view->foodCount, 1 << 30);
    model->tables.constant = [](int id) {
        return id == BuyFoodView::kFoodPrices ? std::vector<int>{-10} : std::vector<int>{50};
    };
    view->DeferShow();
    // With this much gold the refusal cannot come from a poor purse, only from the missing price.
    user->Account.gold = 1000;
    view->OnBuyButtonClick();
    EXPECT_EQ(messages, (std::vector<int>{BuyFoodView::kGoldShort})) << "a negative price is no price";
    EXPECT_EQ(Sent(), 0);
}

} // namespace
} // namespace Vek::Module::NationWar::Testing
