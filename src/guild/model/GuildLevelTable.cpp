/*
 * Turns one encoded blob into the rows of guild levels and answers lookups by position. Load and
 * ParseBinary both end in ParseBytes, which replaces the rows.
 */
#include "guild/model/GuildLevelTable.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "proto/Codec.h"
#include "proto/ConfigInfo.h"
#include "proto/GuildLevelList.h"

#include <algorithm>

namespace Vek::Module::Guild {

void GuildConfig::ParseBinary(const Core::PB::ConfigInfo& info) {
    static const Core::PB::Bytes kNone;
    ParseBytes(info.content() ? *info.content() : kNone);
}

void GuildConfig::ParseBytes(std::span<const std::uint8_t> bytes) {
    // Set before decoding, so a blob that fails counts as read and Done() does not call for
    // another attempt.
    done = true;
    Core::PB::GuildLevelList list;
    if (!Core::PB::Decode(list, bytes)) {
        Core::Debugger::LogError(
            "GuildConfig: the table \"guild\" does not decode; the levels stay as they were");
        return;
    }
    levels.clear();
    for (const Core::PB::GuildLevel& row : list.levels)
        levels.push_back({row.level(), row.experience(), row.members()});
}

void GuildConfig::Load(const AssetBytes& assets) {
    const auto bytes = assets ? assets(kAssetName) : std::nullopt;
    if (!bytes) {
        Core::Debugger::LogError("GuildConfig: no asset \"guild\"; the level table is not read");
        return;
    }
    ParseBytes(*bytes);
}

GuildLevel GuildConfig::Item(int lev) const {
    if (confVer_ != Core::ConfigManager::confVer())
        Core::Debugger::LogError("this config must be cleaned up already");
    if (levels.empty()) return {};
    const int last = static_cast<int>(levels.size()) - 1;
    // With ten rows, level 12 answers row 9 and level -1 answers row 0; the empty case has
    // returned above, since clamp needs 0 <= last.
    return levels[static_cast<std::size_t>(std::clamp(lev, 0, last))];
}

} // namespace Vek::Module::Guild
