/*
 * Finds the UI root, its panel and its two cameras by name and works out the depths and render
 * queues at which windows are stacked. The getters share one cache and search again whenever an
 * entry is empty or its object is gone, so a failed search is simply repeated at the next call.
 * The depth and queue methods keep nothing and work from the window table they are given or from
 * the live panels.
 */
#include "ui/framework/MUIRootModel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "ui/framework/FixedRenderQueue.h"
#include "ui/framework/MenuConfig.h"
#include "ui/framework/Window.h"

#include <algorithm>

namespace Vek::Module::UI {

using Engine::GameObject;
using Engine::Ref;
using Engine::UICamera;
using Engine::UIPanel;
using Engine::UIRoot;

namespace {
// The Ref entries turn null when their object is destroyed. The root list holds plain pointers and
// is only as fresh as the last ResetUIRootAndCamera.
struct Cache {
    Ref<UIRoot> mUIRoot;
    Ref<UIPanel> mRootPanel;
    Ref<UICamera> m3DCamera;
    Ref<UICamera> m2DCamera;
    std::vector<UIRoot*> mUIRootList;
};
Cache& State() {
    static Cache cache;
    return cache;
}

// A camera counts only when it is active and lies below the found root, so one of the same name
// under another root is passed over.
UICamera* FindCamera(std::string_view name) {
    UIRoot* root = MUIRootModel::MUIRoot();
    if (!root) return nullptr;
    for (UICamera* camera : UICamera::list()) {
        const GameObject* object = camera->GetGameObject();
        if (object && object->ActiveInHierarchy() && object->Name() == name &&
            object->IsChildOf(root->GetGameObject()))
            return camera;
    }
    return nullptr;
}
} // namespace

UIRoot* MUIRootModel::MUIRoot() {
    Cache& c = State();
    if (!c.mUIRoot)
        for (UIRoot* root : UIRoot::list())
            if (root->GetGameObject() && root->GetGameObject()->Name() == UIROOT_NAME) {
                c.mUIRoot = root;
                break;
            }
    return c.mUIRoot.Get();
}

UIPanel* MUIRootModel::MRootPanel() {
    Cache& c = State();
    if (!c.mRootPanel)
        if (UIRoot* root = MUIRoot()) c.mRootPanel = root->GetGameObject()->GetComponent<UIPanel>();
    return c.mRootPanel.Get();
}

// Activity is checked only during the search: once cached, a camera is still returned after it has
// been switched off.
UICamera* MUIRootModel::M3DCamera() {
    Cache& c = State();
    if (!c.m3DCamera) c.m3DCamera = FindCamera(M3D_CAMERA_NAME);
    return c.m3DCamera.Get();
}

UICamera* MUIRootModel::M2DCamera() {
    Cache& c = State();
    if (!c.m2DCamera) c.m2DCamera = FindCamera(M2D_CAMERA_NAME);
    return c.m2DCamera.Get();
}

Engine::Vector2 MUIRootModel::ActualViewSize() {
    UIRoot* root = MUIRoot();
    UIPanel* panel = MRootPanel();
    if (!root) return UIRoot::ScreenSize();
    Engine::Vector2 view = panel ? panel->GetViewSize() : root->ViewSize();
    // The panel's view is already in UI units; without a panel the root's is.
    return view;
}

// The roots come first because FindCamera skips inactive cameras: those below a root that is still
// off would not be found.
void MUIRootModel::ResetUIRootAndCamera() {
    Cache& c = State();
    // The loop walks this copy, so switching objects can't disturb it even if that changes
    // UIRoot::list().
    c.mUIRootList = UIRoot::list();
    for (UIRoot* root : c.mUIRootList) {
        GameObject* object = root->GetGameObject();
        bool keep = object->Name() == UIROOT_NAME;
        if (object->ActiveSelf() != keep) object->SetActive(keep);
    }
    // The mask has a single bit set, so the camera draws its own layer and no other.
    if (UICamera* camera = M3DCamera(); camera && camera->cullingMask != (1u << kLayer3D))
        camera->cullingMask = 1u << kLayer3D;
    if (UICamera* camera = M2DCamera(); camera && camera->cullingMask != (1u << kLayer2D))
        camera->cullingMask = 1u << kLayer2D;
    // The angle grows in proportion to the root's height: 640 gives 60 degrees and 960 gives 90.
    if (UICamera* camera = M3DCamera())
        if (UIRoot* root = MUIRoot())
            camera->fieldOfView = static_cast<float>(root->activeHeight()) / 640.f * 60.f;
}

void MUIRootModel::Forget() { State() = Cache{}; }

// Bands start 100 apart, so an ordinary popup, from 201, lies above the main UI, from 101.
int MUIRootModel::BandStart(MenuShowType type) {
    switch (type) {
        case MenuShowType::FullScreen:
            return 1;
        case MenuShowType::MainUI:
            return 101;
        case MenuShowType::Popup:
            return 201;
        case MenuShowType::Special:
            return 301;
        case MenuShowType::Stick:
            return 401;
        case MenuShowType::None:
            return 0;
    }
    return 0;
}

// Gives one more than the highest panel among the active windows of the same type. The first popup
// gets 201; if another popup has panels at 201 and 205, the next gets 206.
int MUIRootModel::GetNextPanelDepth(MenuShowType type, std::int32_t menuId, const WindowDict& windows) {
    if (type == MenuShowType::None) return 0;
    int highest = BandStart(type) - 1;
    for (const auto& [id, ref] : windows) {
        Window* window = ref.Get();
        // The window's own entry is left out, otherwise reopening it would raise it above its own
        // panels each time.
        if (id == menuId || !window || !window->GetGameObject() || !window->GetGameObject()->ActiveSelf())
            continue;
        if (!window->MMenuConfig() || window->MMenuShowType() != type) continue;
        // Panels above the ceiling are ignored, so that one very high panel doesn't push up every
        // window opened later.
        for (UIPanel* panel : window->AllPanels())
            if (panel->depth() <= Window::kDepthCeiling) highest = std::max(highest, panel->depth());
    }
    return highest + 1;
}

int MUIRootModel::MaxUIRenderQueue() {
    // Queues are assigned first so that the maximum reflects the panels as they are now.
    UIPanel::AssignRenderQueues();
    return UIPanel::MaxRenderQueue();
}

// Answers 0 when no active window holds such a component.
int MUIRootModel::MaxSetRenderQueue(const WindowDict& windows) {
    int highest = 0;
    for (const auto& [id, ref] : windows) {
        const Window* window = ref.Get();
        if (!window || !window->GetGameObject() || !window->GetGameObject()->ActiveSelf()) continue;
        for (const IFixedRenderQueue* fixed :
             window->GetGameObject()->GetComponentsInChildren<IFixedRenderQueue>())
            highest = std::max(highest, fixed->FixedRenderQueue());
    }
    return highest;
}

} // namespace Vek::Module::UI
