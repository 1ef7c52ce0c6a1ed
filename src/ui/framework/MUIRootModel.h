#pragma once
// The UI root and its two cameras, found by name, and the depth bands windows open in.

#include "engine/scene/Vector.h"
#include "ui/framework/MenuEnums.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

namespace Vek::Engine {
class UICamera;
class UIPanel;
class UIRoot;
} // namespace Vek::Engine

namespace Vek::Module::UI {

struct MUIRootModel {
    static constexpr std::string_view UIROOT_NAME = "UIRoot-Mix";
    static constexpr std::string_view M3D_CAMERA_NAME = "Camera-3D";
    static constexpr std::string_view M2D_CAMERA_NAME = "Camera-2D";
    static constexpr int kLayer3D = 16;
    static constexpr int kLayer2D = 17;
    static constexpr int CAMERA_DEPTH_UP = 2;
    static constexpr int CAMERA_DEPTH_DOWN = 1;
    static constexpr int BASIC_RENDER_QUEUE = 3000;

    static Engine::UIRoot* MUIRoot();
    static Engine::UIPanel* MRootPanel();
    static Engine::UICamera* M3DCamera();
    static Engine::UICamera* M2DCamera();
    static Engine::Vector2 ActualViewSize();

    // Keeps only "UIRoot-Mix" active and pins the cameras to their layers.
    static void ResetUIRootAndCamera();
    // Forgets every cached object (tests, logout of the whole scene).
    static void Forget();

    // Band start of a show class: 1, 101, 201, 301, 401; 0 for none.
    static int BandStart(MenuShowType type);
    // Depth at which a window of `type` opens: one above the deepest panel (up to 500)
    // of the other visible windows of its class, or its band start.
    static int GetNextPanelDepth(MenuShowType type, std::int32_t menuId, const WindowDict& windows);
    static int MaxUIRenderQueue();
    // The highest render queue fixed by a render-queue component under the active windows of
    // `windows`: its panel's starting queue plus its gap where it is bound to a panel, else its
    // own queue; 0 when there is none.
    static int MaxSetRenderQueue(const WindowDict& windows);
};

} // namespace Vek::Module::UI
