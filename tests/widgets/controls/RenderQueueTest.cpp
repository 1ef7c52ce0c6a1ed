/*
 * Checks how SetRenderQueue writes a queue number into renderer materials, how TraceRenderQueue
 * feeds it the queue of a texture's draw call, and how templates and the window table use it. With
 * a panel the number is the panel's starting queue plus a gap, followed frame by frame; without
 * one it is the component's own renderQueue. Most tests set the component up on an inactive object
 * and switch it on afterwards, so that its first step sees the final fields.
 */
#include "ListTestScene.h"

#include "engine/log/EngineLog.h"
#include "engine/ui/Material.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/UISprite.h"
#include "ui/framework/MUIRootModel.h"
#include "ui/framework/Window.h"
#include "ui/template/WindowTemplateBuilder.h"
#include "widgets/controls/RenderQueue.h"

#include <string>
#include <vector>

namespace Vek::Module::Widgets {
namespace {

using Engine::GameObject;
using Engine::Material;
using Engine::Renderer;

class RenderQueueTest : public Testing::SceneTest {
protected:
    // The default order 7 differs from the orders the tests configure, so an untouched renderer
    // can be recognised. Each renderer gets its own material, because a shared one would carry a
    // queue set for one renderer over to the other.
    Renderer* AddRenderer(GameObject* object, int order = 7) {
        auto* renderer = object->AddComponent<Renderer>();
        renderer->sortingOrder = order;
        renderer->material(std::make_shared<Material>("Particles/Alpha Blended"));
        return renderer;
    }
};

TEST_F(RenderQueueTest, QueueFollowsThePanelPlusTheGapEveryFrameAndChildrenAsConfigured) {
    struct Case {
        bool includeChildren, setOrder;
        // Expected values for the child: -1 is the queue of a material nobody has set, and 7 is
        // the order from AddRenderer.
        int childQueue, childOrder;
    };
    const Case cases[] = {
        {false, true, -1, 7},   // only the object's own renderer
        {true, false, 3005, 7}, // children get the queue but keep their order
        {true, true, 3005, 2},
    };
    auto* panel = root->GetComponent<Engine::UIPanel>();
    for (const Case& c : cases) {
        // The pass before leaves the panel at 3100, so the start value is set again; 3000 plus the
        // gap of 5 gives the 3005 expected below.
        panel->startingRenderQueue = 3000;
        GameObject* effect = GameObject::Create("effect", root);
        effect->SetActive(false);
        Renderer* own = AddRenderer(effect);
        Renderer* child = AddRenderer(GameObject::Create("spark", effect));
        auto* queue = effect->AddComponent<SetRenderQueue>();
        queue->mPanel = panel;
        queue->gapToPanel = 5;
        queue->sortingOrder = 2;
        queue->isIncludeChildren = c.includeChildren;
        queue->isSetOrder = c.setOrder;
        effect->SetActive(true);
        Frames(1);
        EXPECT_EQ(queue->actualRenderQueue, 3005);
        EXPECT_EQ(own->material()->renderQueue, 3005);
        // This holds in all three cases, also where isSetOrder is false: the switch decides about
        // the children's order, not about the object's own renderer.
        EXPECT_EQ(own->sortingOrder, 2);
        EXPECT_EQ(child->material()->renderQueue, c.childQueue);
        EXPECT_EQ(child->sortingOrder, c.childOrder);
        panel->startingRenderQueue = 3100;
        Frames(1);
        EXPECT_EQ(own->material()->renderQueue, 3105);
        Engine::Object::DestroyImmediate(effect);
    }
}

TEST_F(RenderQueueTest, WithoutAPanelTheFixedQueueIsUsedAndRunOnlyOnceStopsAfterOneStep) {
    GameObject* effect = GameObject::Create("effect", root);
    effect->SetActive(false);
    Renderer* own = AddRenderer(effect);
    auto* queue = effect->AddComponent<SetRenderQueue>();
    queue->runOnlyOnce = true;
    effect->SetActive(true);
    Frames(1);
    EXPECT_EQ(own->material()->renderQueue, 3000);
    EXPECT_FALSE(queue->Enabled());
    // The component disabled itself after its first step, so the new number must not reach the
    // material.
    queue->renderQueue = 3200;
    Frames(2);
    EXPECT_EQ(own->material()->renderQueue, 3000);
}

TEST_F(RenderQueueTest, TraceSetsTheEffectQueueToItsTexturesDrawCallOnGeometryUpdates) {
    GameObject* window = GameObject::Create("window", root);
    auto* panel = window->AddComponent<Engine::UIPanel>();
    panel->renderQueue = Engine::UIPanel::RenderQueue::Explicit;
    panel->startingRenderQueue = 3300;
    auto* texture = GameObject::Create("card", window)->AddComponent<Engine::UITexture>();
    GameObject* host = GameObject::Create("host", window);
    // The queue object sits two levels below the host and is inactive, and the trace must still
    // find it by the path "holder/fx", which starts below the host.
    GameObject* fx = GameObject::Create("fx", GameObject::Create("holder", host));
    fx->SetActive(false);
    auto* queue = fx->AddComponent<SetRenderQueue>();
    auto* trace = host->AddComponent<TraceRenderQueue>();
    trace->panel = panel;
    trace->texture = texture;
    trace->renderqueuename = "holder/fx";
    Frames(1);
    Engine::UIPanel::AssignRenderQueues();
    // With an explicit queue the panel's numbering starts at 3300, and the card's draw call gets
    // that first number.
    EXPECT_EQ(queue->renderQueue, 3300);

    // A texture that draws nothing leaves the queue alone.
    texture->GetGameObject()->SetActive(false);
    // The panel's start moves to 3400, so an unchanged 3300 shows that nothing was written.
    panel->startingRenderQueue = 3400;
    Engine::UIPanel::AssignRenderQueues();
    EXPECT_EQ(queue->renderQueue, 3300);
    // A destroyed trace no longer reacts.
    Engine::Object::DestroyImmediate(trace);
    texture->GetGameObject()->SetActive(true);
    Engine::UIPanel::AssignRenderQueues();
    EXPECT_EQ(queue->renderQueue, 3300);
}

TEST_F(RenderQueueTest, ATemplateSetsEveryNumberAndSwitchAndAMalformedNumberIsLoggedAndLeftAtItsDefault) {
    // The registration comes before the builds, which name the component by its type string.
    RegisterRenderQueueTemplate();
    struct Case {
        std::string texts;
        bool includeChildren, runOnlyOnce, setOrder;
        int gap, order, queue;
        bool logged;
    };
    // The first row pins the defaults. In the last one "five" leaves the gap at 0 and logs a
    // warning, while the valid number beside it is still applied.
    const Case cases[] = {
        {"", false, false, true, 0, 0, 3000, false},
        {R"("isIncludeChildren": "1", "runOnlyOnce": "1", "isSetOrder": "0", "gapToPanel": "5",
            "sortingOrder": "-2", "renderQueue": "3100")",
         true, true, false, 5, -2, 3100, false},
        {R"("gapToPanel": "five", "renderQueue": "3100")", false, false, true, 0, 0, 3100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts);
        // Switches and numbers are passed as JSON strings. The comma is added just when there are
        // fields to follow, since a trailing one would break the JSON.
        const std::string json = R"({"prefab": "UI/Test/Fx", "root": {"name": "Fx", "components": [
            {"type": "Vek.Module.Widgets.SetRenderQueue")" +
                                 (c.texts.empty() ? "" : ", " + c.texts) + "}]}}";
        std::vector<std::string> warnings;
        const int listener = Engine::EngineLog::AddListener(
            [&](Engine::LogType type, std::string_view text, std::string_view, bool) {
                if (type == Engine::LogType::Warning) warnings.emplace_back(text);
            });
        std::string error;
        GameObject* built = UI::BuildWindowTemplateFromJson(json, &error);
        // The listener holds a reference to the local warnings vector, and a failing ASSERT leaves
        // the function at once, so it is removed before the first assertion.
        Engine::EngineLog::RemoveListener(listener);
        ASSERT_NE(built, nullptr) << error;
        auto* queue = built->GetComponent<SetRenderQueue>();
        ASSERT_NE(queue, nullptr);
        EXPECT_EQ(queue->isIncludeChildren, c.includeChildren);
        EXPECT_EQ(queue->runOnlyOnce, c.runOnlyOnce);
        EXPECT_EQ(queue->isSetOrder, c.setOrder);
        EXPECT_EQ(queue->gapToPanel, c.gap);
        EXPECT_EQ(queue->sortingOrder, c.order);
        EXPECT_EQ(queue->renderQueue, c.queue);
        EXPECT_EQ(!warnings.empty(), c.logged);
        Engine::Object::DestroyImmediate(built);
    }
}

TEST_F(RenderQueueTest, TheWindowTableTellsTheHighestQueueFixedUnderItsActiveWindows) {
    auto* panel = root->GetComponent<Engine::UIPanel>();
    panel->startingRenderQueue = 3000;
    UI::WindowDict windows;
    EXPECT_EQ(UI::MUIRootModel::MaxSetRenderQueue(windows), 0) << "no window fixes a queue";

    GameObject* bag = GameObject::Create("bag", root);
    windows[30] = bag->AddComponent<UI::Window>();
    auto* bound = GameObject::Create("effect", bag)->AddComponent<SetRenderQueue>();
    bound->mPanel = panel;
    bound->gapToPanel = 12;
    GameObject* shop = GameObject::Create("shop", root);
    windows[40] = shop->AddComponent<UI::Window>();
    auto* fixed = GameObject::Create("model", shop)->AddComponent<SetRenderQueue>();
    fixed->renderQueue = 3100;
    // The shop's 3100 is the higher number, but its window is inactive and does not count, which
    // leaves 3000 + 12 = 3012 from the bag.
    shop->SetActive(false);
    EXPECT_EQ(UI::MUIRootModel::MaxSetRenderQueue(windows), 3012)
        << "a bound one counts its panel plus the gap";

    shop->SetActive(true);
    EXPECT_EQ(UI::MUIRootModel::MaxSetRenderQueue(windows), 3100) << "an unbound one counts its own queue";
    panel->startingRenderQueue = 3200;
    // No frame has run since the panel changed, so the result cannot rest on a number stored by an
    // earlier step: 3200 + 12 = 3212 now beats the fixed 3100.
    EXPECT_EQ(UI::MUIRootModel::MaxSetRenderQueue(windows), 3212) << "the panel's queue is read as it is now";
}

} // namespace
} // namespace Vek::Module::Widgets
