#pragma once
// The application's built-in resources: a folder whose files are addressed by their
// path relative to it without the extension ("ui/main" finds "ui/main.json").

#include "engine/bundle/Asset.h"

#include <filesystem>
#include <memory>
#include <string>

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

private:
    std::filesystem::path root_;
};

} // namespace Vek::Engine
