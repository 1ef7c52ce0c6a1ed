// The farm's countdown runs on real time: no frame counts it down while the application
// is paused, so the resume sets it where the real time that passed puts it, and a
// hidden window no longer follows the pauses.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "items/horses/HorseFarmItem.h"
#include "items/horseview/HorseIdentifyView.h"
#include "items/horseview/HorseWindowServices.h"

#include <gtest/gtest.h>

namespace Vek::Module::Horse {
namespace {

TEST(HorseIdentifyViewTest, TheResumeCatchesTheCountdownUpWithTheRealTimePassed) {
    auto clock = Engine::Time::UseVirtualClock();
    auto scene = std::make_unique<Engine::Scene>();
    scene->MakeActive();
    HorseFarmItem farm;
    farm.time = 60;
    farm.horseMaxCount = 200;
    farm.Circle(600);
    farm.timeStamp = static_cast<std::int64_t>(Engine::Time::RealtimeSinceStartup());
    Engine::Signal<bool> pause;
    HorseWindowServices services;
    services.farm = &farm;
    services.gamePause = &pause;
    HorseWindowServices::current = &services;
    Engine::GameObject* window = Engine::GameObject::Create("HorseIdentify");
    auto* time = Engine::GameObject::Create("Time", window)->AddComponent<Engine::UILabel>();
    auto* view = window->AddComponent<HorseIdentifyView>();
    view->OnDeferShow.Invoke();
    EXPECT_EQ(time->text(), " 00:01:00");

    pause.Dispatch(true);
    clock->Advance(25.0);
    pause.Dispatch(false);
    EXPECT_EQ(time->text(), " 00:00:35");

    // Past the first horse the countdown wraps by the farm's circle.
    clock->Advance(100.0);
    pause.Dispatch(false);
    EXPECT_EQ(time->text(), " 00:08:55");

    view->OnDeferHide.Invoke();
    clock->Advance(5.0);
    pause.Dispatch(false);
    EXPECT_EQ(time->text(), " 00:08:55") << "a hidden window follows no pause";
    scene.reset();
    HorseWindowServices::current = nullptr;
}

} // namespace
} // namespace Vek::Module::Horse
