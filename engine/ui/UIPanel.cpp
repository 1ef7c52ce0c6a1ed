/*
 * Keeps a registry of panels, which Awake fills and destruction empties, and hands out render
 * queues by walking it in depth order. The clip region is stored as a base plus an offset, and the
 * view size, the sides and the visibility test all read it through that pair. Alpha, view size and
 * widget ownership are looked up in the object tree on each call, so they follow a panel that is
 * moved to another parent.
 */
#include "engine/ui/UIPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>

namespace Vek::Engine {
namespace {
std::vector<UIPanel*>& Panels() {
    static std::vector<UIPanel*> panels;
    return panels;
}
} // namespace

// Erasing a pointer that is no longer listed does nothing, so a panel may pass through both
// OnDestroy and this.
UIPanel::~UIPanel() { std::erase(Panels(), this); }

const std::vector<UIPanel*>& UIPanel::list() { return Panels(); }

void UIPanel::Awake() {
    if (std::find(Panels().begin(), Panels().end(), this) == Panels().end()) Panels().push_back(this);
}

void UIPanel::OnDestroy() { std::erase(Panels(), this); }

float UIPanel::finalAlpha() const {
    float value = alpha;
    // The search starts at the parent object so that the panel does not find itself. An alpha of
    // 0.5 below another 0.5 gives 0.25.
    const GameObject* parent = GetGameObject() ? GetGameObject()->Parent() : nullptr;
    if (const UIPanel* above = parent ? parent->GetComponentInParent<UIPanel>() : nullptr)
        value *= above->finalAlpha();
    return value;
}

void UIPanel::clipOffset(Vector2 offset) {
    // Handlers run only on a real change, and after the new offset is stored, so they can read it
    // from the panel.
    if (offset == clipOffset_) return;
    clipOffset_ = offset;
    onClipMove(this);
}

Vector4 UIPanel::finalClipRegion() const {
    return {baseClipRegion.x + clipOffset_.x, baseClipRegion.y + clipOffset_.y, baseClipRegion.z,
            baseClipRegion.w};
}

Vector2 UIPanel::GetViewSize() const {
    if (clipping != Clipping::None) return {baseClipRegion.z, baseClipRegion.w};
    const UIRoot* root = GetGameObject() ? GetGameObject()->GetComponentInParent<UIRoot>() : nullptr;
    return root ? root->ViewSize() : UIRoot::ScreenSize();
}

std::array<Vector3, 4> UIPanel::GetSides(const GameObject* relativeTo) const {
    const GameObject* self = GetGameObject();
    Vector4 region{0.f, 0.f, 0.f, 0.f};
    Vector2 size = GetViewSize();
    if (clipping != Clipping::None) region = finalClipRegion();
    region.z = size.x;
    region.w = size.y;
    float hx = region.z * 0.5f, hy = region.w * 0.5f;
    // A region centred on 0, 0 with size 300 by 200 gives (-150, 0), (0, 100), (150, 0) and (0,
    // -100).
    std::array<Vector3, 4> sides{Vector3{region.x - hx, region.y, 0.f}, Vector3{region.x, region.y + hy, 0.f},
                                 Vector3{region.x + hx, region.y, 0.f},
                                 Vector3{region.x, region.y - hy, 0.f}};
    // Without clipping the view is the screen, centred on the UI root.
    const GameObject* space = self;
    if (clipping == Clipping::None) {
        const UIRoot* root = self ? self->GetComponentInParent<UIRoot>() : nullptr;
        space = root ? root->GetGameObject() : nullptr;
    }
    // Converts through world space; with no root to start from, the points are taken as world
    // points already.
    for (Vector3& side : sides) {
        if (space) side = space->TransformPoint(side);
        if (relativeTo) side = relativeTo->InverseTransformPoint(side);
    }
    return sides;
}

bool UIPanel::IsVisible(Vector3 worldPoint) const {
    // ConstrainButDontClip passes here too: its region sets the view size and sides but hides
    // nothing.
    if (!hasClipping() || !GetGameObject()) return true;
    Vector3 local = GetGameObject()->InverseTransformPoint(worldPoint);
    Vector4 r = finalClipRegion();
    return local.x >= r.x - r.z * 0.5f && local.x <= r.x + r.z * 0.5f && local.y >= r.y - r.w * 0.5f &&
           local.y <= r.y + r.w * 0.5f;
}

std::vector<UIWidget*> UIPanel::Widgets(bool includeInactive) const {
    std::vector<UIWidget*> widgets;
    if (!GetGameObject()) return widgets;
    // The search also reaches widgets below nested panels, so each one is asked which panel it
    // belongs to.
    for (UIWidget* widget : GetGameObject()->GetComponentsInChildren<UIWidget>(includeInactive))
        if (widget->panel() == this) widgets.push_back(widget);
    return widgets;
}

void UIPanel::AssignRenderQueues() {
    std::vector<UIPanel*> active;
    for (UIPanel* panel : Panels())
        if (panel->IsActiveAndEnabled()) active.push_back(panel);
    // A stable sort keeps panels of equal depth in registry order, so their queues do not swap
    // between calls.
    std::stable_sort(active.begin(), active.end(),
                     [](const UIPanel* a, const UIPanel* b) { return a->depth_ < b->depth_; });
    // Automatic, StartAt 3100, Automatic, Explicit 2900, Automatic, in depth order, get 3000,
    // 3100, 3101, 2900 and 3102: an explicit panel leaves the counter alone.
    int next = 3000;
    for (UIPanel* panel : active) {
        switch (panel->renderQueue) {
            case RenderQueue::Automatic:
                panel->finalRenderQueue = next++;
                break;
            case RenderQueue::StartAt:
                panel->finalRenderQueue = panel->startingRenderQueue;
                next = panel->startingRenderQueue + 1;
                break;
            case RenderQueue::Explicit:
                panel->finalRenderQueue = panel->startingRenderQueue;
                break;
        }
        // Runs over a copy, so a handler may change the list. Panels later in the order still hold
        // their previous queue at this point.
        for (const auto& handler : std::vector<std::function<void()>>(panel->onGeometryUpdated)) handler();
    }
}

int UIPanel::MaxRenderQueue() {
    int highest = 3000;
    bool any = false;
    for (const UIPanel* panel : Panels()) {
        if (!panel->IsActiveAndEnabled()) continue;
        // The first active panel replaces the starting 3000, so a lone explicit panel at 2900
        // yields 2900.
        highest = any ? std::max(highest, panel->finalRenderQueue) : panel->finalRenderQueue;
        any = true;
    }
    return highest;
}

} // namespace Vek::Engine
