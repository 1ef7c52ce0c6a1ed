/*
 * Reads a zip archive wholly into memory and hands out assets decoded from its entries on demand.
 * FromBytes copies the file entries into a map, closes the archive and takes the main asset's name
 * from the manifest, so later calls need no zip handle. LoadAsset decodes from that map and
 * remembers its results weakly, and Close empties both maps for good. WriteBundle goes the other
 * way and builds archive bytes with a manifest.
 */
#include "engine/bundle/Bundle.h"

#include <zip.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <cstring>
#include <fstream>

namespace Vek::Engine {
namespace {

// Entries are read into memory; an archive that claims more than this is refused.
constexpr zip_uint64_t kMaxEntryBytes = 256ull << 20;

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

} // namespace

std::shared_ptr<Bundle> Bundle::FromBytes(std::string bytes, std::string* error) {
    zip_error_t zipError;
    zip_error_init(&zipError);
    // The 0 leaves the memory with this function: the source reads straight from `bytes`, which
    // must stay unchanged until zip_close.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zipError);
    if (!source) {
        SetError(error, zip_error_strerror(&zipError));
        zip_error_fini(&zipError);
        return nullptr;
    }
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError);
    if (!archive) {
        SetError(error, std::string("not a bundle archive: ") + zip_error_strerror(&zipError));
        // Only a successful open takes over the source; after a failure it still has to be freed
        // here.
        zip_source_free(source);
        zip_error_fini(&zipError);
        return nullptr;
    }
    zip_error_fini(&zipError);
    std::shared_ptr<Bundle> bundle(new Bundle());
    // The first bad entry ends the loop and the whole bundle is refused, so a caller never gets
    // part of an archive.
    bool ok = true;
    zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count && ok; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)) {
            ok = false;
            break;
        }
        std::string name = stat.name;
        // A name ending in a slash is a folder record and holds no content.
        if (!name.empty() && name.back() == '/') continue;
        if (!(stat.valid & ZIP_STAT_SIZE) || stat.size > kMaxEntryBytes) {
            ok = false;
            break;
        }
        zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(i), 0);
        if (!file) {
            ok = false;
            break;
        }
        std::string content(std::size_t(stat.size), '\0');
        zip_int64_t got = zip_fread(file, content.data(), stat.size);
        zip_fclose(file);
        if (got < 0 || zip_uint64_t(got) != stat.size)
            ok = false;
        else
            bundle->entries_[name] = std::move(content);
    }
    zip_close(archive);
    if (!ok) {
        SetError(error, "damaged bundle archive");
        return nullptr;
    }
    if (auto it = bundle->entries_.find(kManifestName); it != bundle->entries_.end()) {
        // With exceptions off, bad JSON gives a discarded value, which is not an object. The
        // bundle still opens then, only without a main asset.
        auto manifest = nlohmann::json::parse(it->second, nullptr, false);
        if (manifest.is_object() && manifest.contains("main") && manifest["main"].is_string())
            bundle->mainName_ = manifest["main"].get<std::string>();
    }
    return bundle;
}

std::shared_ptr<Bundle> Bundle::FromFile(const std::filesystem::path& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        SetError(error, "cannot open " + path.string());
        return nullptr;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    return FromBytes(std::move(bytes), error);
}

Bundle::~Bundle() = default;

AssetPtr Bundle::MainAsset() {
    if (mainName_.empty()) return nullptr;
    return LoadAsset(mainName_);
}

// While someone holds an asset, loading it again returns the same object; once the last holder
// lets go, the entry is decoded anew. A failed decode is not remembered, so the next call tries
// again.
AssetPtr Bundle::LoadAsset(const std::string& entryName) {
    if (closed_) return nullptr;
    if (auto it = loaded_.find(entryName); it != loaded_.end())
        if (auto alive = it->second.lock()) return alive;
    auto entry = entries_.find(entryName);
    if (entry == entries_.end() || entryName == kManifestName) return nullptr;
    AssetPtr asset = AssetDecoders::Decode(entryName, entry->second);
    if (asset) loaded_[entryName] = asset;
    return asset;
}

// The names come in the map's sorted order, and there are none after Close.
std::vector<std::string> Bundle::AssetNames() const {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : entries_)
        if (name != kManifestName) names.push_back(name);
    return names;
}

// Only assets that someone still holds can be marked, and that has to happen before `loaded_` is
// cleared. After a first Close, a second one finds nothing left to mark.
void Bundle::Close(bool unloadAllLoadedObjects) {
    if (unloadAllLoadedObjects)
        for (auto& [name, weak] : loaded_)
            if (auto asset = weak.lock()) asset->MarkUnloaded();
    entries_.clear();
    loaded_.clear();
    closed_ = true;
}

// Gives an empty string on failure. The manifest goes into a copy of `entries`, where it replaces
// an entry of the same name.
std::string WriteBundle(const std::map<std::string, std::string>& entries, const std::string& mainEntry) {
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &zipError);
    zip_t* archive = target ? zip_open_from_source(target, ZIP_TRUNCATE, &zipError) : nullptr;
    zip_error_fini(&zipError);
    if (!archive) {
        if (target) zip_source_free(target);
        return {};
    }
    // zip_close gives up the archive's reference to the buffer. This extra one keeps the buffer
    // alive so the finished bytes can be read back, and each way out below has to release it.
    zip_source_keep(target);
    std::map<std::string, std::string> all = entries;
    all[Bundle::kManifestName] = nlohmann::json{{"main", mainEntry}}.dump();
    for (const auto& [name, bytes] : all) {
        // The archive reads these bytes only at zip_close, so the strings in `all` must stay in
        // place until then.
        zip_source_t* data = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        if (!data || zip_file_add(archive, name.c_str(), data, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(data);
            zip_discard(archive);
            zip_source_free(target);
            return {};
        }
        // Fixed time stamps keep built bundles byte-identical across builds.
        zip_file_set_mtime(archive, zip_uint64_t(zip_name_locate(archive, name.c_str(), 0)), 315532800, 0);
    }
    std::string out;
    if (zip_close(archive) == 0 && zip_source_open(target) == 0) {
        // The size is found by seeking to the end, then the read starts over from the front.
        zip_source_seek(target, 0, SEEK_END);
        zip_int64_t size = zip_source_tell(target);
        zip_source_seek(target, 0, SEEK_SET);
        if (size > 0) {
            out.resize(std::size_t(size));
            zip_source_read(target, out.data(), zip_uint64_t(size));
        }
        zip_source_close(target);
    }
    zip_source_free(target);
    return out;
}

} // namespace Vek::Engine
