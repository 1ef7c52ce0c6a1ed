/*
 * Fills in the callbacks of the screen manager: the platform's when the component is added, the
 * quit alert's in a separate call that needs the alert view.
 */
#include "ScreenWiring.h"

#include "engine/scene/GameObject.h"
#include "platform/HeadlessScreen.h"
#include "platform/IPlatformService.h"
#include "platform/PlatformManager.h"
#include "platform/ScreenManager.h"
#include "ui/sysmsg/AlertWithButtonView.h"
#include "ui/text/Localized.h"

#include <functional>
#include <memory>

namespace Vek::App {
namespace {
constexpr int kQuitText = 0;
}

void AddScreenManager(Engine::GameObject& root, Core::PlatformManager& platform, bool notchedScreen) {
    auto* screen =
        root.AddComponent<Core::ScreenManager>(std::make_shared<Core::HeadlessScreen>(notchedScreen));
    // The platform manager is held by reference and must outlive these callbacks. Its service is
    // read at each call, so it may be set later; false tells the caller that no exit was started.
    screen->openPlatformExitDialog = [&platform] {
        if (!platform.service || !platform.service->IsSupportPlatformExit()) return false;
        platform.service->PlatformExit();
        return true;
    };
    screen->showFloatingToolBar = [&platform] {
        if (platform.service) platform.ShowPlatformToolBar();
    };
}

void WireQuitAlert(Core::ScreenManager& screen, Module::Sysmsg::AlertWithButtonView& alert) {
    // The view is looked up again at each call; without a view or its window the answer is false
    // and onConfirm is dropped.
    screen.showQuitAlert =
        [shown = Engine::Ref<Module::Sysmsg::AlertWithButtonView>(&alert)](std::function<void()> onConfirm) {
            Module::Sysmsg::AlertWithButtonView* view = shown.Get();
            Engine::GameObject* window = view ? view->GetGameObject() : nullptr;
            if (!window) return false;
            window->SetActive(true);
            view->Restart(
                Utils::Localized::Instance().Replace(kQuitText),
                [onConfirm = std::move(onConfirm)](int) { onConfirm(); }, kQuitText, true, false);
            return true;
        };
}

} // namespace Vek::App
