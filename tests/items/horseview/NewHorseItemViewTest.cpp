// The new-horse window opened for a horse the client does not hold: it presents nothing,
// and its close button, its only way out, is still offered.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "items/horseview/HorseWindowServices.h"
#include "items/horseview/NewHorseItemView.h"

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

} // namespace
} // namespace Vek::Module::Horse::Testing
