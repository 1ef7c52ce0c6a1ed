#pragma once
// The widget toolkit's asset-load hook: widgets load what they show (pictures, figure
// clips, object templates) by asset-list name through it. The client installs its asset
// manager's loader here once the asset list is known; until then a load answers nothing.

#include "engine/bundle/Asset.h"

#include <functional>
#include <string>

namespace Vek::Engine {

// Called with the list name and the loaded asset, or nothing on any failure.
using AssetLoadCallback = std::function<void(const std::string& name, AssetPtr asset)>;
using AssetLoadHook =
    std::function<void(const std::string& name, bool isResourceAsync, AssetLoadCallback callback)>;

class UIAssetLoad {
public:
    // The installed loader; empty until the client installs one.
    static AssetLoadHook& Hook();
    // Loads through the installed loader; without one, only logs a warning naming the asset.
    static void Load(const std::string& name, bool isResourceAsync, AssetLoadCallback callback);
};

} // namespace Vek::Engine
