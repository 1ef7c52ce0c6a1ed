#pragma once
// A bundle: a zip archive of named assets with "manifest.json" naming its main asset,
// {"main": "<entry name>"}. Entries are read into memory by name; nothing in an archive
// is ever written to disk, so entry names cannot reach outside any folder.

#include "engine/bundle/Asset.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {

class Bundle {
public:
    static constexpr const char* kManifestName = "manifest.json";

    // Nothing (and `error` set) when the bytes are not a readable archive.
    static std::shared_ptr<Bundle> FromBytes(std::string bytes, std::string* error = nullptr);
    static std::shared_ptr<Bundle> FromFile(const std::filesystem::path& path, std::string* error = nullptr);
    ~Bundle();

    const std::string& MainAssetName() const { return mainName_; }
    // The main asset, or nothing when the manifest names none or the entry is missing.
    AssetPtr MainAsset();
    AssetPtr LoadAsset(const std::string& entryName);
    std::vector<std::string> AssetNames() const;
    // Closes the archive; with `unloadAllLoadedObjects` the objects taken from it are marked unloaded.
    void Close(bool unloadAllLoadedObjects);
    bool IsClosed() const { return closed_; }

private:
    Bundle() = default;
    std::map<std::string, std::string> entries_;
    std::map<std::string, std::weak_ptr<Asset>> loaded_;
    std::string mainName_;
    bool closed_ = false;
};

// Builds the archive bytes of a bundle (used by the content build and by tests).
std::string WriteBundle(const std::map<std::string, std::string>& entries, const std::string& mainEntry);

} // namespace Vek::Engine
