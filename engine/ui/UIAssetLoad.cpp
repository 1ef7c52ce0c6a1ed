/*
 * Forwards asset requests to one process-wide hook.
 */
#include "engine/ui/UIAssetLoad.h"

#include "engine/log/EngineLog.h"

namespace Vek::Engine {

// Returned by reference, so assigning to the result installs the loader.
AssetLoadHook& UIAssetLoad::Hook() {
    static AssetLoadHook hook;
    return hook;
}

void UIAssetLoad::Load(const std::string& name, bool isResourceAsync, AssetLoadCallback callback) {
    if (const AssetLoadHook& hook = Hook()) {
        hook(name, isResourceAsync, std::move(callback));
        return;
    }
    // The callback is not called on this path.
    EngineLog::Write(LogType::Warning, "no asset loader to load " + name);
}

} // namespace Vek::Engine
