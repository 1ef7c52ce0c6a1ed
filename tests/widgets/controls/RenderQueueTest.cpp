#include "ListTestScene.h"

#include "engine/ui/Material.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/UISprite.h"
#include "widgets/controls/RenderQueue.h"

namespace Vek::Module::Widgets {
namespace {

using Engine::GameObject;
using Engine::Material;
using Engine::Renderer;

class RenderQueueTest : public Testing::SceneTest {
protected:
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
        int childQueue, childOrder;
    };
    const Case cases[] = {
        {false, true, -1, 7},   // only the object's own renderer
        {true, false, 3005, 7}, // children get the queue but keep their order
        {true, true, 3005, 2},
    };
    auto* panel = root->GetComponent<Engine::UIPanel>();
    for (const Case& c : cases) {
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
    GameObject* fx = GameObject::Create("fx", GameObject::Create("holder", host));
    fx->SetActive(false);
    auto* queue = fx->AddComponent<SetRenderQueue>();
    auto* trace = host->AddComponent<TraceRenderQueue>();
    trace->panel = panel;
    trace->texture = texture;
    trace->renderqueuename = "holder/fx";
    Frames(1);
    Engine::UIPanel::AssignRenderQueues();
    EXPECT_EQ(queue->renderQueue, 3300);

    // A texture that draws nothing leaves the queue alone.
    texture->GetGameObject()->SetActive(false);
    panel->startingRenderQueue = 3400;
    Engine::UIPanel::AssignRenderQueues();
    EXPECT_EQ(queue->renderQueue, 3300);
    // A destroyed trace no longer reacts.
    Engine::Object::DestroyImmediate(trace);
    texture->GetGameObject()->SetActive(true);
    Engine::UIPanel::AssignRenderQueues();
    EXPECT_EQ(queue->renderQueue, 3300);
}

} // namespace
} // namespace Vek::Module::Widgets
