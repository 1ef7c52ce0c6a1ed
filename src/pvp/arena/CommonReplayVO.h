#pragma once
// A battle report of the arena or the nobility ladder: the opponent, the replay to ask
// the server for, the side the player fought on, the outcome and how long ago it was.
// Built from the shared player record, whose packed word carries side, outcome, kind
// and age.

#include "widgets/icons/CommonPlayer.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Vek::Core::PB {
class CommonPlayerInfo;
}

namespace Vek::Module::NationWar {

class CommonReplayVO {
public:
    std::shared_ptr<CommonUI::CommonPlayer> player;
    std::uint32_t replayId = 0;
    int side = 0;
    bool isPvP = false;
    bool isWin = false;
    int minutes = 0;

    // replayId = params2, side = info bit 21, win = bit 20 XOR bit 21, PvP = bit 22
    // clear, minutes = info >> 23.
    static std::shared_ptr<CommonReplayVO> ParsePkt(const Core::PB::CommonPlayerInfo& info);
    // The coloured one-line text of an arena report.
    static std::string GetContestReplayDescribe(const CommonReplayVO& report);
};

} // namespace Vek::Module::NationWar
