// The system line's point mark is a template component: a window template naming it
// gets one, and a copy of the template points at its own icon and label.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "social/chat/ChatRegistration.h"
#include "social/chat/RefreshChatSysemItemPoint.h"
#include "ui/template/TemplateComponents.h"

#include <gtest/gtest.h>

namespace Vek::Module::Chat {
namespace {

using Engine::GameObject;

TEST(RefreshChatSysemItemPointTest, TemplatesMakeTheMarkAndACopyKeepsItsOwnIconAndLabel) {
    Engine::Scene scene;
    scene.MakeActive();
    RegisterChatTemplateComponents();
    const UI::TemplateComponentFactory* make =
        UI::FindTemplateComponent("Vek.Module.Chat.RefreshChatSysemItemPoint");
    ASSERT_NE(make, nullptr);

    GameObject* mark = GameObject::Create("Point");
    auto* point = dynamic_cast<RefreshChatSysemItemPoint*>((*make)(*mark));
    ASSERT_NE(point, nullptr);
    point->icon = GameObject::Create("icon", mark)->AddComponent<Engine::UISprite>();
    point->label = GameObject::Create("label", mark)->AddComponent<Engine::UILabel>();
    point->label->text("3");
    point->RefreshPoint();
    EXPECT_EQ(point->label->text(), "3") << "refreshing leaves the template's look";

    GameObject* copy = Engine::Object::Instantiate(*mark);
    auto* copied = copy->GetComponent<RefreshChatSysemItemPoint>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->icon.Get(), copy->GetComponentAt<Engine::UISprite>("icon"));
    EXPECT_EQ(copied->label.Get(), copy->GetComponentAt<Engine::UILabel>("label"));
}

} // namespace
} // namespace Vek::Module::Chat
