/*
 * Runs the feature-opening window through one show and close on a virtual clock, checking that
 * Play fills in the name, requests the icon and rewinds the star animation, and that Stop raises
 * OnHide once.
 */
#include "widgets/icons/MenuOpenAction.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UILabel.h"
#include "widgets/icons/AssetLoad.h"
#include "widgets/icons/UIImage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::CommonUI {
namespace {

using Engine::GameObject;

TEST(MenuOpenActionTest, PlayShowsTheFeatureAndRestartsOnlyTheStarClip) {
    auto clock = Engine::Time::UseVirtualClock();
    auto scene = std::make_unique<Engine::Scene>();
    scene->MakeActive();
    std::vector<std::string> loads;
    Vek::Engine::UIAssetLoad::Hook() = [&loads](const std::string& name, bool, Core::LoadCallback) {
        loads.push_back(name);
    };

    GameObject* object = GameObject::Create("MenuOpenAction");
    auto* window = object->AddComponent<MenuOpenAction>();
    window->skillName = GameObject::Create("name", object)->AddComponent<Engine::UILabel>();
    window->skillAssets = GameObject::Create("icon", object)->AddComponent<UIImage>();
    GameObject* stars = GameObject::Create("stars", object);
    auto* star = stars->AddComponent<Engine::Animation>();
    // The star clip is told apart from its neighbour on the same object by this clip name, and
    // only the matching one may be restarted.
    star->clipName = MenuOpenAction::kStarClip;
    star->clipLength = 2.f;
    auto* other = stars->AddComponent<Engine::Animation>();
    other->clipName = "idle_glow";
    window->StarPanelAnimation = star;
    // Five frames of 0.1 seconds move the star clip well into its 2 seconds. Without that, a time
    // of 0 after Play would not prove a restart.
    scene->RunFrames(*clock, 5, 0.1);
    EXPECT_GT(star->time(), 0.f);

    window->Play("Horse racing", "icon_horse_race");
    EXPECT_EQ(window->skillName->text(), "Horse racing");
    EXPECT_EQ(loads.back(), "icon_horse_race");
    EXPECT_TRUE(star->isPlaying());
    EXPECT_FLOAT_EQ(star->time(), 0.f);
    EXPECT_FALSE(other->isPlaying());

    int hidden = 0;
    window->OnHide.Add([&hidden] { ++hidden; });
    window->Stop(); // closes through the window manager like any window
    EXPECT_EQ(hidden, 1);
    // The hook refers to the local list of loads, so it must be cleared before that list goes out
    // of scope.
    Vek::Engine::UIAssetLoad::Hook() = nullptr;
}

} // namespace
} // namespace Vek::Module::CommonUI
