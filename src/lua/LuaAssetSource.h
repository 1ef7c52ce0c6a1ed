#pragma once
// Where the Lua bridge manager gets its two assets, and whether it may trust them.
// Downloaded code must not run unchecked: an asset counts as verified only when it
// came as a downloaded bundle whose bytes the bundle cache checked against the
// asset list's checksum (on download and on every read from the cache).

#include "data/AssetLoadTypes.h"

#include <optional>
#include <string>

namespace Vek::Core {
class AssetManager;
}

namespace Vek::Module {

class ILuaAssetSource {
public:
    virtual ~ILuaAssetSource() = default;
    virtual void Load(const std::string& name, Core::LoadCallback callback) = 0;
    // Why the asset's bytes are not known to match the asset list; nothing when they are.
    virtual std::optional<std::string> Unverified(const std::string& name) const = 0;
    // A synchronous load for the scripts' tools: the listed asset `name` when the asset
    // list has it (only built-in resources load this way), else the built-in resource at
    // `path`; null when neither loads.
    virtual Engine::AssetPtr LoadNow(const std::string& name, const std::string& path) = 0;
};

// Over the client's asset manager.
class AssetManagerSource final : public ILuaAssetSource {
public:
    explicit AssetManagerSource(Core::AssetManager& assets) : assets_(assets) {}
    void Load(const std::string& name, Core::LoadCallback callback) override;
    std::optional<std::string> Unverified(const std::string& name) const override;
    Engine::AssetPtr LoadNow(const std::string& name, const std::string& path) override;

private:
    Core::AssetManager& assets_;
};

} // namespace Vek::Module
