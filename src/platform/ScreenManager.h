#pragma once
// Owns the device screen: keeps it awake, allows the two landscape orientations
// only, follows orientation changes, turns the back key into the platform's exit
// dialog or a quit alert, and switches Android's immersive full-screen mode.

#include "core/Hook.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "platform/ScreenDevice.h"

#include <functional>
#include <memory>

namespace Vek::Engine {
class UIWidget;
}

namespace Vek::Core {

class ScreenManager : public Engine::Component {
public:
    static Core::Hook<ScreenManager*> instance;
    // The margin views add on screens with a notch.
    static constexpr int IPhoneXDis = 60;
    // Moves a widget's left and right anchors in by that margin.
    static void InsetFromNotch(Engine::UIWidget& widget);

    // Whether the screen needs notch margins: the device's screen has a notch. False
    // while there is no screen manager.
    static bool IsIPhoneX();

    explicit ScreenManager(std::shared_ptr<IScreenDevice> device = nullptr);

    // Scene settings.
    bool isShowDebugPanel = false;
    Engine::Ref<Engine::GameObject> logPanel;
    Engine::GameObject* LogPanel() const { return logPanel.Get(); }

    // Set by the platform and UI layers. The exit dialog hook opens the platform's
    // dialog and answers whether there is one; the quit alert hook shows the root's
    // alert (text 0, with a cancel button) and answers whether it exists.
    Core::Hook<bool()> openPlatformExitDialog{"ScreenManager.openPlatformExitDialog"};
    Core::Hook<bool(std::function<void()> onConfirm)> showQuitAlert{"ScreenManager.showQuitAlert"};
    Core::Hook<void()> showFloatingToolBar{"ScreenManager.showFloatingToolBar"};

    DeviceOrientation cachedorientation() const { return cachedorientation_; }

    // Android only; failures are logged and ignored.
    void OpenImmersiveMode();

    std::string_view TypeName() const override { return "ScreenManager"; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FollowOrientation(DeviceOrientation orientation);
    void OnBackKey();

    std::shared_ptr<IScreenDevice> device_;
    DeviceOrientation cachedorientation_ = DeviceOrientation::Unknown;
};

} // namespace Vek::Core
