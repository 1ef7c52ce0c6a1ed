#include "startup/AppPorts.h"

#include "core/Debugger.h"
#include "core/ModuleRoot.h"
#include "data/config/ConfigManager.h"
#include "ui/framework/MenuManager.h"

namespace Vek::Core {

namespace {

// The game start's feature steps while no feature plugged its own: each step does nothing
// and says so once.
class NeutralGameStartSteps final : public IGameStartSteps {
public:
    void RefreshHeroMenuRedPoint() override { mark_.Answered(); }
    void RebuildHeroItems() override { mark_.Answered(); }
    void RefreshYokesAndHorses() override { mark_.Answered(); }
    void RetainHeroAvatars() override { mark_.Answered(); }
    void StartFeatureHooks() override { mark_.Answered(); }
    void RecheckAssembly() override { mark_.Answered(); }

private:
    HookStandIn mark_{"AppPorts.gameStart"};
};

} // namespace

AppPorts::AppPorts() : gameStart(std::make_shared<NeutralGameStartSteps>()) {
    openMenu = [](int menuId) {
        if (Module::UI::MenuManager::instance)
            Module::UI::MenuManager::instance->OpenMenu(menuId);
        else
            Debugger::LogWarning("AppPorts: no window manager; menu " + std::to_string(menuId) +
                                 " stays closed");
    };
    loadAccountLocalData = [] {};
    startConfigLoad = [] {
        if (ConfigManager::instance) ConfigManager::instance->Initialize();
    };
    initDefer = [] {
        if (ModuleRoot::instance) ModuleRoot::instance->InitDefer();
    };
}

AppPorts& AppPorts::Current() {
    static AppPorts ports;
    return ports;
}

} // namespace Vek::Core
