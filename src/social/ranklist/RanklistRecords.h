#pragma once
// The leaderboard's plain records, owned by the model's menu: one menu entry with its
// sub-lists, one list with the version of its last copy and its rows (players or
// guilds), the player's own entry, one ranked guild, and another guild's members for
// the guild-member window.

#include "proto/CommonPlayerInfo.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Core {
class UserData;
}
namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::Ranklist {

using PlayerPtr = std::shared_ptr<CommonUI::CommonPlayer>;

struct RLMyPalyerinfo {
    std::uint64_t battlePower = 0;
    std::uint32_t myRank = 0;
    std::int32_t upDownRank = 0;
    Core::UserData* userData = nullptr;
};

struct RLFamilyInfo {
    std::int32_t id = 0;
    std::string familyName;
    std::string clain;
    std::string ownerName;
    std::int32_t level = 0;
    std::int32_t countyid = 0;
    std::int32_t playerNum = 0;
    std::int32_t exp = 0;
};

struct RLCellPlayerinfos {
    std::uint32_t type = 0;
    std::uint32_t version = 0;
    std::string nameCell;
    // Player lists hold `plays`, the guild list `familyPlays`.
    std::optional<std::vector<PlayerPtr>> plays;
    std::optional<std::vector<RLFamilyInfo>> familyPlays;
    std::shared_ptr<RLMyPalyerinfo> myPlayerInfo;
    // Set on the first reply: the views treat a list without it as never answered.
    Core::UserData* userData = nullptr;
};

using ListPtr = std::shared_ptr<RLCellPlayerinfos>;

struct RanklistCellVO {
    std::string nameCell;
    std::vector<ListPtr> cells;
};

using Menu = std::vector<std::shared_ptr<RanklistCellVO>>;

// Members as filled player records, or (the own guild) as the guild record's summaries.
struct RLGuildInfo {
    std::optional<std::vector<PlayerPtr>> plays;
    std::vector<std::shared_ptr<const Core::PB::CommonPlayerInfo>> playInfos;
};

} // namespace Vek::Module::Ranklist
