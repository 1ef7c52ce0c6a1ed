// The horse model of the horse windows: a copy built under its parent whose render-order
// keepers follow the window's panel, their gap set or raised as the window asks; the horse
// pack window raises them one step above its panel.

#include "engine/bundle/Asset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIPanel.h"
#include "items/horses/HorseItem.h"
#include "items/horses/HorseTableRows.h"
#include "items/horseview/HorseModel.h"
#include "items/horseview/HorsePacket.h"
#include "tests/items/horses/HorseTestKit.h"
#include "ui/template/WindowTemplateBuilder.h"
#include "widgets/controls/RenderQueue.h"
#include "widgets/icons/AssetLoad.h"

#include <gtest/gtest.h>

namespace Vek::Module::Horse {
namespace {

// Compiles a tiny model with one render-order keeper of gap 3 and has the asset hook answer with
// it, so the tests can see what a window does to that keeper. One test calls ShowHorseModel with
// different orders, the other goes through the horse pack window. The hook is static and outlives
// a test, so each test installs it first and clears it at the end.
constexpr const char* kModel = R"({"prefab": "Model/Horse/Horse_Test", "root": {"name": "Horse_Test",
  "children": [{"name": "Mane", "components": [
    {"type": "Vek.Module.Widgets.SetRenderQueue", "gapToPanel": "3"}]}]}})";

// Every model asset answered by the one-keeper model above.
std::string HookModel() {
    // The template names the SetRenderQueue type, so the type is registered before the template is
    // compiled.
    Widgets::RegisterRenderQueueTemplate();
    std::string error;
    std::string compiled = UI::CompileWindowTemplate(kModel, "Horse_Test.json", nullptr, &error);
    // The answer comes inside the load call itself, so the model already hangs under its parent
    // when ShowHorseModel returns and the tests need not wait. The compiled text is captured by
    // value because the hook lives on after this function returns.
    Vek::Engine::UIAssetLoad::Hook() = [compiled](const std::string& name, bool, Core::LoadCallback done) {
        done(name, std::make_shared<Engine::TextAsset>(name, compiled));
    };
    return error;
}

TEST(HorseModelTest, TheModelsRenderOrderFollowsTheWindowsPanel) {
    const std::string error = HookModel();
    ASSERT_TRUE(error.empty()) << error;
    struct Case {
        const char* name;
        bool withPanel;
        ModelOrder order;
        int gap;
    };
    // The keeper starts at gap 3. Raising by 1 gives 3 + 1 = 4, setting replaces the 3 with -1,
    // and without a panel the gap of 1 is ignored and 3 stays. The first case leaves raise out, so
    // raising is the default.
    const Case cases[] = {
        {"raised by one", true, {.gap = 1}, 4},
        {"set below the panel", true, {.gap = -1, .raise = false}, -1},
        {"without a panel the model keeps its own", false, {.gap = 1}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A scene for each case gives a new body, so the child count of 1 below cannot include an
        // earlier case's model.
        Engine::Scene scene;
        scene.MakeActive();
        Engine::GameObject* window = Engine::GameObject::Create("Window");
        auto* panel = window->AddComponent<Engine::UIPanel>();
        Engine::GameObject* body = Engine::GameObject::Create("HorseBody", window);
        ModelOrder order = c.order;
        // The window has a panel in every case. When the order does not carry it the keeper's
        // panel stays null, so the model does not search its parents for one.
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

namespace Testing {
namespace {

TEST_F(HorseFixture, ThePackWindowsModelDrawsOneStepAboveItsPanel) {
    const std::string error = HookModel();
    ASSERT_TRUE(error.empty()) << error;
    Engine::Scene scene;
    scene.MakeActive();
    List(Record(kOrange, 901, {0x0201u, 0u}));
    const std::shared_ptr<HorseItem> horse = Held<HorseItem>(901);
    // The fixture's horse rows name no model: this horse's row names the test's.
    static HorseInfoConfig row;
    row.avatar("Horse_Test");
    // The horse keeps only the address of its row, and it can outlive this test's body in the
    // fixture's model, which is why the row is static.
    horse->horseInfoConfig = &row;
    Engine::GameObject* window = Engine::GameObject::Create("HorsePacket");
    auto* panel = window->AddComponent<Engine::UIPanel>();
    Engine::GameObject* model =
        Engine::GameObject::Create("Model", Engine::GameObject::Create("HorseBody", window));
    // The window is given the horse but no panel or gap: it must find its own panel and choose the
    // raise itself. The model goes under HorseBody/Model, which has to exist before this call.
    window->AddComponent<HorsePacket>()->OnCurrentItemChange(horse);
    ASSERT_EQ(model->ChildCount(), 1u);
    auto* keeper = model->Child(0)->GetComponentAt<Widgets::SetRenderQueue>("Mane");
    ASSERT_TRUE(keeper);
    EXPECT_EQ(keeper->mPanel, panel);
    // The template's gap of 3 raised by one step; a plain set to 1 would give 1 here.
    EXPECT_EQ(keeper->gapToPanel, 4);
    Vek::Engine::UIAssetLoad::Hook() = nullptr;
}

} // namespace
} // namespace Testing
} // namespace Vek::Module::Horse
