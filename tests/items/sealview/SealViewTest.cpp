// The seal window as its template builds it: on a notched screen its button bar stands
// 60 units left of where a plain screen has it. A slot row names an open slot in colour 4
// in normal colours and a slot not open yet in colour 8, greyed out. The seal pack's
// seals show their tips on a long press. The window's seal model floats 20 units up and back.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "items/seals/SealItem.h"
#include "items/sealview/SealAvatar.h"
#include "items/sealview/SealPropTitleItem.h"
#include "items/sealview/SealView.h"
#include "items/sealview/SealViews.h"
#include "platform/HeadlessScreen.h"
#include "platform/ScreenManager.h"
#include "tests/ui/ShippedWindows.h"
#include "ui/template/SharedTemplateComponent.h"
#include "ui/template/WindowTemplateBuilder.h"
#include "ui/text/ColorPalette.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/icons/ItemIcon.h"

#include <gtest/gtest.h>

namespace Vek::Module::Seal {
namespace {

// The bar's x in a seal window built on a screen with or without a notch.
float BarX(bool notched) {
    // The window's bar position depends on the notch this screen reports, so the screen has to
    // stand before the window is built and activated.
    Engine::GameObject* screen = Engine::GameObject::Create("Screen");
    screen->AddComponent<Core::ScreenManager>(std::make_shared<Core::HeadlessScreen>(notched));
    std::string error;
    Engine::GameObject* built =
        UI::BuildWindowTemplateFromJson(Vek::Testing::ShippedWindowSource("SealView"), &error);
    // A fatal ASSERT returns without a value and does not compile in a function returning float,
    // so the failure is only recorded here and the null case is handled below.
    EXPECT_NE(built, nullptr) << error;
    float x = 0.f;
    if (built) {
        Engine::GameObject* window = Engine::Object::Instantiate(*built, nullptr);
        window->SetActive(true);
        EXPECT_NE(window->GetComponent<SealView>(), nullptr);
        // A window without a bar leaves x at 0 on both screens, and the caller then fails because
        // the two values do not differ by 60.
        if (Engine::GameObject* bar = window->FindChild("Bar")) x = bar->LocalPosition().x;
        Engine::Object::DestroyImmediate(window);
        Engine::Object::DestroyImmediate(built);
    }
    // Runs after a failed build too. BarX is called twice in one scene, and the second call must
    // not meet the first call's screen.
    Engine::Object::DestroyImmediate(screen);
    return x;
}

TEST(SealViewTest, OnANotchedScreenTheButtonBarStandsSixtyUnitsLeft) {
    // The seal components the template names must be registered before the template is built, or
    // the window would come out without its SealView.
    RegisterSealTemplateComponents();
    Engine::Scene scene;
    scene.MakeActive();
    const float plain = BarX(false);
    // Just the difference between the two screens is fixed, so the shipped window can move its bar
    // without breaking this test.
    EXPECT_FLOAT_EQ(BarX(true), plain - 60.f);
}

TEST(SealViewTest, ASlotRowNamesAnOpenSlotInColourFourAndGreysOneNotOpenYet) {
    Engine::Scene scene;
    scene.MakeActive();
    // The slots below keep a plain pointer to this table, so it is declared outside the loop and
    // outlives them.
    SealPropSet table;
    SealPropConfig row;
    row.id(3);
    row.level(1);
    row.name("Vigour");
    row.assetsName("T_Seal_Prop3");
    table.Add(3001, std::move(row));
    Engine::GameObject* root = Engine::GameObject::Create("Prop0");
    // Icon, Name and Level are in place before the item component is added, so they are there
    // whenever it looks them up by name.
    Engine::GameObject::Create("Icon", root)->AddComponent<Engine::UISprite>();
    auto* name = Engine::GameObject::Create("Name", root)->AddComponent<Engine::UILabel>();
    Engine::GameObject* level = Engine::GameObject::Create("Level", root);
    level->AddComponent<Engine::UILabel>();
    auto* item = root->AddComponent<SealPropTitleItem>();
    const auto starts = [](const std::string& text, int colour) {
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a leading colour tag such as the palette's code for colour 4 in square brackets.
        return text.rfind("[" + std::string(Utils::ColorPalette::QualityText(colour)) + "]", 0) == 0;
    };
    // The same row shows the open slot first and the closed one second, so the second pass also
    // proves that the name, the level and the normal colours of the first are taken back.
    for (const bool open : {true, false}) {
        auto slot = std::make_shared<SealPropVO>();
        slot->id = 3;
        slot->sealPropConfig = &table;
        slot->level(1);
        slot->isOpen(open);
        item->SetData(slot, nullptr);
        EXPECT_TRUE(starts(name->text(), open ? 4 : 8)) << name->text();
        // A closed slot still has text in its label, coloured 8, but that text does not contain
        // the slot's name.
        EXPECT_EQ(name->text().find("Vigour") != std::string::npos, open) << name->text();
        EXPECT_EQ(level->ActiveSelf(), open);
        const auto* look = root->FindChild("Icon")->GetComponent<Widgets::ColorEffect>();
        ASSERT_NE(look, nullptr);
        EXPECT_EQ(look->etype, open ? Widgets::ColorEffectType::Normal : Widgets::ColorEffectType::Gray);
        if (!open) {
            EXPECT_FALSE(look->isRecusive);
            EXPECT_FLOAT_EQ(look->saturation, 0.5f);
            EXPECT_FLOAT_EQ(look->contrast, 0.17857149f);
        }
    }
    Engine::Object::DestroyImmediate(root);
}

TEST(SealViewTest, TheSealPacksSealsShowTheirTipsOnALongPress) {
    RegisterSealTemplateComponents();
    // The client's item windows register the item icon.
    UI::RegisterSharedTemplateComponent<CommonUI::ItemIcon>("Vek.Module.CommonUI.ItemIcon");
    Engine::Scene scene;
    scene.MakeActive();
    std::string error;
    Engine::GameObject* built =
        UI::BuildWindowTemplateFromJson(Vek::Testing::ShippedWindowSource("SealPack"), &error);
    ASSERT_NE(built, nullptr) << error;
    Engine::GameObject* window = Engine::Object::Instantiate(*built, nullptr);
    window->SetActive(true);
    const auto icons = window->FindChild("Grid")->GetComponentsInChildren<CommonUI::ItemIcon>(true);
    // An empty grid would let the loop below pass without checking a single icon.
    EXPECT_FALSE(icons.empty());
    for (const CommonUI::ItemIcon* icon : icons) EXPECT_TRUE(icon->ToolTipsEnable());
    Engine::Object::DestroyImmediate(window);
    Engine::Object::DestroyImmediate(built);
}

TEST(SealViewTest, TheWindowsSealModelFloatsUpAndBack) {
    RegisterSealTemplateComponents();
    Engine::Scene scene;
    scene.MakeActive();
    std::string error;
    Engine::GameObject* built =
        UI::BuildWindowTemplateFromJson(Vek::Testing::ShippedWindowSource("SealView"), &error);
    ASSERT_NE(built, nullptr) << error;
    Engine::GameObject* window = Engine::Object::Instantiate(*built, nullptr);
    window->SetActive(true);
    // The content shows once the chosen hero wears a seal.
    window->FindChild("Content")->SetActive(true);
    // The avatar lies under Content, so Content is activated before this frame runs; the tween is
    // looked up only afterwards, when the avatar has had a frame to set it up.
    scene.RunFrame();
    Engine::GameObject* avatar = window->FindChild("Content/Avatar");
    ASSERT_NE(avatar, nullptr);
    ASSERT_NE(avatar->GetComponent<SealAvatar>(), nullptr);
    const auto* drift = avatar->GetComponent<Engine::TweenPosition>();
    ASSERT_NE(drift, nullptr);
    EXPECT_EQ(drift->style, Engine::UITweener::Style::PingPong);
    // The rise is measured from the tween's own start, because the avatar's resting height comes
    // from the template.
    EXPECT_FLOAT_EQ(drift->to.y - drift->from.y, SealAvatar::kFloatRise);
    EXPECT_FLOAT_EQ(drift->duration, SealAvatar::kFloatSeconds);
    Engine::Object::DestroyImmediate(window);
    Engine::Object::DestroyImmediate(built);
}

} // namespace
} // namespace Vek::Module::Seal
