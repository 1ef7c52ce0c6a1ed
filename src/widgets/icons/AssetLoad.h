#pragma once
// How the widgets of this folder ask for assets: through the shared asset manager,
// or through a loader that start-up or a test installs in its place.

#include "data/AssetLoadTypes.h"

#include <functional>
#include <string>

namespace Vek::Module::CommonUI {

using WidgetAssetLoader =
    std::function<void(const std::string& name, bool isResourceAsync, Core::LoadCallback callback)>;

// Empty: the shared asset manager.
WidgetAssetLoader& WidgetAssetLoaderHook();
void LoadWidgetAsset(const std::string& name, bool isResourceAsync, Core::LoadCallback callback);

} // namespace Vek::Module::CommonUI
