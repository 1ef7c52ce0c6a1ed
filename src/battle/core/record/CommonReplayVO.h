#pragma once
// A saved replay as the feature screens list it: who fought, on which side, whether it
// was won, how long ago, and the replay id to fetch. The contest, cart escort, nobility
// and siege lists build it from the shared player record; the tournament's report list
// counts the win the other way round; the script host builds it from a player summary.

#include <cstdint>
#include <memory>
#include <string>

namespace Vek::Core::PB {
class CommonPlayerInfo;
}

namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::Battle {

struct CommonReplayVO {
    std::shared_ptr<CommonUI::CommonPlayer> player;
    std::uint32_t replayId = 0;
    int side = 0;
    bool isPvP = false;
    bool isWin = false;
    int minutes = 0; // time of the battle, shown through the minutes formatter
    int params3 = 0;

    // replayId = params2, and from `info`: side = bit 21, won = bit 21 XOR bit 20,
    // PvP = bit 22 clear, minutes = info >> 23.
    static CommonReplayVO ParsePkt(const Core::PB::CommonPlayerInfo& info);
    // As ParsePkt, but won = NOT (bit 21 XOR bit 20).
    static CommonReplayVO ParseGlobalPkt(const Core::PB::CommonPlayerInfo& info);
    // From a player summary: replayId = params2, and from params1: side = bit 1, PvP =
    // bit 2 clear, minutes = params1 >> 3.
    static CommonReplayVO ParsePkt(std::shared_ptr<CommonUI::CommonPlayer> player, bool isWin);

    // The contest list's coloured one-line description: the opponent's rank (the low
    // half of the player's params3) or its absence, and for a won-side player fight the
    // high half.
    static std::string GetContestReplayDescribe(const CommonReplayVO& report);
};

} // namespace Vek::Module::Battle
