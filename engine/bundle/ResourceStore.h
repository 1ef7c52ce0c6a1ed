#pragma once
// The application's built-in resources: a folder whose files are addressed by their
// path relative to it without the extension ("ui/main" finds "ui/main.json").
// Loading a resource that is already loaded gives the same object, as the engine does:
// a picture shown in every row of a list is read and decoded once. Decoded objects stay
// until UnloadUnusedAssets drops the ones nothing else holds.

#include "engine/bundle/Asset.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

namespace Vek::Engine {

class ResourceRequest {
public:
    virtual ~ResourceRequest() = default;
    virtual bool IsDone() = 0;
    // The asset, or nothing when the resource does not exist.
    virtual AssetPtr asset() = 0;
};

class ResourceStore {
public:
    explicit ResourceStore(std::filesystem::path root) : root_(std::move(root)) {}
    const std::filesystem::path& Root() const { return root_; }
    AssetPtr Load(const std::string& path) const;
    // Finishes on the first poll after the one that started it, like an engine load.
    std::unique_ptr<ResourceRequest> LoadAsync(const std::string& path) const;
    // Forgets the loaded objects no one else holds; the next load reads them again.
    void UnloadUnusedAssets();
    std::size_t LoadedCount() const { return loaded_.size(); }

private:
    AssetPtr Read(const std::string& path) const;

    std::filesystem::path root_;
    mutable std::unordered_map<std::string, AssetPtr> loaded_;
};

} // namespace Vek::Engine
