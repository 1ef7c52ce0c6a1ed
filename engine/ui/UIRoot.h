#pragma once
// Top of a widget tree. UI units equal world units under the root; the root maps the
// screen onto `activeHeight` units of height.

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

#include <vector>

namespace Vek::Engine {

class UIRoot : public CloneableComponent<UIRoot> {
public:
    ~UIRoot() override;

    // Every root that exists, in creation order.
    static const std::vector<UIRoot*>& list();

    // Screen size in pixels; the headless client keeps the design size.
    static Vector2 ScreenSize();
    static void SetScreenSize(Vector2 pixels);

    int manualHeight = 640;
    int activeHeight() const { return manualHeight; }
    // UI units per screen pixel.
    float pixelSizeAdjustment() const;
    // The screen in UI units.
    Vector2 ViewSize() const;

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Vek::Engine
