/*
 * Writes a render queue number into the materials of renderers. Start gathers the child renderers
 * and runs a first Step; LateUpdate runs further Steps that work the number out again. A trace
 * feeds this from outside: when its panel's geometry updates, it copies the queue of its texture's
 * draw call into a SetRenderQueue, whose next Step uses it unless a panel is set there.
 */
#include "widgets/controls/RenderQueue.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Material.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/controls/TemplateNumbers.h"

namespace Vek::Module::Widgets {

namespace {
void QueueMaterials(Engine::Renderer& renderer, int queue) {
    for (const Engine::MaterialPtr& material : renderer.materials)
        if (material) material->renderQueue = queue;
}
} // namespace

void SetRenderQueue::Start() {
    renderer = GetComponent<Engine::Renderer>();
    // The list must be filled before Step, which switches the component off when runOnlyOnce is
    // set.
    ResetAllRenderers();
    Step();
}

// Leaves out the object's own renderer, which Step handles separately, and children without a
// material; one that gets its material later needs this call again.
void SetRenderQueue::ResetAllRenderers() {
    renderList.clear();
    for (Engine::Renderer* child : GetGameObject()->GetComponentsInChildren<Engine::Renderer>(true))
        if (child->GetGameObject() != GetGameObject() && child->material()) renderList.emplace_back(child);
}

void SetRenderQueue::RemapReferences(const Engine::CloneMap& map) { mPanel = map.Map(mPanel); }

// While a panel is set, renderQueue plays no part: a panel starting at 3100 with a gap of 5 gives
// 3105.
int SetRenderQueue::FixedRenderQueue() const {
    return mPanel ? mPanel->startingRenderQueue + gapToPanel : renderQueue;
}

void SetRenderQueue::Step() {
    actualRenderQueue = FixedRenderQueue();
    if (renderer && renderer->material()) {
        renderer->sortingOrder = sortingOrder;
        QueueMaterials(*renderer, actualRenderQueue);
    }
    if (isIncludeChildren) {
        for (const auto& entry : renderList) {
            Engine::Renderer* child = entry.Get();
            if (!child) continue;
            // isSetOrder governs the children only; the object's own renderer takes the sorting
            // order regardless.
            if (isSetOrder) child->sortingOrder = sortingOrder;
            QueueMaterials(*child, actualRenderQueue);
        }
    }
    if (runOnlyOnce) SetEnabled(false);
}

void TraceRenderQueue::RemapReferences(const Engine::CloneMap& map) {
    panel = map.Map(panel);
    texture = map.Map(texture);
}

void TraceRenderQueue::Start() {
    if (!panel) return;
    // The panel's handler list cannot drop one entry, so a destroyed trace leaves a no-op behind.
    Engine::Ref<TraceRenderQueue> self(this);
    panel->onGeometryUpdated.push_back([self] {
        if (TraceRenderQueue* trace = self.Get()) trace->UpdateRenderQueue();
    });
}

void TraceRenderQueue::UpdateRenderQueue() {
    // The search is repeated on each update until the carrier exists, and then ends even if the
    // carrier has no SetRenderQueue.
    if (!renderQSought_) {
        Engine::GameObject* carrier = GetGameObject()->FindChild(renderqueuename);
        if (!carrier) return;
        renderQSought_ = true;
        renderQ = carrier->GetComponent<SetRenderQueue>();
    }
    SetRenderQueue* target = renderQ.Get();
    // Without a texture, or while its queue is negative, the target keeps the queue it had.
    const int queue = texture ? texture->drawCallRenderQueue() : -1;
    if (target && queue >= 0) target->renderQueue = queue;
}

void RegisterRenderQueueTemplate() {
    UI::RegisterTemplateComponentWithTexts(
        "Vek.Module.Widgets.SetRenderQueue",
        [](Engine::GameObject& node, const UI::TemplateTexts& texts) -> Engine::Component* {
            auto* order = node.AddComponent<SetRenderQueue>();
            const auto flag = [&](const char* key, bool fallback) {
                return NumberText(texts, key, fallback ? 1 : 0, node) != 0;
            };
            // The new component's own values serve as fallbacks; for flags, any number but 0 means
            // true.
            order->isIncludeChildren = flag("isIncludeChildren", order->isIncludeChildren);
            order->runOnlyOnce = flag("runOnlyOnce", order->runOnlyOnce);
            order->isSetOrder = flag("isSetOrder", order->isSetOrder);
            order->gapToPanel = NumberText(texts, "gapToPanel", order->gapToPanel, node);
            order->sortingOrder = NumberText(texts, "sortingOrder", order->sortingOrder, node);
            order->renderQueue = NumberText(texts, "renderQueue", order->renderQueue, node);
            return order;
        });
}

} // namespace Vek::Module::Widgets
