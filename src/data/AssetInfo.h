#pragma once
// Entries of the asset list and the list file format: a bare Protocol Buffers stream
// in which every entry is field 1 (length-delimited) holding one AssetInfo message.

#include "data/ScriptTypeUtils.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Core {

enum class AssetSource : int {
    Resource = 0,
    BundleRemote = 1,
    BundleStreaming = 2,
    BundleOption = 3,
    BundleUncompress = 4,
    EditorAsset = 5,
};

std::string_view AssetSourceName(AssetSource source);

enum class AssetStatus : int { UnCached = 0, Cached = 1, Errored = 2 };

struct AssetInfo {
    // Stored members.
    std::string name;
    std::string url;
    AssetSource source = AssetSource::Resource;
    std::int32_t ver = 0;
    std::int32_t bytes = 0;
    std::uint32_t crc = 0;
    // Run-time members.
    std::int32_t hashCode = 0;
    Utils::AssetDataClass type = Utils::AssetDataClass::Object;
    AssetStatus status = AssetStatus::UnCached;
    std::string error;
};

// The 32-bit hash of list names (entries and retained names use the same one).
std::int32_t NameHash(std::string_view name);

class AssetListCodec {
public:
    // Nothing when the stream is damaged; `error` then says why.
    static std::optional<std::vector<AssetInfo>> Decode(std::string_view bytes, std::string* error = nullptr);
    static std::string Encode(const std::vector<AssetInfo>& entries);
};

} // namespace Vek::Core
