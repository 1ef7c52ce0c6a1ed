#include "widgets/icons/MaskComponents.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "widgets/icons/AssetLoad.h"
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
        WidgetAssetLoaderHook() = [this](const std::string& name, bool, Core::LoadCallback cb) { pending = {name, cb}; };
    }
    void TearDown() override {
        WidgetAssetLoaderHook() = nullptr;
        TextureMask::MaskDic.clear();
    }
    std::unique_ptr<Engine::Scene> scene;
    std::pair<std::string, Core::LoadCallback> pending;
};

TEST_F(MaskTest, EdgeFlagsBecomeMaskColour) {
    auto* mask = GameObject::Create("mask")->AddComponent<HollowTextureMask>();
    mask->SetMaskEnable(true, false, true, false);
    EXPECT_EQ(mask->Trigger(), (Engine::Color{1.f, 1.f, 0.f, 0.f})) << "left and top on";
    mask->SetMaskEnable(std::vector<int>{0, 1, 0});
    EXPECT_EQ(mask->Trigger(), (Engine::Color{1.f, 1.f, 0.f, 0.f})) << "a short list changes nothing";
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

    hollow->texture->AssetName("card_a");
    EXPECT_EQ(hollow->Trigger(), (Engine::Color{0.f, 0.f, 0.f, 0.f})) << "the load has only started";
    EXPECT_EQ(TextureMask::GetTextureMask("card_a"), (std::vector<int>{1, 0, 0, 1}));
    EXPECT_EQ(TextureMask::GetTextureMask("unknown"), (std::vector<int>(4, 0)));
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
    EXPECT_NEAR(clipper->Area().x, -0.5556f, 1e-4f);
    EXPECT_NEAR(clipper->Area().y, -0.4167f, 1e-4f);
    EXPECT_NEAR(clipper->Area().z, 0.5556f, 1e-4f);
    EXPECT_NEAR(clipper->Area().w, 0.4167f, 1e-4f);

    auto* hard = GameObject::Create("hard", root)->AddComponent<Engine::UIPanel>();
    auto* refused = hard->GetGameObject()->AddComponent<CustomUIClipper>();
    scene->RunFrame();
    EXPECT_FALSE(refused->Clipping()) << "a panel without soft clipping is not clipped";
}

} // namespace
} // namespace Vek::Module::CommonUI
