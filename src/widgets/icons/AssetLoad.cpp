#include "widgets/icons/AssetLoad.h"

#include "core/Debugger.h"
#include "data/AssetManager.h"

namespace Vek::Module::CommonUI {

WidgetAssetLoader& WidgetAssetLoaderHook() {
    static WidgetAssetLoader hook;
    return hook;
}

void LoadWidgetAsset(const std::string& name, bool isResourceAsync, Core::LoadCallback callback) {
    if (auto& hook = WidgetAssetLoaderHook()) {
        hook(name, isResourceAsync, std::move(callback));
    } else if (Core::AssetManager::instance != nullptr) {
        Core::AssetManager::instance->Load(name, isResourceAsync, std::move(callback));
    } else {
        Core::Debugger::LogWarning("no asset manager to load " + name);
    }
}

} // namespace Vek::Module::CommonUI
