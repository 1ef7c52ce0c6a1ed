/*
 * Adapts the asset manager to the loads the scripts need and tells from its asset list whether an
 * asset's bytes were checked.
 */
#include "lua/LuaAssetSource.h"

#include "data/AssetManager.h"

namespace Vek::Module {

void AssetManagerSource::Load(const std::string& name, Core::LoadCallback callback) {
    assets_.Load(name, false, std::move(callback));
}

std::optional<std::string> AssetManagerSource::Unverified(const std::string& name) const {
    const std::shared_ptr<Core::AssetInfo> info = assets_.Info(name);
    // Must come first, since the later checks read the entry.
    if (!info) return "it is not in the asset list";
    if (info->source != Core::AssetSource::BundleRemote && info->source != Core::AssetSource::BundleOption)
        return "it is not a downloaded bundle, so no checksum covers it";
    if (info->crc == 0) return "its asset-list entry carries no checksum";
    // This setting applies to all bundles, so even an entry with a checksum counts as unverified
    // while it is on.
    if (assets_.ignoreUpdate) return "bundles are read from the local folder without their checksum";
    return std::nullopt;
}

Engine::AssetPtr AssetManagerSource::LoadNow(const std::string& name, const std::string& path) {
    return assets_.InAssetsList(name) ? assets_.TryLoad(name) : assets_.LoadBuiltIn(path);
}

} // namespace Vek::Module
