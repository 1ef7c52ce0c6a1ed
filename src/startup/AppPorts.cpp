/*
 * Gives the ports the core can serve itself a default that looks up its manager at the moment of
 * the call, so the ports may be built before those managers exist.
 */
#include "startup/AppPorts.h"

#include "core/Debugger.h"
#include "core/ModuleRoot.h"
#include "data/config/ConfigManager.h"
#include "ui/framework/MenuManager.h"

namespace Vek::Core {

// Until a feature plugs its steps, the game start runs steps that do nothing.
AppPorts::AppPorts() : gameStart{"AppPorts.gameStart", std::make_shared<IGameStartSteps>()} {
    openMenu = [](int menuId) {
        if (Module::UI::MenuManager::instance)
            Module::UI::MenuManager::instance->OpenMenu(menuId);
        else
            Debugger::LogWarning("AppPorts: no window manager; menu " + std::to_string(menuId) +
                                 " stays closed");
    };
    loadAccountLocalData = [] {};
    // With no configuration manager the call returns silently, unlike openMenu, which logs a
    // warning.
    startConfigLoad = [] {
        if (ConfigManager::instance) ConfigManager::instance->Initialize();
    };
    initDefer = [] {
        if (ModuleRoot::instance) ModuleRoot::instance->InitDefer();
    };
}

// Built on first use, so a feature can plug its hooks at any point of start-up.
AppPorts& AppPorts::Current() {
    static AppPorts ports;
    return ports;
}

} // namespace Vek::Core
