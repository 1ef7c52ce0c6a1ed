// What a sliced, a tiled sprite and a particle system draw, probed pixel by pixel on a small
// screen: a sliced frame keeps its edges at their pixel width whatever its size, a tiled
// sprite repeats at its pixel size, and live particles show as dots sized in the units of
// the object that holds them.

#include "WindowStackFixture.h"

#include "engine/render/UIRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ParticleSystem.h"

#include <gtest/gtest.h>

namespace Vek::Engine {
namespace {

const Color kRed{1.f, 0.f, 0.f, 1.f};
const Color kGreen{0.f, 1.f, 0.f, 1.f};
const Color kBlue{0.f, 0.f, 1.f, 1.f};
const Color kMagenta{1.f, 0.f, 1.f, 1.f};

bool Same(Color a, Color b) {
    return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
}
// Near a dot's centre its soft edge has hardly begun.
bool DotColour(Color c) { return c.r > 0.6f && c.b > 0.6f && c.g < 0.1f; }

class SpriteKindsTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = std::make_unique<Scene>();
        scene->MakeActive();
        UIRoot::SetScreenSize({400.f, 300.f});
        root = GameObject::Create("UIRoot");
        root->AddComponent<UIRoot>()->manualHeight = 300;
        root->AddComponent<UIPanel>();
        panel = Testing::AddPanel(root, "Window", 1)->GetGameObject();
        Testing::AddSprite(panel, "bg", 400, 300, 0, Color::Black());
    }
    void TearDown() override {
        scene.reset();
        UIRoot::SetScreenSize({1136.f, 640.f});
    }
    // A sprite of `atlas` on a w × h widget centred on the screen (200, 150).
    UISprite* Sprite(const AtlasPtr& atlas, UISprite::Type type, int w, int h) {
        UISprite* sprite = Testing::AddSprite(panel, "sprite", w, h, 1, Color::White());
        sprite->atlas = atlas;
        sprite->spriteName = atlas->spriteList.front().name;
        sprite->type = type;
        return sprite;
    }
    Color At(int x, int y) { return RenderToTexture(*root)->GetPixel(x, y); }

    std::unique_ptr<Scene> scene;
    GameObject* root = nullptr;
    GameObject* panel = nullptr;
};

// A 6 × 6 frame: a red edge two texels wide round a green middle.
AtlasPtr FrameAtlas(int border) {
    auto atlas = std::make_shared<UIAtlas>();
    atlas->name = "frames";
    atlas->texture = std::make_shared<Texture2D>(6, 6, kGreen);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            if (x < 2 || x > 3 || y < 2 || y > 3) atlas->texture->SetPixel(x, y, kRed);
    atlas->AddSprite({"frame", 0, 0, 6, 6, border, border, border, border});
    return atlas;
}

TEST_F(SpriteKindsTest, ASlicedFrameKeepsItsEdgesAtTheirPixelWidth) {
    Sprite(FrameAtlas(2), UISprite::Type::Sliced, 60, 40); // x 170..230, y 130..170
    const std::shared_ptr<Texture2D> image = RenderToTexture(*root);
    struct Probe {
        int x, y;
        Color want;
        const char* what;
    };
    const Probe probes[] = {
        {170, 150, kRed, "left edge"},      {171, 150, kRed, "left edge, second pixel"},
        {173, 150, kGreen, "just inside"},  {200, 150, kGreen, "middle"},
        {226, 150, kGreen, "inside right"}, {229, 150, kRed, "right edge"},
        {200, 130, kRed, "top edge"},       {200, 133, kGreen, "below the top edge"},
        {200, 169, kRed, "bottom edge"},    {171, 131, kRed, "top left corner"},
    };
    for (const Probe& probe : probes)
        EXPECT_TRUE(Same(image->GetPixel(probe.x, probe.y), probe.want)) << probe.what;
}

TEST_F(SpriteKindsTest, ASlicedFrameSmallerThanItsEdgesShrinksThemAndASpriteWithoutBordersStretches) {
    // Edges of 2 + 2 texels on a 2-pixel-wide widget: each shrinks to one pixel.
    Sprite(FrameAtlas(2), UISprite::Type::Sliced, 2, 40);
    EXPECT_TRUE(Same(At(199, 150), kRed));
    EXPECT_TRUE(Same(At(200, 150), kRed));
    // Without borders a sliced sprite is one stretched piece: a third of it is edge.
    panel->FindChild("sprite")->GetComponent<UISprite>()->atlas = FrameAtlas(0);
    panel->FindChild("sprite")->GetComponent<UISprite>()->SetDimensions(60, 40);
    EXPECT_TRUE(Same(At(185, 150), kRed));
    EXPECT_TRUE(Same(At(200, 150), kGreen));
}

TEST_F(SpriteKindsTest, ATiledSpriteRepeatsAtItsPixelSizeFromItsTopLeftCorner) {
    // 4 × 4 texels: two red columns, then two blue ones.
    auto atlas = std::make_shared<UIAtlas>();
    atlas->name = "tiles";
    atlas->texture = std::make_shared<Texture2D>(4, 4, kBlue);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x) atlas->texture->SetPixel(x, y, kRed);
    atlas->AddSprite({"stripe", 0, 0, 4, 4});
    Sprite(atlas, UISprite::Type::Tiled, 18, 8); // x 191..209, y 146..154
    const std::shared_ptr<Texture2D> image = RenderToTexture(*root);
    for (int column = 0; column < 18; ++column) {
        SCOPED_TRACE(column);
        EXPECT_TRUE(Same(image->GetPixel(191 + column, 150), column % 4 < 2 ? kRed : kBlue));
    }
    EXPECT_TRUE(Same(image->GetPixel(209, 150), Color::Black())) << "cut at the widget's edge";
    // The same sprite as a simple one stretches: its left half is red.
    panel->FindChild("sprite")->GetComponent<UISprite>()->type = UISprite::Type::Simple;
    EXPECT_TRUE(Same(At(197, 150), kRed));
}

TEST_F(SpriteKindsTest, LiveParticlesShowAsDotsSizedInTheUnitsOfTheirObject) {
    GameObject* holder = GameObject::Create("effect", panel);
    holder->SetLocalPosition({-100.f, 50.f, 0.f}); // the screen's (100, 100)
    auto* system = holder->AddComponent<ParticleSystem>();
    system->playOnAwake = false;
    system->startSpeed = 0.f;
    system->startSize = 20.f;
    system->emissionRate = 0.f;
    system->startColor = kMagenta;
    EXPECT_TRUE(Same(At(100, 100), Color::Black())) << "no live particle, nothing drawn";
    system->Emit(1);
    EXPECT_TRUE(DotColour(At(100, 100)));
    EXPECT_TRUE(Same(At(115, 100), Color::Black())) << "a dot 20 pixels across";
    holder->SetLocalScale({2.f, 2.f, 1.f}); // a scaled effect draws its dots larger
    EXPECT_TRUE(DotColour(At(110, 100)));
    panel->SetActive(false);
    EXPECT_TRUE(Same(At(100, 100), Color::Black())) << "a hidden window draws no particles";
}

TEST_F(SpriteKindsTest, ParticlesLeaveWithinTheirConeAndMoveInTheirObjectsUnits) {
    GameObject* holder = GameObject::Create("effect", panel);
    auto* system = holder->AddComponent<ParticleSystem>();
    system->playOnAwake = false;
    system->startSpeed = 100.f;
    system->startSize = 10.f;
    system->emissionRate = 0.f;
    system->startColor = kMagenta;
    system->Emit(1);
    system->Simulate(0.5f);
    EXPECT_TRUE(DotColour(At(200, 100))) << "straight up by 50 pixels";
    system->Clear();
    system->shapeAngle = 360.f;
    system->Emit(40);
    system->Simulate(0.5f);
    std::vector<Particle> live;
    system->GetParticles(live);
    int left = 0, right = 0, down = 0;
    for (const Particle& particle : live) {
        const Vector3 local = holder->InverseTransformPoint(particle.position);
        EXPECT_NEAR(std::hypot(local.x, local.y), 50.f, 0.01f);
        left += local.x < -10.f;
        right += local.x > 10.f;
        down += local.y < -10.f;
    }
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
    EXPECT_GT(down, 0);
}

} // namespace
} // namespace Vek::Engine
