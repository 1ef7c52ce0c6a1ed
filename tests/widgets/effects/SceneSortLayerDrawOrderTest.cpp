// The depth the sort layer gives the units of a stage, as the renderer draws them: of two
// overlapping figures at one sorting order, the one higher on the map comes out on top.

#include "engine/render/UIRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SpriteRenderer.h"
#include "tests/engine/render/WindowStackFixture.h"
#include "widgets/effects/SceneSortLayer.h"

#include <gtest/gtest.h>

namespace Vek::Module::Effects {
namespace {

TEST(SceneSortLayerDrawOrderTest, TheUnitHigherOnTheMapIsDrawnOverTheOneBelowIt) {
    Engine::Scene scene;
    scene.MakeActive();
    Engine::GameObject* root = Engine::Testing::BuildWindowStack();
    Engine::GameObject* stage = root->FindChild("FullWindow");
    const Engine::Color red{1.f, 0.f, 0.f, 1.f}, cyan{0.f, 1.f, 1.f, 1.f};
    auto* layer = stage->AddComponent<SceneSortLayer>();
    // Two 20 x 40 frames whose feet stand 10 units apart: the upper one's body covers the
    // lower one's head.
    auto addUnit = [&](const char* name, Engine::Color colour, float y) {
        auto sheet = std::make_shared<Engine::UIAtlas>();
        sheet->texture = std::make_shared<Engine::Texture2D>(4, 8, colour);
        sheet->AddSprite({"frame", 0, 0, 4, 8});
        Engine::GameObject* unit = Engine::GameObject::Create(name, stage);
        unit->SetLocalPosition({-150.f, y, 0.f});
        unit->SetLocalScale({5.f, 5.f, 5.f});
        auto* sprite = unit->AddComponent<Engine::SpriteRenderer>();
        sprite->atlas = sheet;
        sprite->sprite = "frame";
        sprite->pixelsPerUnit = 1.f;
        sprite->sortingOrder = 1;
        layer->AddObject(unit);
    };
    addUnit("lower", cyan, 100.f);
    addUnit("upper", red, 110.f);
    const std::shared_ptr<Engine::Texture2D> image = Engine::RenderToTexture(*root);
    // Left of the stack's popup, on a 400 x 300 screen with y down: the lower unit's frame
    // spans rows 10 to 50 of column 50, the upper one's rows 0 to 40.
    const Engine::Color overlap = image->GetPixel(50, 25);
    EXPECT_NEAR(overlap.r, red.r, 0.02f) << "the upper unit is drawn last";
    EXPECT_NEAR(overlap.g, red.g, 0.02f);
    const Engine::Color feet = image->GetPixel(50, 45);
    EXPECT_NEAR(feet.g, cyan.g, 0.02f) << "below the upper unit the lower one shows";
    Engine::Object::DestroyImmediate(root);
    Engine::UIRoot::SetScreenSize({1136.f, 640.f});
}

} // namespace
} // namespace Vek::Module::Effects
