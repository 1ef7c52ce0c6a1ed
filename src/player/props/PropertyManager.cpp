/*
 * Moves the loaded attribute rows from the configuration manager into PropConfig, and registers
 * the manager and the table's loader. Initialize works through the pointer that Inject fills, so
 * Inject runs first; with no pointer or no table it logs a warning and carries on.
 */
#include "player/props/PropertyManager.h"

#include "core/Debugger.h"
#include "core/InjectItemAttribute.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/Injector.h"
#include "player/props/PropConfigLoader.h"
#include "startup/ModelCatalog.h"

namespace Vek::Module::Props {

void PropertyManager::Inject(Engine::Injector& injector) {
    // Only the raw pointer is kept, so this class does not keep the configuration manager alive. A
    // failed lookup leaves an earlier value in place.
    if (auto found = injector.Get<Core::ConfigManager>()) configManager = found.get();
}

void PropertyManager::Initialize() {
    std::shared_ptr<PropConfigLoader> table;
    if (configManager) table = configManager->GetCustomConfig<PropConfigLoader>();
    if (table) {
        PropConfig::Initialize(table->propConfigs());
    } else {
        Core::Debugger::LogWarning(
            "PropertyManager: no attribute table \"property\"; attributes have no rows");
    }
    // Set on both paths: a missing table shows in the log, not in the status.
    status = Core::InitState::Inited;
}

void RegisterPropsInjectables(Engine::TypeRegistry& registry) {
    constexpr Core::InjectItemAttribute kSingle{.single = true, .autogen = true};
    Core::AddModel<PropertyManager>(registry, "Vek.Module.Props.PropertyManager", kSingle);
}

void RegisterPropsConfigs(Core::ConfigManager& manager) { manager.RegisterCustom<PropConfigLoader>(); }

} // namespace Vek::Module::Props
