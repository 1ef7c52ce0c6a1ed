// The seal window as its template builds it: on a notched screen its button bar stands
// 60 units left of where a plain screen has it.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "items/sealview/SealView.h"
#include "items/sealview/SealViews.h"
#include "platform/HeadlessScreen.h"
#include "platform/ScreenManager.h"
#include "tests/ui/ShippedWindows.h"
#include "ui/template/WindowTemplateBuilder.h"

#include <gtest/gtest.h>

namespace Vek::Module::Seal {
namespace {

// The bar's x in a seal window built on a screen with or without a notch.
float BarX(bool notched) {
    Engine::GameObject* screen = Engine::GameObject::Create("Screen");
    screen->AddComponent<Core::ScreenManager>(std::make_shared<Core::HeadlessScreen>(notched));
    std::string error;
    Engine::GameObject* built =
        UI::BuildWindowTemplateFromJson(Vek::Testing::ShippedWindowSource("SealView"), &error);
    EXPECT_NE(built, nullptr) << error;
    float x = 0.f;
    if (built) {
        Engine::GameObject* window = Engine::Object::Instantiate(*built, nullptr);
        window->SetActive(true);
        EXPECT_NE(window->GetComponent<SealView>(), nullptr);
        if (Engine::GameObject* bar = window->FindChild("Bar")) x = bar->LocalPosition().x;
        Engine::Object::DestroyImmediate(window);
        Engine::Object::DestroyImmediate(built);
    }
    Engine::Object::DestroyImmediate(screen);
    return x;
}

TEST(SealViewTest, OnANotchedScreenTheButtonBarStandsSixtyUnitsLeft) {
    RegisterSealTemplateComponents();
    Engine::Scene scene;
    scene.MakeActive();
    const float plain = BarX(false);
    EXPECT_FLOAT_EQ(BarX(true), plain - 60.f);
}

} // namespace
} // namespace Vek::Module::Seal
