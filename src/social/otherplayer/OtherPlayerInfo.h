#pragma once
// Another player's record as the other-player panel holds it: the summary, and what
// the detail fetches added (heroes, gear, horses, seals, the scripts' numbers). It is
// the first window parameter of every detail view opened from the panel.

#include "social/otherplayer/OtherPlayerGear.h"
#include "social/otherplayer/OtherPlayerMounts.h"
#include "widgets/icons/CommonPlayer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vek::Module::OtherPlayer {

class OtherPlayerInfo {
public:
    // Bit n set: the view at position n opens without fetching. The scripts set it.
    std::uint32_t cache = 0;
    void type(std::uint32_t value) { cache |= value; }
    std::uint64_t avatar = 0;
    std::shared_ptr<CommonUI::CommonPlayer> playerInfo;
    std::vector<HeroPtr> heros;
    std::shared_ptr<OtherPlayerGear> otherGear;
    std::shared_ptr<OtherPlayerHorse> otherHorse;
    std::shared_ptr<OtherPlayerSeal> otherSeal;
    std::vector<std::uint32_t> luaTransmitDatas;

    std::uint32_t playerId() const { return playerInfo ? playerInfo->playerId : 0; }
};

using OtherPlayerInfoPtr = std::shared_ptr<OtherPlayerInfo>;

} // namespace Vek::Module::OtherPlayer
