// The group buy's bar by buyers and thresholds (with a zero span and a missing third
// threshold counting as reached), its prices and discount text, and the quantity window's
// quantity of at least one.

#include "activities/timed/views/GroupBuyView.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"

#include <gtest/gtest.h>

using namespace Vek;
using namespace Vek::Module::Activity;

namespace {

TEST(GroupBuyBarTest, TheBarStandsAtThirtySeventyAndAHundredAtTheThresholds) {
    const std::vector<int> stages{10, 30, 60, 0, 0, 20, 20, 0, 5, 15};
    const struct {
        int cell, buyers;
        float previous, value;
    } cases[] = {
        {0, 0, 0.f, 0.f},
        {0, 5, 0.f, 15.f},
        {0, 10, 0.f, 30.f},
        {0, 20, 0.f, 50.f},
        {0, 30, 0.f, 70.f},
        {0, 45, 0.f, 85.f},
        {0, 60, 0.f, 100.f},
        {0, 90, 0.f, 130.f},
        // Good 1: s0 = 0 is reached at once, and s1 = s2 leaves no third span to divide by.
        {1, 0, 0.f, 30.f},
        {1, 10, 0.f, 50.f},
        {1, 21, 0.f, 100.f},
        // Good 2 has no third threshold: beyond s1 the bar is full.
        {2, 15, 0.f, 70.f},
        {2, 16, 0.f, 100.f},
        // Good 3 has no thresholds: the bar keeps its value.
        {3, 50, 42.f, 42.f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(GroupBuyBarValue(stages, c.cell, c.buyers, c.previous), c.value)
            << "good " << c.cell << ", " << c.buyers << " buyers";
}

TEST(GroupBuyBarTest, PricesAndTheDiscountText) {
    EXPECT_EQ(GroupBuyPrice(50, 3), 1);
    EXPECT_EQ(GroupBuyPrice(100, 3), 3);
    EXPECT_EQ(GroupBuyPrice(75, 3), 2);
    EXPECT_EQ(GroupBuyDiscountText(75), "7.5");
    EXPECT_EQ(GroupBuyDiscountText(100), "10.0");
}

TEST(GroupBuyChooseTest, AQuantityOfZeroIsRaisedToOne) {
    Engine::Scene scene;
    scene.MakeActive();
    Engine::GameObject* root = Engine::GameObject::Create("GroupBuyChoose");
    auto* num = Engine::GameObject::Create("numLabel", root)->AddComponent<Engine::UILabel>();
    auto* price = Engine::GameObject::Create("priceLabel", root)->AddComponent<Engine::UILabel>();
    auto* view = root->AddComponent<GroupBuyChooseView>();
    view->_price = 7;
    view->updateCountField(0);
    EXPECT_EQ(view->quantity, 1);
    EXPECT_EQ(num->text(), "1");
    EXPECT_EQ(price->text(), "7");
    view->updateCountField(3);
    EXPECT_EQ(price->text(), "21");
}

} // namespace
