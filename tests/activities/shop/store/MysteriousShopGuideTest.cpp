// The mysterious shop's guide hook: a view of one of the first eight cells points at
// that cell, and every view goes to its step.

#include "activities/shop/store/MysteriousShopPanelView.h"
#include "activities/shop/store/ShopItem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "tests/heroes/window/GuideViewKit.h"

#include <gtest/gtest.h>

namespace Vek::Module::Shop {
namespace {

using Engine::GameObject;

TEST(MysteriousShopGuideTest, AViewOfOneOfTheFirstEightCellsPointsAtItAndEveryViewGoesToItsStep) {
    Engine::Scene scene;
    scene.MakeActive();
    GameObject* root = GameObject::Create("MythMarket");
    GameObject::Create("srollview", root);
    GameObject* cell = GameObject::Create("shopItem", root);
    cell->AddComponent<ShopItem>();
    cell->SetActive(false);
    auto* shop = root->AddComponent<MysteriousShopPanelView>();
    // All ten cells come from the single inactive template, and they exist as soon as the view is
    // added.
    ASSERT_EQ(shop->itemArr().size(), 10u);
    // 0 and 7 are the ends of the range that can be pointed at, 8 is the first cell past it and -1
    // lies below it.
    const std::vector<UI::IQuideView*> views = Hero::Testing::GuideViews({0, 7, 8, -1});
    Hero::Testing::RecordingGuideScenario scenario;
    shop->setView(views, scenario);
    // Checked first because the comparisons below would also hold if both sides were null, as they
    // would be for a cell without a ScenarioObject.
    ASSERT_NE(views[0]->sObject(), nullptr);
    EXPECT_EQ(views[0]->sObject(), shop->itemArr()[0]->GetGameObject()->GetComponent<UI::ScenarioObject>());
    EXPECT_EQ(views[1]->sObject(), shop->itemArr()[7]->GetGameObject()->GetComponent<UI::ScenarioObject>());
    EXPECT_EQ(views[2]->sObject(), nullptr) << "the ninth cell is no guide target";
    EXPECT_EQ(views[3]->sObject(), nullptr);
    // The step bound is 100 plus the view's number, so -1 gives 99. Views without a target are
    // bound like the rest, in the order given.
    EXPECT_EQ(scenario.bound, (std::vector<int>{100, 107, 108, 99}));
}

} // namespace
} // namespace Vek::Module::Shop
