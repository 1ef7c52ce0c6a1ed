// The new-horse window: opened for a horse the client does not hold it presents nothing,
// and its close button, its only way out, is still offered; for a held horse it pops one
// star per star of the horse.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "items/horseview/HorseWindowServices.h"
#include "items/horseview/NewHorseItemView.h"
#include "tests/items/horses/HorseTestKit.h"

#include <gtest/gtest.h>

namespace Vek::Module::Horse::Testing {
namespace {

TEST(NewHorseItemViewTest, AnUnknownHorseLeavesTheCloseButtonOffered) {
    auto scene = std::make_unique<Engine::Scene>();
    scene->MakeActive();
    HorseWindowServices services;
    HorseWindowServices::current = &services;
    Engine::GameObject* window = Engine::GameObject::Create("NewHorse");
    Engine::GameObject* button = Engine::GameObject::Create("Btn", window);
    Engine::GameObject* stars = Engine::GameObject::Create("Stars", window);
    auto* view = window->AddComponent<NewHorseItemView>();
    view->horseUid = 4242;
    view->OnDeferShow.Invoke();
    EXPECT_TRUE(button->ActiveSelf());
    EXPECT_TRUE(stars->Children().empty()) << "no horse, no stars";
    scene.reset();
    HorseWindowServices::current = nullptr;
}

// Eight attributes make seven stars, more than the five of the horse panels' rows: the
// window makes its stars from a template, one per star.
TEST_F(HorseFixture, TheNewHorseWindowPopsEveryStarOfTheHorse) {
    auto scene = std::make_unique<Engine::Scene>();
    scene->MakeActive();
    const std::shared_ptr<Engine::VirtualClockSource> clock = Engine::Time::UseVirtualClock();
    List(Record(kOrange, 901, {0x04030201u, 0x08070605u}));
    HorseWindowServices services;
    services.horseSys = &horses;
    HorseWindowServices::current = &services;
    Engine::GameObject* window = Engine::GameObject::Create("NewHorse");
    Engine::GameObject::Create("Btn", window)->SetActive(false);
    Engine::GameObject* stars = Engine::GameObject::Create("Stars", window);
    Engine::GameObject::Create("Plain", Engine::GameObject::Create("StarTemplates", window));
    auto* view = window->AddComponent<NewHorseItemView>();
    view->horseUid = 901;
    view->OnDeferShow.Invoke();
    scene->RunFrames(*clock, 10, 0.1);
    EXPECT_EQ(stars->Children().size(), 7u);
    EXPECT_TRUE(window->FindChild("Btn")->ActiveSelf()) << "the button follows the last star";
    scene.reset();
    HorseWindowServices::current = nullptr;
}

} // namespace
} // namespace Vek::Module::Horse::Testing
