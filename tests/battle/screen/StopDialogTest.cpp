// The shipped battle stop dialog pops in when it opens: its window tween scales the shown
// content up from small through a slight overshoot to its own size, and the window counts
// as open once it has.

#include "battle/screen/StopBattle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "tests/ui/ShippedWindows.h"
#include "ui/framework/MenuTween.h"
#include "ui/template/TemplateComponents.h"
#include "ui/template/UiWiring.h"

#include <gtest/gtest.h>

namespace Vek::Module::Battle {
namespace {

TEST(StopDialogTest, TheShownContentPopsInBeforeTheDialogCountsAsOpen) {
    Engine::Scene scene;
    scene.MakeActive();
    auto clock = Engine::Time::UseVirtualClock();
    UI::UiWiring::RegisterTemplateComponents();
    UI::RegisterTemplateComponent<StopBattle>("Vek.Module.Battle.StopBattle");
    Engine::GameObject* window = Vek::Testing::InstantiateShippedWindow("BattleStop");
    ASSERT_NE(window, nullptr);
    auto* dialog = window->GetComponent<StopBattle>();
    auto* tween = window->GetComponent<UI::MenuTween>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(tween, nullptr) << "the dialog carries its open tween";
    dialog->type = static_cast<int>(StopBattleType::STOP);
    dialog->OnEventShow();
    dialog->PlayMenuTween();
    Engine::GameObject* content = window->FindChild("Stop");
    EXPECT_LT(content->LocalScale().x, 1.f) << "it starts small";
    EXPECT_FALSE(tween->IsOpenTweenFinish());
    for (int frame = 0; frame < 40; ++frame) {
        clock->Advance(1.0 / 60.0);
        scene.RunFrame();
    }
    EXPECT_EQ(content->LocalScale().x, 1.f);
    EXPECT_TRUE(tween->IsOpenTweenFinish());
    Engine::Object::DestroyImmediate(window);
}

} // namespace
} // namespace Vek::Module::Battle
