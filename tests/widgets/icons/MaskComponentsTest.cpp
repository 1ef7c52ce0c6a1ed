/*
 * Exercises the components that fade, hollow out, clip and tint pictures, by building small object
 * trees and reading back the materials they produce. The tests fill in fields, wake the object or
 * run a frame, and then compare shader names, material properties and colours. Picture loads go
 * through a replaceable static hook, so a test decides whether a load stays pending or finishes at
 * once. The table of masked edges is static too, so the fixture resets both after each test.
 */
#include "widgets/icons/MaskComponents.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Material.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/TextureAsset.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "tests/ui/ShippedWindows.h"
#include "widgets/icons/AssetLoad.h"
#include "widgets/icons/ItemIconTemplates.h"
#include "widgets/icons/UIImage.h"

#include <gtest/gtest.h>

#include <memory>

namespace Vek::Module::CommonUI {
namespace {

using Engine::GameObject;

class MaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        // This hook records the request and never calls the callback, so a load begun under it
        // stays unfinished. A test that needs the picture to arrive installs its own hook.
        Vek::Engine::UIAssetLoad::Hook() = [this](const std::string& name, bool, Core::LoadCallback cb) {
            pending = {name, cb};
        };
    }
    void TearDown() override {
        // The hook is static and captures this fixture, so it has to go before the fixture does.
        // Left in place, a later load would call into a destroyed object.
        Vek::Engine::UIAssetLoad::Hook() = nullptr;
        // Entries left in the static table would give later tests masked edges they did not ask
        // for.
        TextureMask::MaskDic.clear();
    }
    std::unique_ptr<Engine::Scene> scene;
    std::pair<std::string, Core::LoadCallback> pending;
};

TEST_F(MaskTest, EdgeFlagsBecomeMaskColour) {
    auto* mask = GameObject::Create("mask")->AddComponent<HollowTextureMask>();
    // Flags and colour channels do not share one order: the first and third flags light red and
    // green here, while a lone second flag lights alpha in a later test.
    mask->SetMaskEnable(true, false, true, false);
    EXPECT_EQ(mask->Trigger(), (Engine::Color{1.f, 1.f, 0.f, 0.f})) << "left and top on";
    // A list with fewer than four entries is refused whole, not padded with zeros, so the colour
    // of the previous call stays.
    mask->SetMaskEnable(std::vector<int>{0, 1, 0});
    EXPECT_EQ(mask->Trigger(), (Engine::Color{1.f, 1.f, 0.f, 0.f})) << "a short list changes nothing";
    // Entries are read as flags: 5 comes out as 1. The second and fourth entries fill blue and
    // alpha.
    mask->SetMaskEnable(std::vector<int>{0, 5, 0, 1});
    EXPECT_EQ(mask->Trigger(), (Engine::Color{0.f, 0.f, 1.f, 1.f}));
}

TEST_F(MaskTest, TextureMaskFollowsThePicture) {
    TextureMask::MaskDic["card_a"] = {1, 0, 0, 1};
    auto* object = GameObject::Create("card");
    auto* hollow = object->AddComponent<HollowTextureMask>();
    hollow->texture = GameObject::Create("image", object)->AddComponent<UIImage>();
    auto* follower = object->AddComponent<TextureMask>();
    follower->hollowTextureMask = hollow;
    scene->RunFrame();
    EXPECT_EQ(hollow->Trigger(), (Engine::Color{0.f, 0.f, 0.f, 0.f})) << "no picture: all edges off";

    // The table has edges for card_a, yet setting the name alone must not change the mask. The
    // fixture's hook keeps this load pending, so the new picture is not on show yet.
    hollow->texture->AssetName("card_a");
    EXPECT_EQ(hollow->Trigger(), (Engine::Color{0.f, 0.f, 0.f, 0.f})) << "the load has only started";
    EXPECT_EQ(TextureMask::GetTextureMask("card_a"), (std::vector<int>{1, 0, 0, 1}));
    // An unknown name yields four zeros and not an empty list. SetMaskEnable ignores a short list,
    // so passing it an empty one would leave the previous picture's edges on.
    EXPECT_EQ(TextureMask::GetTextureMask("unknown"), (std::vector<int>(4, 0)));
}

// The hero card pictures of the shipped windows carry the hollow mask and its follower:
// a card's picture fades the edges the card table names for it.
TEST_F(MaskTest, ShippedCardPicturesFadeTheEdgesTheCardTableNames) {
    RegisterItemIconTemplates();
    // The first entry stands for the top edge: with {0, 1, 1, 1} only green, the top channel,
    // stays 0 in the colour expected below.
    TextureMask::MaskDic["Hero_FullBody_hero_201"] = {0, 1, 1, 1};
    // Unlike the fixture's hook, this one finishes the load inside the call, so the mask can be
    // checked right after AssetName without another frame.
    Vek::Engine::UIAssetLoad::Hook() = [](const std::string& name, bool, Core::LoadCallback done) {
        done(name, std::make_shared<Engine::TextureAsset>(name, std::make_shared<Engine::Texture2D>(14, 20)));
    };
    const struct {
        const char *window, *picture;
    } cards[] = {
        {"TrionesStep", "texture"},
        {"HeroView", "card/cardFront/heroPicture"},
        {"HeroDir", "showSkill/card/heroPicture"},
        {"HeroGrogshop", "Once_left/effectPanel/card0/heroPicture"},
        {"PickHeroPVPCard", "heroPicture"},
        {"RedHeroEntryPanel", "circleScrollView/card0/heroPicture"},
    };
    for (const auto& card : cards) {
        SCOPED_TRACE(card.window);
        GameObject* window = Vek::Testing::InstantiateShippedWindow(card.window);
        ASSERT_NE(window, nullptr);
        auto* picture = window->GetComponentAt<UIImage>(card.picture);
        ASSERT_NE(picture, nullptr);
        // Cards of effects stay hidden until their effect plays: shown here.
        for (GameObject* at = picture->GetGameObject(); at; at = at->Parent()) at->SetActive(true);
        scene->RunFrame();
        auto* mask = picture->GetComponent<HollowTextureMask>();
        ASSERT_NE(mask, nullptr) << "the card picture is masked";
        picture->AssetName("Hero_FullBody_hero_201");
        EXPECT_EQ(mask->Trigger(), (Engine::Color{1.f, 0.f, 1.f, 1.f})) << "left, right and bottom fade";
        ASSERT_NE(picture->material, nullptr);
        EXPECT_EQ(picture->material->shader, HollowTextureMask::kShader);
        // Each window is removed before the next is built, so its components do not take part in
        // the frames run for the following one.
        Engine::Object::DestroyImmediate(window);
    }
}

TEST_F(MaskTest, ClipAreaInWorldUnits) {
    auto* root = GameObject::Create("root");
    root->AddComponent<Engine::UIRoot>()->manualHeight = 720;
    auto* panel = GameObject::Create("panel", root)->AddComponent<Engine::UIPanel>();
    panel->clipping = Engine::UIPanel::Clipping::SoftClip;
    panel->baseClipRegion = {0.f, 0.f, 400.f, 300.f};
    auto* clipper = panel->GetGameObject()->AddComponent<CustomUIClipper>();
    scene->RunFrame();
    ASSERT_TRUE(clipper->Clipping());
    // The root spreads 720 units of height over 2 world units, so one unit is 2/720. Half of the
    // 400 wide region gives 200 * 2/720 = 0.5556, and half of the 300 high one gives 150 * 2/720 =
    // 0.4167. The order is left, bottom, right, top.
    EXPECT_NEAR(clipper->Area().x, -0.5556f, 1e-4f);
    EXPECT_NEAR(clipper->Area().y, -0.4167f, 1e-4f);
    EXPECT_NEAR(clipper->Area().z, 0.5556f, 1e-4f);
    EXPECT_NEAR(clipper->Area().w, 0.4167f, 1e-4f);

    // Effects below it draw with the clipping shader and that area, also when added later.
    auto* fx = GameObject::Create("fx", panel->GetGameObject())->AddComponent<Engine::Renderer>();
    fx->material(std::make_shared<Engine::Material>("Particles/Alpha Blended"));
    // The renderer was added after the clipper had already run, so this frame shows that the
    // clipper also finds renderers that arrive later.
    scene->RunFrame();
    EXPECT_EQ(fx->material()->shader, CustomUIClipper::ShaderName);
    EXPECT_EQ(fx->material()->GetVector("_Area"), clipper->Area());

    // This panel keeps its default clipping mode, which is what makes the clipper on it report
    // false.
    auto* hard = GameObject::Create("hard", root)->AddComponent<Engine::UIPanel>();
    auto* refused = hard->GetGameObject()->AddComponent<CustomUIClipper>();
    scene->RunFrame();
    EXPECT_FALSE(refused->Clipping()) << "a panel without soft clipping is not clipped";
}

TEST_F(MaskTest, HollowTextureDrawsItsPictureThroughTheHollowingMaterial) {
    struct Case {
        bool ownImage;
        AlphaOrien orien;
    };
    for (const Case& c : {Case{true, AlphaOrien::Top}, Case{false, AlphaOrien::Left}}) {
        auto* object = GameObject::Create("art");
        // The object stays inactive while its fields are filled in, so the component wakes with
        // complete settings when it is activated below.
        object->SetActive(false);
        auto* widget = object->AddComponent<Engine::UITexture>();
        widget->mainTexture = std::make_shared<Engine::Texture2D>(2, 2);
        widget->material = std::make_shared<Engine::Material>("Unlit/Transparent Colored");
        // A weak pointer watches the old material without keeping it alive. It expires only once
        // the widget and the component have both let go of it.
        std::weak_ptr<Engine::Material> old = widget->material;
        auto* hollow = object->AddComponent<HollowTexture>();
        hollow->texture = widget;
        hollow->hollowWeight = 0.5f;
        hollow->orien = c.orien;
        if (c.ownImage) hollow->image = std::make_shared<Engine::Texture2D>(4, 4);
        object->SetActive(true);
        scene->RunFrame();
        ASSERT_TRUE(widget->material);
        EXPECT_TRUE(old.expired()) << "the widget's old material is freed";
        EXPECT_EQ(widget->material->shader, HollowTexture::kShader);
        // Without an image of its own the component draws the texture the widget already had.
        EXPECT_EQ(widget->material->mainTexture(), c.ownImage ? hollow->image : widget->mainTexture);
        EXPECT_FLOAT_EQ(widget->material->GetFloat("_Factor"), 0.5f);
        EXPECT_FLOAT_EQ(widget->material->GetFloat("_Orien"), static_cast<float>(c.orien));
        // Weight writes into the live material at once: no frame runs between the call and the
        // check.
        hollow->Weight(0.8f);
        EXPECT_FLOAT_EQ(widget->material->GetFloat("_Factor"), 0.8f);
        auto replacement = std::make_shared<Engine::Texture2D>(8, 8);
        hollow->Texture(replacement);
        EXPECT_EQ(widget->mainTexture, replacement);
    }
}

TEST_F(MaskTest, HollowMaskPassesValuesOnOnlyWhileItsImageShowsATexture) {
    auto* object = GameObject::Create("card");
    object->SetActive(false);
    auto* hollow = object->AddComponent<HollowTextureMask>();
    hollow->texture = GameObject::Create("image", object)->AddComponent<UIImage>();
    hollow->mask = std::make_shared<Engine::Texture2D>(2, 2);
    hollow->maskTrigger = {1.f, 0.f, 0.f, 0.f};
    object->SetActive(true);
    // Activation alone has built the material, as no frame has run yet. The image keeps the owning
    // pointer, and the later checks read this same material object.
    Engine::Material* material = hollow->texture->material.get();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->shader, HollowTextureMask::kShader);
    EXPECT_EQ(material->GetTexture("_MaskTex"), hollow->mask);
    EXPECT_EQ(material->GetColor("_MaskColor"), (Engine::Color{1.f, 0.f, 0.f, 0.f}));

    hollow->Weight(0.3f); // no texture yet: only stored
    EXPECT_FLOAT_EQ(hollow->Weight(), 0.3f);
    // The factor still has its value of 1, because the 0.3 was stored without being passed on.
    EXPECT_FLOAT_EQ(material->GetFloat("_Factor"), 1.f);
    // From here on the image has a texture, so both the weight and the edge flags reach the
    // material.
    hollow->texture->mainTexture = std::make_shared<Engine::Texture2D>(2, 2);
    hollow->Weight(0.4f);
    hollow->SetMaskEnable(false, true, false, false);
    EXPECT_FLOAT_EQ(material->GetFloat("_Factor"), 0.4f);
    EXPECT_EQ(material->GetColor("_MaskColor"), (Engine::Color{0.f, 0.f, 0.f, 1.f}));
}

TEST_F(MaskTest, TintStartsFromTheMaterialAndIsPushedIntoEveryMaterial) {
    auto* object = GameObject::Create("smoke");
    object->SetActive(false);
    auto* renderer = object->AddComponent<Engine::Renderer>();
    for (int i = 0; i < 2; ++i)
        renderer->materials.push_back(std::make_shared<Engine::Material>("Particles/Alpha Blended"));
    // Only the first of the two materials gets a colour, so the starting tint has to come from
    // that one.
    renderer->materials[0]->SetColor(TintColor::TINT_COLOR, {0.2f, 0.4f, 0.6f, 1.f});
    auto* tint = object->AddComponent<TintColor>();
    object->SetActive(true);
    scene->RunFrame();
    EXPECT_EQ(tint->col, (Engine::Color{0.2f, 0.4f, 0.6f, 1.f}));
    tint->col = {1.f, 0.f, 0.f, 0.5f}; // an animation drives it
    // Since col is a plain field, assigning it does nothing by itself. The next frame copies it
    // into both materials, including the one whose colour was never set.
    scene->RunFrame();
    for (const auto& material : renderer->materials)
        EXPECT_EQ(material->GetColor(TintColor::TINT_COLOR), (Engine::Color{1.f, 0.f, 0.f, 0.5f}));
}

} // namespace
} // namespace Vek::Module::CommonUI
