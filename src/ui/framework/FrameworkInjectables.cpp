/*
 * Registers managers that already exist elsewhere, so the registry is given a way to reach each
 * instance and doesn't construct one.
 */
#include "ui/framework/FrameworkInjectables.h"

#include "core/InjectItemAttribute.h"
#include "engine/inject/TypeRegistry.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/ModuleManager.h"

namespace Vek::Module::UI {

void RegisterInjectables(Engine::TypeRegistry& registry) {
    // The getter reads `instance` when called, so registration may come before the manager exists;
    // until then it yields null.
    registry.AddExisting<MenuManager>(
        "Vek.Module.UI.MenuManager", [] { return MenuManager::instance.get(); },
        Core::InjectItemAttribute{.single = true});
    registry.AddExisting<ModuleManager>(
        "Vek.Module.UI.ModuleManager", [] { return ModuleManager::instance.get(); },
        Core::InjectItemAttribute{.single = true});
}

} // namespace Vek::Module::UI
