#pragma once
// The guild war's records: a camp with its defender slots, one defender slot, a war
// card held by the guild, and a member's place in the deployment maps.

#include "guild/model/GuildWarTables.h"

#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::GuildWar {

// One defender slot. Alive and not exposed: a hidden defender; alive and exposed: a
// known one; exposed and not alive: a fallen one; neither: an empty slot.
struct GWPlayerVO {
    int campId = 0;
    int pos = 0;
    int aliveState = 0;
    int exposeState = 0;
    std::shared_ptr<CommonUI::CommonPlayer> player;
};

struct GWCampVO {
    bool isUpdated = false;
    int exp = 0;
    int totalExp = 0;
    int campId = 0;
    int aliveNum = 0;
    int totalNum = 0;
    const GWConfig* config = nullptr;
    int buildLevel = 0;
    std::vector<std::string> description;
    std::vector<std::shared_ptr<GWPlayerVO>> playerList;

    // The row id 1 to 16 (the blue twin shares its red camp's row).
    int RowId() const { return campId > 16 ? campId - 16 : campId; }
};

struct GWCardVO {
    int cardId = 0;
    int lavePersonalNum = 0;
    int laveGuildNum = 0;
    int laveCardNum = 0;
};

struct GWDeployVO {
    int playerId = 0;
    int guardId = 0;
};

} // namespace Vek::Module::GuildWar
