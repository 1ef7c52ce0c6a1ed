/*
 * Runs the screen manager's life cycle and its per-frame polling of the device. Awake and Start
 * register the object as the shared instance that the static notch query reads, and OnDestroy
 * takes it back. Each Update first follows the orientation and then handles the back key, handing
 * the visible reactions to hooks that other layers set. Without a device, polling and setup do
 * nothing.
 */
#include "platform/ScreenManager.h"

#include "core/Debugger.h"
#include "core/ModuleRoot.h"
#include "engine/scene/Application.h"
#include "engine/ui/UIWidget.h"

#include <string>

namespace Vek::Core {

Core::Hook<ScreenManager*> ScreenManager::instance{"ScreenManager.instance"};

// Adds to the current offsets instead of setting them, so a second call on the same widget makes
// the shift 120.
void ScreenManager::InsetFromNotch(Engine::UIWidget& widget) {
    widget.leftAnchor.absolute += IPhoneXDis;
    widget.rightAnchor.absolute += IPhoneXDis;
}

std::string_view OrientationName(DeviceOrientation orientation) {
    switch (orientation) {
        case DeviceOrientation::Unknown:
            return "Unknown";
        case DeviceOrientation::Portrait:
            return "Portrait";
        case DeviceOrientation::PortraitUpsideDown:
            return "PortraitUpsideDown";
        case DeviceOrientation::LandscapeLeft:
            return "LandscapeLeft";
        case DeviceOrientation::LandscapeRight:
            return "LandscapeRight";
        case DeviceOrientation::FaceUp:
            return "FaceUp";
        case DeviceOrientation::FaceDown:
            return "FaceDown";
    }
    // Reached only by a value outside the enumeration. The switch has no default, so compilers can
    // warn when a new enumerator lacks a case.
    return "Unknown";
}

namespace {

bool IsLandscape(DeviceOrientation orientation) {
    return orientation == DeviceOrientation::LandscapeLeft ||
           orientation == DeviceOrientation::LandscapeRight;
}

} // namespace

bool ScreenManager::IsIPhoneX() {
    const ScreenManager* screen = instance;
    // Also false when the manager was built without a device.
    return screen && screen->device_ && screen->device_->HasNotch();
}

ScreenManager::ScreenManager(std::shared_ptr<IScreenDevice> device) : device_(std::move(device)) {}

void ScreenManager::Awake() {
    instance = this;
    cachedorientation_ = DeviceOrientation::Unknown;
}

void ScreenManager::Start() {
    instance = this;
    Debugger::Log("ScreenManager Start ===> " + ModuleRoot::SinceStartup());
    if (!device_) return;
    device_->SetNeverSleep();
    device_->SetAutorotation(false, false, true, true);
}

void ScreenManager::OnDestroy() {
    // A newer manager may have registered itself already; destroying the older one must not clear
    // that registration.
    if (instance == this) instance = nullptr;
}

void ScreenManager::Update() {
    if (!device_) return;
    FollowOrientation(device_->Orientation());
    if (device_->BackKeyDown()) OnBackKey();
}

void ScreenManager::FollowOrientation(DeviceOrientation orientation) {
    // Portrait, face-up and unknown readings are dropped without touching the cache. Left, face
    // up, left therefore changes nothing, while left, face up, right counts as one turn.
    if (!IsLandscape(orientation) || orientation == cachedorientation_) return;
    Debugger::Log("Device Orientation = " + std::string(OrientationName(orientation)));
    // Turning the device over from one landscape side to the other shows or hides
    // the debug panel; the first landscape orientation after start does not.
    if (IsLandscape(cachedorientation_) && isShowDebugPanel) {
        if (Engine::GameObject* panel = logPanel.Get()) panel->SetActive(!panel->ActiveSelf());
    }
    if (showFloatingToolBar) showFloatingToolBar();
    // Stored last, because the panel check above needs the previous orientation.
    cachedorientation_ = orientation;
}

void ScreenManager::OnBackKey() {
    // The quit alert is the fallback, used when the hook is unset or answers that the platform has
    // no dialog. The application quits only from the alert's confirm callback.
    if (openPlatformExitDialog && openPlatformExitDialog()) return;
    if (showQuitAlert) showQuitAlert([] { Engine::Application::Quit(); });
}

void ScreenManager::OpenImmersiveMode() {
    if (Engine::Application::Platform() != Engine::PlatformKind::Android || !device_) return;
    Debugger::Log("ScreenManager OpenImmersiveMode");
    try {
        // The sticky immersive flag exists from API level 19 on; older systems are left as they
        // are.
        if (device_->AndroidSdkLevel() < 19) return;
        int flags = 0;
        for (const char* name : {"SYSTEM_UI_FLAG_LAYOUT_STABLE", "SYSTEM_UI_FLAG_LAYOUT_HIDE_NAVIGATION",
                                 "SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN", "SYSTEM_UI_FLAG_HIDE_NAVIGATION",
                                 "SYSTEM_UI_FLAG_FULLSCREEN", "SYSTEM_UI_FLAG_IMMERSIVE_STICKY"}) {
            // The constants are single bits, so OR combines them. If a lookup throws, the
            // visibility call below is never reached and no partial set is applied.
            flags |= device_->AndroidViewConstant(name);
        }
        device_->SetSystemUiVisibility(flags);
    } catch (const std::exception& error) {
        Debugger::LogException("ScreenManager OpenImmersiveMode failed: ", error);
    }
}

} // namespace Vek::Core
