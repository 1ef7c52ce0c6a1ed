#include "widgets/controls/RenderQueue.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Material.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "ui/template/TemplateComponents.h"

#include <cstdlib>

namespace Vek::Module::Widgets {

namespace {
void QueueMaterials(Engine::Renderer& renderer, int queue) {
    for (const Engine::MaterialPtr& material : renderer.materials)
        if (material) material->renderQueue = queue;
}
} // namespace

void SetRenderQueue::Start() {
    renderer = GetComponent<Engine::Renderer>();
    ResetAllRenderers();
    Step();
}

void SetRenderQueue::ResetAllRenderers() {
    renderList.clear();
    for (Engine::Renderer* child : GetGameObject()->GetComponentsInChildren<Engine::Renderer>(true))
        if (child->GetGameObject() != GetGameObject() && child->material()) renderList.emplace_back(child);
}

void SetRenderQueue::Step() {
    actualRenderQueue = mPanel ? mPanel->startingRenderQueue + gapToPanel : renderQueue;
    if (renderer && renderer->material()) {
        renderer->sortingOrder = sortingOrder;
        QueueMaterials(*renderer, actualRenderQueue);
    }
    if (isIncludeChildren) {
        for (const auto& entry : renderList) {
            Engine::Renderer* child = entry.Get();
            if (!child) continue;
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
    if (!renderQSought_) {
        Engine::GameObject* carrier = GetGameObject()->FindChild(renderqueuename);
        if (!carrier) return;
        renderQSought_ = true;
        renderQ = carrier->GetComponent<SetRenderQueue>();
    }
    SetRenderQueue* target = renderQ.Get();
    const int queue = texture ? texture->drawCallRenderQueue() : -1;
    if (target && queue >= 0) target->renderQueue = queue;
}

void RegisterRenderQueueTemplate() {
    UI::RegisterTemplateComponentWithTexts(
        "Vek.Module.Widgets.SetRenderQueue",
        [](Engine::GameObject& node, const UI::TemplateTexts& texts) -> Engine::Component* {
            auto* order = node.AddComponent<SetRenderQueue>();
            const auto number = [&texts](const char* key, int fallback) {
                const auto found = texts.find(key);
                return found == texts.end() ? fallback : std::atoi(found->second.c_str());
            };
            order->isIncludeChildren = number("isIncludeChildren", 0) != 0;
            order->renderQueue = number("renderQueue", order->renderQueue);
            return order;
        });
}

} // namespace Vek::Module::Widgets
