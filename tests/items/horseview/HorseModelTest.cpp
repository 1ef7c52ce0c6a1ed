// The horse model of the horse windows: a copy built under its parent whose render-order
// keepers follow the window's panel, their gap set or raised as the window asks.

#include "engine/bundle/Asset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIPanel.h"
#include "items/horseview/HorseModel.h"
#include "ui/template/WindowTemplateBuilder.h"
#include "widgets/controls/RenderQueue.h"
#include "widgets/icons/AssetLoad.h"

#include <gtest/gtest.h>

namespace Vek::Module::Horse {
namespace {

constexpr const char* kModel = R"({"prefab": "Model/Horse/Horse_Test", "root": {"name": "Horse_Test",
  "children": [{"name": "Mane", "components": [
    {"type": "Vek.Module.Widgets.SetRenderQueue", "gapToPanel": "3"}]}]}})";

TEST(HorseModelTest, TheModelsRenderOrderFollowsTheWindowsPanel) {
    Widgets::RegisterRenderQueueTemplate();
    std::string error;
    const std::string compiled = UI::CompileWindowTemplate(kModel, "Horse_Test.json", nullptr, &error);
    ASSERT_FALSE(compiled.empty()) << error;
    Vek::Engine::UIAssetLoad::Hook() = [&compiled](const std::string& name, bool, Core::LoadCallback done) {
        done(name, std::make_shared<Engine::TextAsset>(name, compiled));
    };
    struct Case {
        const char* name;
        bool withPanel;
        ModelOrder order;
        int gap;
    };
    const Case cases[] = {
        {"raised by one", true, {.gap = 1}, 4},
        {"set below the panel", true, {.gap = -1, .raise = false}, -1},
        {"without a panel the model keeps its own", false, {.gap = 1}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Scene scene;
        scene.MakeActive();
        Engine::GameObject* window = Engine::GameObject::Create("Window");
        auto* panel = window->AddComponent<Engine::UIPanel>();
        Engine::GameObject* body = Engine::GameObject::Create("HorseBody", window);
        ModelOrder order = c.order;
        if (c.withPanel) order.panel = panel;
        ShowHorseModel(body, "Horse_Test", nullptr, order);
        ASSERT_EQ(body->ChildCount(), 1u);
        auto* keeper = body->Child(0)->GetComponentAt<Widgets::SetRenderQueue>("Mane");
        ASSERT_TRUE(keeper);
        EXPECT_EQ(keeper->mPanel, c.withPanel ? panel : nullptr);
        EXPECT_EQ(keeper->gapToPanel, c.gap);
    }
    Vek::Engine::UIAssetLoad::Hook() = nullptr;
}

} // namespace
} // namespace Vek::Module::Horse
