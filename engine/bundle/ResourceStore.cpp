/*
 * Finds a resource by scanning its folder for a file with the requested stem and decodes it. Load
 * asks the map of loaded objects first and turns to Read on a miss. An asynchronous request ends
 * in the same Load, so both ways share one object per path string.
 */
#include "engine/bundle/ResourceStore.h"

#include <algorithm>
#include <fstream>
#include <vector>

namespace Vek::Engine {
namespace {

// Refuses empty and absolute paths and any segment that is exactly "..": "ui/../main" fails,
// "ui/a..b" passes.
bool IsInside(const std::string& path) {
    if (path.empty() || path.front() == '/') return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

// The work runs inside IsDone on the polling thread: the first poll only answers false, the second
// loads. The store is held by reference and must outlive the request.
class Deferred final : public ResourceRequest {
public:
    Deferred(const ResourceStore& store, std::string path) : store_(store), path_(std::move(path)) {}
    bool IsDone() override {
        if (!polled_) {
            polled_ = true;
            return false;
        }
        if (!loaded_) {
            asset_ = store_.Load(path_);
            loaded_ = true;
        }
        return true;
    }
    AssetPtr asset() override { return loaded_ ? asset_ : nullptr; }

private:
    const ResourceStore& store_;
    std::string path_;
    bool polled_ = false;
    bool loaded_ = false;
    AssetPtr asset_;
};

} // namespace

AssetPtr ResourceStore::Load(const std::string& path) const {
    if (auto it = loaded_.find(path); it != loaded_.end()) return it->second;
    AssetPtr asset = Read(path);
    // Failures are not kept, so a missing path is searched for again next time.
    if (asset) loaded_.emplace(path, asset);
    return asset;
}

void ResourceStore::UnloadUnusedAssets() {
    // A count of 1 is the map's own reference.
    std::erase_if(loaded_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

AssetPtr ResourceStore::Read(const std::string& path) const {
    if (!IsInside(path)) return nullptr;
    std::filesystem::path wanted = root_ / path;
    std::error_code ec;
    std::vector<std::filesystem::path> matches;
    for (const auto& entry : std::filesystem::directory_iterator(wanted.parent_path(), ec))
        if (entry.is_regular_file() && entry.path().stem() == wanted.filename())
            matches.push_back(entry.path());
    if (matches.empty()) return nullptr;
    // Directory order is unspecified; sorting makes "main.json" win over "main.png" every time.
    std::sort(matches.begin(), matches.end());
    std::ifstream in(matches.front(), std::ios::binary);
    if (!in) return nullptr;
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    return AssetDecoders::Decode(path + matches.front().extension().string(), bytes);
}

std::unique_ptr<ResourceRequest> ResourceStore::LoadAsync(const std::string& path) const {
    return std::make_unique<Deferred>(*this, path);
}

} // namespace Vek::Engine
