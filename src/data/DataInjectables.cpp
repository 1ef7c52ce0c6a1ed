/*
 * Enters the asset manager as an existing object, fetched through a callback, the signal as a
 * single instance, and the command without that flag. The command only logs when it is executed.
 */
#include "data/DataInjectables.h"

#include "data/AssetManager.h"
#include "data/DataLog.h"
#include "engine/inject/TypeRegistry.h"

namespace Vek::Core {

void AssetListCommand::Execute() { DataLog::Info("AssetListCommand Execute"); }

void RegisterDataInjectables(Engine::TypeRegistry& registry) {
    registry.AddExisting<AssetManager>(
        "Vek.Core.AssetManager", [] { return AssetManager::instance.get(); },
        Engine::InjectableInfo{.single = true});
    registry.Add<AssetListSignal>("Vek.Core.AssetListSignal", Engine::InjectableInfo{.single = true});
    registry.Add<AssetListCommand>("Vek.Core.AssetListCommand");
}

} // namespace Vek::Core
