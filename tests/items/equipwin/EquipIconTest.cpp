// An equipment slot follows the marks of the slot state it shows: a state's change redraws
// the slot, a state it moved on from no longer does, and a destroyed slot is not reached.
// The slot and the attribute page each keep one listener, on the state they show only.
// An empty slot's mark breathes while a piece waits for it.
// Its equip animation plays the effect, fades the piece in and hides the effect at its end.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "items/equipment/IEquipState.h"
#include "items/equipwin/EquipIcon.h"
#include "items/equipwin/EquipProp.h"
#include "widgets/icons/ItemIcon.h"

#include <gtest/gtest.h>

namespace Vek::Module::Inventory {
namespace {

class MarkedState final : public IEquipState {
public:
    void Update(const std::shared_ptr<Inventory::Item>&) override { OnChange.Dispatch(); }
    const JewelState* Item(int) const override { return nullptr; }
    bool equipable() const override { return better; }
    bool mountable() const override { return false; }
    bool upgradable() const override { return false; }
    bool isEmpty() const override { return true; }
    bool better = false;
};

TEST(EquipIconTest, TheSlotRedrawsWhenItsStateChangesAndOnlyForItsOwnState) {
    Engine::Scene scene;
    scene.MakeActive();
    Engine::GameObject* root = Engine::GameObject::Create("Slot0");
    Engine::GameObject::Create("Eqable", root)->AddComponent<Engine::UISprite>();
    Engine::GameObject::Create("Label", root)->AddComponent<Engine::UILabel>();
    auto* icon = root->AddComponent<EquipIcon>();
    const auto marked = [root] { return root->FindChild("Eqable")->ActiveSelf(); };

    MarkedState first, second;
    icon->State(&first);
    EXPECT_FALSE(marked());
    first.better = true;
    first.Update(nullptr);
    EXPECT_TRUE(marked()) << "a better piece in the pack marks the empty slot at once";

    icon->State(&second);
    EXPECT_FALSE(marked());
    first.Update(nullptr);
    EXPECT_FALSE(marked()) << "the state the slot moved on from no longer redraws it";

    Engine::Object::DestroyImmediate(root);
    second.better = true;
    second.Update(nullptr);
    SUCCEED() << "a destroyed slot is not reached";
}

// The empty slot's mark breathes only while a better piece waits for the slot.
TEST(EquipIconTest, TheEmptySlotsMarkBreathesWhileAPieceWaits) {
    Engine::Scene scene;
    scene.MakeActive();
    Engine::GameObject* root = Engine::GameObject::Create("Slot0");
    Engine::GameObject* mark = Engine::GameObject::Create("Eqable", root);
    mark->AddComponent<Engine::UISprite>();
    auto* breath = mark->AddComponent<Engine::TweenAlpha>();
    breath->style = Engine::UITweener::Style::PingPong;
    Engine::GameObject::Create("Label", root)->AddComponent<Engine::UILabel>();
    auto* icon = root->AddComponent<EquipIcon>();
    MarkedState state;
    for (const bool waits : {true, false, true}) {
        state.better = waits;
        icon->State(&state);
        state.Update(nullptr);
        EXPECT_EQ(breath->Enabled(), waits);
    }
}

// The states live for the whole session: a slot or a page that moved on, or went, leaves
// no listener behind, however often the player switches heroes.
TEST(EquipIconTest, ASlotAndAPageListenOnlyToTheStateTheyShow) {
    Engine::Scene scene;
    scene.MakeActive();
    Engine::GameObject* slot = Engine::GameObject::Create("Slot0");
    auto* icon = slot->AddComponent<EquipIcon>();
    auto* page = Engine::GameObject::Create("Page0")->AddComponent<EquipProp>();
    MarkedState first, second;
    for (int round = 0; round < 3; ++round)
        for (const IEquipState* state : {&first, &second, &first}) {
            icon->State(state);
            page->State(state);
        }
    EXPECT_EQ(first.OnChange.ListenerCount(), 2u) << "one for the slot, one for the page";
    EXPECT_EQ(second.OnChange.ListenerCount(), 0u);
    Engine::Object::DestroyImmediate(slot);
    Engine::Object::DestroyImmediate(page->GetGameObject());
    EXPECT_EQ(first.OnChange.ListenerCount(), 0u);
}

TEST(EquipIconTest, TheEquipAnimationFadesThePieceInAndHidesItsEffectAtTheEnd) {
    const auto clock = Engine::Time::UseVirtualClock();
    Engine::Scene scene;
    scene.MakeActive();
    Engine::GameObject* root = Engine::GameObject::Create("Slot0");
    Engine::GameObject* picture = Engine::GameObject::Create("Icon", root);
    auto* shown = picture->AddComponent<Engine::UISprite>();
    picture->AddComponent<CommonUI::ItemIcon>();
    Engine::GameObject* effect = Engine::GameObject::Create("Tween", root);
    effect->AddComponent<Engine::UISprite>();
    auto* grow = effect->AddComponent<Engine::TweenScale>();
    grow->duration = 0.5f;
    auto* icon = root->AddComponent<EquipIcon>();
    scene.RunFrame();
    EXPECT_FALSE(effect->ActiveSelf());

    icon->PlayEquip();
    EXPECT_TRUE(effect->ActiveSelf());
    EXPECT_FLOAT_EQ(shown->alpha(), 0.f) << "the piece starts transparent";
    for (int frame = 0; frame < 60; ++frame) {
        clock->Advance(1.0 / 60.0);
        scene.RunFrame();
    }
    EXPECT_FLOAT_EQ(shown->alpha(), 1.f);
    EXPECT_FALSE(effect->ActiveSelf()) << "the effect hides itself when its tween ends";
}

} // namespace
} // namespace Vek::Module::Inventory
