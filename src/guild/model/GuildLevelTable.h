#pragma once
// The guild level table "guild": for every guild level the experience that belongs to
// it and the largest number of members. Not a keyed table: one object that the
// configuration manager makes on first request and fills from one blob, rows found by
// position (row i stands for guild level i).

#include "data/config/ConfigTable.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Module::Guild {

struct GuildLevel {
    std::int32_t level = 0;
    std::int32_t experience = 0;
    std::int32_t members = 0;
};

class GuildConfig final : public Core::IConfig {
public:
    static constexpr std::string_view fullName = "Vek.Module.Guild.GuildConfig";
    static constexpr std::string_view kAssetName = "guild";
    // The asset loader of Load: the asset's bytes, none when it is missing.
    using AssetBytes = std::function<std::optional<std::vector<std::uint8_t>>(std::string_view name)>;

    void ParseBinary(const Core::PB::ConfigInfo& info) override;
    // Reads the rows from the blob's bytes; bytes that do not decode are logged and
    // leave the rows as they were. Either way the table counts as read.
    void ParseBytes(std::span<const std::uint8_t> bytes);
    // Reads the asset "guild". A missing asset leaves the table unread, so the next
    // request tries again.
    void Load(const AssetBytes& assets);
    void ReLoad(const AssetBytes& assets) { Load(assets); }

    // A copy of row `lev`; logs when the table outlived a configuration reload. A level
    // outside the rows answers the nearest row, and an empty table a zero row.
    GuildLevel Item(int lev) const;
    std::size_t Count() const { return levels.size(); }

    bool Done() const override { return done; }
    std::string_view assetName() const override { return kAssetName; }
    std::string RawFile() const override { return "guild.csv"; }
    std::string BinaryFile() const override { return "guild.bytes"; }
    std::int32_t ConfVer() const override { return confVer_; }
    void ConfVer(std::int32_t version) override { confVer_ = version; }

    std::vector<GuildLevel> levels;
    bool done = false;

private:
    std::int32_t confVer_ = 0;
};

} // namespace Vek::Module::Guild
