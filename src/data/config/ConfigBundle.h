#pragma once
// The loaded configuration bundle: each table's blob by name, not yet parsed. A
// blob leaves the bundle as soon as every table registered on it is parsed, so each
// table is parsed at most once per load and the bytes are released.

#include "proto/ConfigInfo.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Vek::Core {

namespace PB {
class ConfigInfoList;
}

class ConfigBundle {
public:
    // Indexes the bundle's blobs by name; a repeated or empty name is logged and the
    // first blob of a name kept. The attribute-value pool's blobs are kept apart.
    explicit ConfigBundle(PB::ConfigInfoList&& list);

    // The blob of the name, or null (logged) when the bundle has none.
    const PB::ConfigInfo* findInfo(std::string_view name) const;
    void deleteInfo(std::string_view name);
    std::size_t Count() const { return infoDic_.size(); }

    std::vector<PB::Bytes> TakeProps() { return std::move(props_); }

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    std::unordered_map<std::string, PB::ConfigInfo, NameHash, std::equal_to<>> infoDic_;
    std::vector<PB::Bytes> props_;
};

} // namespace Vek::Core
