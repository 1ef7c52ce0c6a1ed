// The mould window's equipment picture: bound to a hero it moves to the hero's place of
// the position table and loads the hero's equipment model, whose effect part shows only
// for a legend hero (the picture greys otherwise); it flashes at a forge level change
// and at the unseal, and a hero without a place row leaves the picture where it was.

#include "engine/bundle/Asset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroVO.h"
#include "items/legendeqview/LegendEqCenterView.h"
#include "tests/items/legendeq/LegendEqTestKit.h"
#include "ui/template/WindowTemplateBuilder.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/controls/RenderQueue.h"
#include "widgets/icons/AssetLoad.h"

#include <gtest/gtest.h>

namespace Vek::Module::LegendEquip {
namespace {

using Engine::GameObject;

// A small equipment model with one plain part and the EffectContainer, whose visibility depends on
// the hero. It has no SetRenderQueue component, so the one the test finds later was added by the
// view.
constexpr const char* kPictureModel = R"({"prefab": "Model/LegendEquip/legend_equip_103",
  "root": {"name": "legend_equip_103", "children": [
    {"name": "Blade", "components": [{"type": "UISprite", "width": 40, "height": 200}]},
    {"name": "EffectContainer", "components": [{"type": "UISprite", "width": 80, "height": 200}]}]}})";

// The asset hook answers within the call itself, so a model stands in the scene as soon as
// setheroData returns and the tests need no loading frames.
class LegendEqCenterViewTest : public Testing::LegendEqFixture {
protected:
    void SetUp() override {
        LegendEqFixture::SetUp();
        // The common fixture has no position table; this one gets a single row, for hero 103, so
        // that hero 104 can stand for a hero without a place.
        manager.legendEqPosConfigSet = std::make_shared<PositionConfigSet>();
        LegendEqPosConfig place;
        place.id(Testing::kHero);
        place.posArray = {10, 20, 0};
        manager.legendEqPosConfigSet->Add(Testing::kHero, std::move(place));
        std::string error;
        // The JSON text is compiled into the form the loader expects from an asset. A failed
        // compile stops SetUp with the builder's message, before the hook is set.
        model = UI::CompileWindowTemplate(kPictureModel, "legend_equip_103.json", nullptr, &error);
        ASSERT_FALSE(model.empty()) << error;
        // The name is noted before the answer, so a request for an unknown model is recorded too.
        // Such a request is answered with null, as for legend_equip_104.
        Vek::Engine::UIAssetLoad::Hook() = [this](const std::string& name, bool, Core::LoadCallback done) {
            asked.push_back(name);
            done(name,
                 name == "legend_equip_103" ? std::make_shared<Engine::TextAsset>(name, model) : nullptr);
        };
        scene.MakeActive();
        GameObject* root = GameObject::Create("centerView");
        colour = root->AddComponent<Widgets::ColorEffect>();
        GameObject::Create("effect", root);
        GameObject::Create("lvUpEf", root)->SetActive(false);
        view = root->AddComponent<LegendEqCenterView>();
        // One frame runs after the view is added, so its start-up work is behind it when a test
        // binds a hero.
        scene.RunFrame();
    }
    // The hook is static and its lambda captures this fixture, so it is cleared before the fixture
    // goes.
    void TearDown() override {
        Vek::Engine::UIAssetLoad::Hook() = nullptr;
        LegendEqFixture::TearDown();
    }
    // The info owns its HeroVO and the HeroVO points back with a plain pointer, so a test that
    // goes on using the HeroVO has to keep the returned pointer.
    std::shared_ptr<Hero::HeroInfo> Hero(int id, bool legend) {
        auto hero = std::make_shared<Hero::HeroInfo>();
        hero->config.id(id);
        hero->heroVO = std::make_unique<Hero::HeroVO>(hero->config);
        hero->heroVO->heroInfo = hero.get();
        hero->isLegend(legend);
        return hero;
    }
    GameObject* Part(const char* path) const { return view->GetGameObject()->FindChild(path); }

    Engine::Scene scene;
    std::string model;
    std::vector<std::string> asked;
    Widgets::ColorEffect* colour = nullptr;
    LegendEqCenterView* view = nullptr;
};

TEST_F(LegendEqCenterViewTest, ALegendHerosModelStandsInItsPlaceWithItsEffects) {
    auto hero = Hero(Testing::kHero, true);
    view->setheroData(hero->heroVO.get(), {});
    EXPECT_EQ(asked, std::vector<std::string>{"legend_equip_103"});
    EXPECT_FLOAT_EQ(Part("effect")->LocalPosition().x, 10.f);
    EXPECT_FLOAT_EQ(Part("effect")->LocalPosition().y, 20.f);
    GameObject* shown = Part("effect/legend_equip_103");
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->FindChild("EffectContainer")->ActiveSelf());
    // The render queue sits on the model's root, so it is set for the loaded model and not in the
    // window's own template.
    auto* order = shown->GetComponent<Widgets::SetRenderQueue>();
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->renderQueue, LegendEqCenterView::kModelRenderQueue);
    EXPECT_EQ(colour->etype, Widgets::ColorEffectType::Normal);
}

TEST_F(LegendEqCenterViewTest, AnotherHeroGreysThePictureAndAMissingPlaceKeepsIt) {
    view->setheroData(Hero(Testing::kHero, true)->heroVO.get(), {});
    auto plain = Hero(Testing::kHero, false);
    view->setheroData(plain->heroVO.get(), {});
    // The children are counted after a frame has run, so a removal put off to the end of a frame
    // counts as well.
    scene.RunFrame();
    ASSERT_EQ(Part("effect")->Children().size(), 1u) << "the previous model went";
    EXPECT_FALSE(Part("effect/legend_equip_103/EffectContainer")->ActiveSelf());
    EXPECT_EQ(colour->etype, Widgets::ColorEffectType::Gray);
    auto stranger = Hero(104, false);
    view->setheroData(stranger->heroVO.get(), {});
    // The missing place row stops the move but not the load: x stays at the 10 of hero 103 while
    // the model of hero 104 is still asked for.
    EXPECT_FLOAT_EQ(Part("effect")->LocalPosition().x, 10.f) << "no place row for hero 104";
    EXPECT_EQ(asked.back(), "legend_equip_104");
}

// The flash has two sources: legendEqChange, where 0 is a step and 1 a forge level, and
// legendEqRefineChange, which is also raised by changes that are no unseal. Binding a hero does
// not flash by itself.
TEST_F(LegendEqCenterViewTest, TheLevelUpEffectFlashesAtAForgeLevelAndAtTheUnseal) {
    auto hero = Hero(Testing::kHero, true);
    view->setheroData(hero->heroVO.get(), {});
    EXPECT_FALSE(Part("lvUpEf")->ActiveSelf());
    hero->heroVO->legendEqChange.Dispatch(0);
    EXPECT_FALSE(Part("lvUpEf")->ActiveSelf()) << "a step change is the column's";
    hero->heroVO->legendEqChange.Dispatch(1);
    EXPECT_TRUE(Part("lvUpEf")->ActiveSelf());
    // The effect is switched off between the checks; otherwise it would still be showing from the
    // last flash and the next check would prove nothing.
    view->stopParticleSystem();
    // The unseal is recognised by its state, refine step 1 with no quench yet. The same signal at
    // quench 1 further down leaves the effect off, although the refine step has not changed.
    hero->heroVO->legendRefineStep = 1;
    hero->heroVO->legendQuench = 0;
    hero->heroVO->legendEqRefineChange.Dispatch();
    EXPECT_TRUE(Part("lvUpEf")->ActiveSelf()) << "the unseal";
    view->stopParticleSystem();
    hero->heroVO->legendQuench = 1;
    hero->heroVO->legendEqRefineChange.Dispatch();
    EXPECT_FALSE(Part("lvUpEf")->ActiveSelf());
}

} // namespace
} // namespace Vek::Module::LegendEquip
