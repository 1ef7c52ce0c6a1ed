#pragma once
// A panel gathers the widgets below it into one draw order: panels draw by depth,
// their widgets by widget depth. A panel may clip its widgets to a soft region that
// scroll views move through the clip offset.

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"
#include "engine/ui/UIDefs.h"

#include <array>
#include <vector>

namespace Vek::Engine {

class UIWidget;

class UIPanel : public CloneableComponent<UIPanel> {
public:
    enum class RenderQueue { Automatic, StartAt, Explicit };
    enum class Clipping { None, TextureMask, SoftClip, ConstrainButDontClip };

    ~UIPanel() override;

    // Every panel that exists (active or not), in creation order.
    static const std::vector<UIPanel*>& list();

    int depth() const { return depth_; }
    void depth(int value) { depth_ = value; }
    float alpha = 1.f;
    // Own alpha times the alpha of the panels above.
    float finalAlpha() const;

    RenderQueue renderQueue = RenderQueue::Automatic;
    int startingRenderQueue = 3000;
    // Queue given by the last AssignRenderQueues.
    int finalRenderQueue = 3000;

    Clipping clipping = Clipping::None;
    Vector4 baseClipRegion{0.f, 0.f, 300.f, 200.f}; // centre x, y, width, height in panel space
    Vector2 clipSoftness{4.f, 4.f};
    Vector2 clipOffset() const { return clipOffset_; }
    void clipOffset(Vector2 offset);
    bool hasClipping() const { return clipping == Clipping::SoftClip || clipping == Clipping::TextureMask; }
    // The region in panel space after the offset.
    Vector4 finalClipRegion() const;

    // Runs after the clip offset changed (scroll views move it).
    UIDelegate<UIPanel*> onClipMove;
    // Runs after AssignRenderQueues gave this panel its queue.
    std::vector<std::function<void()>> onGeometryUpdated;

    // Left, top, right and bottom mid points of the panel's view (its clip region, or
    // the screen of its UI root) in the space of `relativeTo` (world when null).
    std::array<Vector3, 4> GetSides(const GameObject* relativeTo) const;
    // The clip region's size, or the screen in UI units.
    Vector2 GetViewSize() const;
    // Whether a world point lies inside this panel's clip region (always without clipping).
    bool IsVisible(Vector3 worldPoint) const;

    // Widgets drawn by this panel: below it, not below a nearer panel.
    std::vector<UIWidget*> Widgets(bool includeInactive = false) const;

    // Orders the active panels by depth and gives each its final render queue:
    // automatic ones take the next free queue from 3000 up, start-at ones their
    // starting queue (and the following ones continue from there), explicit ones
    // exactly their starting queue.
    static void AssignRenderQueues();
    // The highest final render queue among the active panels; 3000 when there are none.
    static int MaxRenderQueue();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int depth_ = 0;
    Vector2 clipOffset_{};
};

} // namespace Vek::Engine
