// The assembly window's guide hook: a view points at the grid icon of its element number
// when the grid shows one, and every view goes to its step.

#include "tests/heroes/window/GuideViewKit.h"
#include "tests/items/core/ItemTestKit.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "items/bag/BagServices.h"
#include "items/core/ItemGrid.h"
#include "items/forge/AssembleView.h"
#include "widgets/icons/ItemIcon.h"

namespace Vek::Module::Forge {
namespace {

namespace Kit = Inventory::Testing;

// Delivers two item stacks to the fixture's bag, opens an AssembleView over a bare Grid and
// IconTemplate, and hands it guide views to place. The constructor publishes the bag through the
// static BagServices::current before the test body builds the view, and the destructor clears that
// pointer before the bag itself goes.
class AssembleGuideTest : public Kit::ItemFixture {
protected:
    AssembleGuideTest() {
        bag.pack = &pack;
        Inventory::BagServices::current = &bag;
        scene.MakeActive();
    }
    ~AssembleGuideTest() override { Inventory::BagServices::current = nullptr; }

    // Declared ahead of the scene, so it is destroyed after it.
    Inventory::BagServices bag;
    Engine::Scene scene;
};

TEST_F(AssembleGuideTest, AViewPointsAtTheGridIconOfItsElementAndEveryViewGoesToItsStep) {
    Deliver(List(1, {Kit::Stack(Kit::kSword, 3), Kit::Stack(Kit::kShield, 12)}));
    Engine::GameObject* window = Engine::GameObject::Create("AssembleView");
    Engine::GameObject::Create("Grid", window);
    Engine::GameObject::Create("IconTemplate", window)->AddComponent<CommonUI::ItemIcon>();
    auto* view = window->AddComponent<AssembleView>();
    view->OnTabToggle(0);
    ASSERT_EQ(view->Listed().size(), 2u);
    // Element numbers count from 0, so 1 means the second listed stack, while 500 has no icon
    // among two.
    const std::vector<UI::IQuideView*> views = Hero::Testing::GuideViews({1, 500});
    Hero::Testing::RecordingGuideScenario scenario;
    view->setView(views, scenario);
    ASSERT_NE(views[0]->sObject(), nullptr);
    EXPECT_EQ(views[0]->sObject()->GetGameObject()->GetComponent<CommonUI::ItemIcon>()->MItem(),
              view->Listed()[1]);
    EXPECT_EQ(views[1]->sObject(), nullptr) << "far beyond the grid's icons";
    // The step is the element number plus 100: 1 gives 101 and 500 gives 600. A view left without
    // an icon is therefore still bound.
    EXPECT_EQ(scenario.bound, (std::vector<int>{101, 600}));
}

} // namespace
} // namespace Vek::Module::Forge
