/*
 * Checks how a ColorEffect changes what its widgets are drawn with, and how it gives that back.
 * Sprites are moved to atlases derived from their own, and textures get an effect material or,
 * when masked, a new colour in the material they have. Derived atlases sit in the static maps
 * grayAtlas and atlCount, keyed by atlas name and shared between effects, so the fixture checks
 * after each test that both are empty. A recording label component and a hand-fired hook stand in
 * for the partners the effect talks to in tree mode.
 */
#include "ListTestScene.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/controls/MaskedHSLTexture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::Widgets {
namespace {

using Engine::GameObject;

// Writes down the calls an effect makes on a label, in order, as strings. A test can then compare
// the whole sequence at once, which also catches an extra or a missing call.
class LabelCompanion : public Engine::CloneableComponent<LabelCompanion>, public IColorEffectLabel {
public:
    void ApplyColorEffect(ColorEffectType type, float, Color32 colour) override {
        // The enum goes in as its number and the colour as its red byte alone, so "effect 1 0" is
        // type 1 with red 0.
        calls.push_back("effect " + std::to_string(static_cast<int>(type)) + " " + std::to_string(colour.r));
    }
    void ApplyHSL(float brightness, float, float) override {
        // std::to_string prints a float with six decimals, hence "hsl 2.000000" in the expected
        // lists. The other two amounts are not recorded.
        calls.push_back("hsl " + std::to_string(brightness));
    }
    std::vector<std::string> calls;
};

// Gives the effect a hook to subscribe to. A test fires it by calling `changed()`, as if widgets
// had been added below the effect.
class GreyAssist : public Engine::CloneableComponent<GreyAssist>, public IGrayAssist {
public:
    UI::Hook& OnComposeChanged() override { return changed; }
    UI::Hook changed;
};

// Holds the base atlas "A" that the sprites start from. Expected names of derived atlases begin
// with that name, followed by % and the mode with its amounts.
class ColorEffectTest : public Testing::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        atlas = std::make_shared<Engine::UIAtlas>();
        atlas->name = "A";
    }
    void TearDown() override {
        SceneTest::TearDown(); // destroying the effects releases what they used
        // The maps can be checked only after the scene is gone, because live effects still hold
        // entries in them.
        EXPECT_TRUE(ColorEffect::grayAtlas().empty());
        EXPECT_TRUE(ColorEffect::atlCount().empty());
        // Both maps are static and outlive the test. Clearing them after the checks keeps entries
        // left by one failing test from failing the next ones too.
        ColorEffect::grayAtlas().clear();
        ColorEffect::atlCount().clear();
    }
    // An effect on a sprite of atlas A.
    ColorEffect* MakeSprite(Engine::UISprite** sprite) {
        GameObject* object = GameObject::Create("Icon", root);
        *sprite = object->AddComponent<Engine::UISprite>();
        (*sprite)->atlas = atlas;
        return object->AddComponent<ColorEffect>();
    }

    Engine::AtlasPtr atlas;
};

TEST_F(ColorEffectTest, GreySpriteMovesToADerivedAtlasAndBack) {
    Engine::UISprite* sprite = nullptr;
    ColorEffect* effect = MakeSprite(&sprite);
    effect->ToGray(false, 0.f, 0.f);
    EXPECT_EQ(sprite->atlas->name, "A%gray_0_0_0"); // a fresh effect's colour byte is 0
    const auto& derived = ColorEffect::grayAtlas().at("A%gray_0_0_0");
    EXPECT_EQ(derived.material->shader, "Unlit/Transparent Grayscale");
    // The material has to be the very object kept in the map, not an equal copy, since the
    // comparison is between pointers.
    EXPECT_EQ(WidgetMaterials::Of(sprite), derived.material) << "what the renderer draws the sprite with";

    effect->ToNormal(false);
    EXPECT_EQ(sprite->atlas, atlas);
    // A sprite back on its base atlas has no effect material at all, unlike a plain texture, which
    // gets a normal one.
    EXPECT_EQ(WidgetMaterials::Of(sprite), nullptr);
    effect->ToNormal(false); // on a base atlas: nothing changes
    EXPECT_EQ(sprite->atlas, atlas);
    effect->ToGray(false, 0.f, 0.f);
    // The same call now yields 255 where the fresh effect gave 0, because going back to normal has
    // set the effect's colour byte to 255.
    EXPECT_EQ(sprite->atlas->name, "A%gray_255_0_0");
    effect->ToAddtive(false, {10, 20, 30, 40});
    // The name is built on "A" and not on "A%gray_255_0_0": switching straight from one mode to
    // another starts again from the base atlas, so suffixes don't pile up.
    EXPECT_EQ(sprite->atlas->name, "A%addtive_10_20_30_40");
    effect->ToHSL(false, 0.8f, 0.3f, 1.f);
    EXPECT_EQ(sprite->atlas->name, "A%hsl_0.8_0.3_1");
    // After several changes of mode the base atlas is still counted once for this one sprite.
    EXPECT_EQ(ColorEffect::atlCount().at("A"), 1);
}

// The amounts are part of the key. Sprites one and three use 0.5 and 0.17857149 and meet on one
// atlas with a count of 2, while 0.9 and 0.3 give the second sprite its own.
TEST_F(ColorEffectTest, DifferentAmountsNeverShareALook) {
    Engine::UISprite* first = nullptr;
    Engine::UISprite* second = nullptr;
    Engine::UISprite* third = nullptr;
    MakeSprite(&first)->ToGray(false, 0.5f, 0.17857149f);
    MakeSprite(&second)->ToGray(false, 0.9f, 0.3f);
    MakeSprite(&third)->ToGray(false, 0.5f, 0.17857149f);
    EXPECT_NE(first->atlas, second->atlas);
    EXPECT_EQ(first->atlas, third->atlas);
    // The first amount of ToGray ends up as the shader's saturation, so a material shared by
    // mistake would show 0.5 here.
    EXPECT_FLOAT_EQ(ColorEffect::grayAtlas().at(second->atlas->name).material->floats.at("_SaturationAmount"),
                    0.9f);
    EXPECT_EQ(ColorEffect::atlCount().at(first->atlas->name), 2);
}

TEST_F(ColorEffectTest, SharedDerivedAtlasLivesUntilItsLastEffectIsDestroyed) {
    Engine::UISprite* first = nullptr;
    Engine::UISprite* second = nullptr;
    ColorEffect* a = MakeSprite(&first);
    ColorEffect* b = MakeSprite(&second);
    a->ToGray(true, 0.f, 0.f);
    b->ToGray(true, 0.f, 0.f);
    // The name is copied because the sprite it is read from is destroyed further down.
    const std::string key = first->atlas->name;
    // A weak pointer watches the material without owning it. A shared pointer here would keep it
    // alive and the last check could never pass.
    std::weak_ptr<EffectMaterial> material = ColorEffect::grayAtlas().at(key).material;

    Engine::Object::Destroy(a->GetGameObject());
    // The frame lets the destruction take place. One user is left then, so the entry has to stay.
    Frames(1);
    EXPECT_EQ(ColorEffect::grayAtlas().count(key), 1u);
    EXPECT_EQ(ColorEffect::atlCount().at(key), 1);
    Engine::Object::Destroy(b->GetGameObject());
    Frames(1);
    EXPECT_EQ(ColorEffect::grayAtlas().count(key), 0u);
    EXPECT_EQ(ColorEffect::grayAtlas().count("A"), 0u);
    EXPECT_TRUE(material.expired());
}

// A texture has no atlas to swap, so its material is replaced directly. Going from grey to HSL has
// to drop the grey material at once, without waiting for the effect's end.
TEST_F(ColorEffectTest, TextureMaterialsAreReplacedAndFreed) {
    GameObject* object = GameObject::Create("Picture", root);
    auto* texture = object->AddComponent<Engine::UITexture>();
    auto* effect = object->AddComponent<ColorEffect>();
    effect->ToGray(false, 0.5f, 0.17857149f);
    std::weak_ptr<EffectMaterial> grey = WidgetMaterials::Of(texture);
    // Stops the test if there is no grey material, since the next line dereferences the locked
    // pointer.
    ASSERT_FALSE(grey.expired());
    EXPECT_EQ(grey.lock()->shader, "Unlit/Transparent Grayscale");
    effect->ToHSL(false, 0.8f, 0.3f, 1.f);
    EXPECT_TRUE(grey.expired());
    EXPECT_EQ(WidgetMaterials::Of(texture)->shader, "Unlit/Transparent AdjustHSL");
    EXPECT_FLOAT_EQ(WidgetMaterials::Of(texture)->floats.at("_BrightnessAmount"), 0.8f);
    effect->ToNormal(false);
    EXPECT_EQ(WidgetMaterials::Of(texture)->shader, "Unlit/Transparent Colored");
}

TEST_F(ColorEffectTest, MaskedTextureIsTintedThroughItsColour) {
    GameObject* object = GameObject::Create("Masked", root);
    auto* texture = object->AddComponent<Engine::UITexture>();
    // The masked component brings its own material, which is in place before any mode is set.
    auto* masked = object->AddComponent<MaskedHSLTexture>();
    auto* effect = object->AddComponent<ColorEffect>();
    const EffectMaterialPtr own = WidgetMaterials::Of(texture);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->shader, "Unlit/Transparent Masked Additive");

    effect->ToAddtive(false, {255, 0, 0, 255});
    // Additive mode keeps the masked material and only writes its _ColorAdd, with bytes scaled to
    // 0..1: red 255 becomes 1. Replacing the material would lose the mask's shader.
    EXPECT_EQ(WidgetMaterials::Of(texture), own);
    EXPECT_FLOAT_EQ(own->colors.at("_ColorAdd").r, 1.f);
    effect->ToNormal(false);
    EXPECT_EQ(own->colors.at("_ColorAdd"), Engine::Color::Clear());
    EXPECT_EQ(masked->hslAdjust, Engine::Color::Clear());
    effect->ToGray(false, 0.f, 0.f);
    // Grey, unlike additive, does swap the masked texture's material for the plain greyscale one.
    EXPECT_EQ(WidgetMaterials::Of(texture)->shader, "Unlit/Transparent Grayscale");
}

TEST_F(ColorEffectTest, TreeModeReachesInactiveWidgetsAndLabels) {
    GameObject* button = GameObject::Create("Button", root);
    auto* effect = button->AddComponent<ColorEffect>();
    GameObject* hidden = GameObject::Create("Hidden", button);
    auto* sprite = hidden->AddComponent<Engine::UISprite>();
    sprite->atlas = atlas;
    // Switched off before any mode is set, so the effect has to include inactive children when it
    // walks the tree.
    hidden->SetActive(false);
    GameObject* caption = GameObject::Create("Caption", button);
    caption->AddComponent<Engine::UILabel>();
    auto* companion = caption->AddComponent<LabelCompanion>();

    effect->ToGray(true, 0.f, 0.f);
    EXPECT_EQ(sprite->atlas->name, "A%gray_0_0_0");
    effect->ToHSL(true, 2.f, 0.f, 0.f);
    // The temporary calls change the look but not the stored mode: etype stays HSLAdjust, and that
    // is what TemporaryRecover applies again. The label sees it as "effect 0 255" followed by a
    // second "hsl 2.000000".
    effect->TemporaryToNormal();
    EXPECT_EQ(sprite->atlas, atlas);
    EXPECT_EQ(effect->etype, ColorEffectType::HSLAdjust);
    effect->TemporaryRecover();
    EXPECT_EQ(sprite->atlas->name, "A%hsl_2_0_0");
    EXPECT_EQ(companion->calls,
              (std::vector<std::string>{"effect 1 0", "hsl 2.000000", "effect 0 255", "hsl 2.000000"}));

    effect->ToGray(false, 0.f, 0.f); // own widget only: the button has none
    EXPECT_EQ(sprite->atlas->name, "A%hsl_2_0_0");
}

// A caption or sprite added after the mode was set knows nothing of it until the hook fires. The
// hook must then apply the mode set last, with its amounts.
TEST_F(ColorEffectTest, ChangedCompositionGetsTheModeAgainInEveryMode) {
    GameObject* panel = GameObject::Create("Panel", root);
    auto* effect = panel->AddComponent<ColorEffect>();
    auto* assist = GameObject::Create("Assist", panel)->AddComponent<GreyAssist>();
    effect->ToGray(true, 0.f, 0.f);
    GameObject* caption = GameObject::Create("Caption", panel);
    caption->AddComponent<Engine::UILabel>();
    auto* companion = caption->AddComponent<LabelCompanion>();
    effect->ToGray(true, 0.f, 0.f); // subscribing again replaces the first subscription
    // The second ToGray has already reached the caption. Clearing the list leaves just what the
    // hook causes: one call, or two if the old subscription were still there.
    companion->calls.clear();
    assist->changed();
    EXPECT_EQ(companion->calls.size(), 1u);

    struct Case {
        std::function<void()> mode;
        std::string atlasName; // of a sprite added after the mode was set
    };
    const std::vector<Case> cases{
        {[&] { effect->ToGray(true, 0.f, 0.f); }, "A%gray_0_0_0"},
        {[&] {
             effect->ToAddtive(true, {1, 2, 3, 4});
         },
         "A%addtive_1_2_3_4"},
        {[&] { effect->ToHSL(true, 1.f, 2.f, 3.f); }, "A%hsl_1_2_3"},
        {[&] { effect->ToNormal(true); }, "A"},
    };
    // The mode is set first and the sprite added after it, so only the hook can give the sprite
    // its look.
    for (const Case& c : cases) {
        c.mode();
        GameObject* added = GameObject::Create("Added", panel);
        auto* sprite = added->AddComponent<Engine::UISprite>();
        sprite->atlas = atlas;
        assist->changed();
        EXPECT_EQ(sprite->atlas->name, c.atlasName);
        // Removed at once, so that the next round's mode call does not find this sprite still
        // below the panel.
        Engine::Object::DestroyImmediate(added);
    }
}

} // namespace
} // namespace Vek::Module::Widgets
