#pragma once
// Keeping 3D renderers (particle effects, models) in their place among the interface
// panels: SetRenderQueue gives the renderers of its object a render queue (fixed, or
// its panel's plus a gap) and a sorting order every frame; TraceRenderQueue lets such
// an effect follow the queue of the texture widget it belongs to.

#include "engine/scene/Component.h"
#include "ui/framework/FixedRenderQueue.h"

#include <string>
#include <vector>

namespace Vek::Engine {
class Renderer;
class UIPanel;
class UITexture;
} // namespace Vek::Engine

namespace Vek::Module::Widgets {

class SetRenderQueue : public Engine::CloneableComponent<SetRenderQueue>, public UI::IFixedRenderQueue {
public:
    bool isIncludeChildren = false;
    bool runOnlyOnce = false;
    Engine::UIPanel* mPanel = nullptr;
    int gapToPanel = 0;
    int sortingOrder = 0;
    int renderQueue = 3000;
    bool isSetOrder = true;
    int actualRenderQueue = 0;

    // Collects the renderers below the object again (after its contents changed).
    void ResetAllRenderers();
    // Its panel's starting queue plus the gap, or its own queue without a panel.
    int FixedRenderQueue() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Start() override;
    void LateUpdate() override { Step(); }

private:
    void Step();

    std::vector<Engine::Ref<Engine::Renderer>> renderList;
    Engine::Renderer* renderer = nullptr;
};

class TraceRenderQueue : public Engine::CloneableComponent<TraceRenderQueue> {
public:
    Engine::UIPanel* panel = nullptr;
    std::string renderqueuename; // child path of the object carrying the SetRenderQueue
    Engine::UITexture* texture = nullptr;

    // The handler of the panel's geometry update.
    void UpdateRenderQueue();
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Start() override;

private:
    Engine::Ref<SetRenderQueue> renderQ;
    bool renderQSought_ = false;
};

// "Vek.Module.Widgets.SetRenderQueue" on window templates, with its texts "isIncludeChildren",
// "runOnlyOnce", "isSetOrder" (0 or 1), "gapToPanel", "sortingOrder" and "renderQueue".
void RegisterRenderQueueTemplate();

} // namespace Vek::Module::Widgets
