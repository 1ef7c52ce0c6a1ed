#pragma once
// The cart map of the transport rounds: the crews of the map's carts, their qualities
// and guilds, the player's robbing counters, the loot of the last rob, the quests
// taken, the battle cool-down and the replay lists by side.

#include "guild/clash/model/GuildPldRecords.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Vek::Core::PB {
class CommonPlayerInfo;
}

namespace Vek::Module::GuildPlunder {

class GuildPldCartModel {
public:
    static constexpr std::size_t kQuests = 10, kCarts = 10, kSides = 2;

    std::array<std::vector<GuildPldCartReplayVO>, kSides> CartReportVOs;
    std::uint64_t lastReportId = 0;
    int currIndex = 0;
    bool isHaveMole = false;
    int totalRobSource = 0;
    std::array<int, kQuests> GetList{};
    int laveRobbedCount = 0;
    std::vector<std::uint64_t> itemList;
    bool canAttack = true;
    std::vector<std::uint32_t> qualities;
    std::vector<std::string> guildNames;
    std::vector<std::uint32_t> guildIds;
    std::vector<GuildPldCartVO> CartPlayers;

    LocalClock clock = DefaultClock();

    // Seconds before the next rob, never below -1; above 0 the player must wait.
    int BattleCD() const;
    void BattleCD(int seconds);

    static GuildPldCartVO ParseInfoMsg(const Core::PB::CommonPlayerInfo& info);
    GuildPldCartReplayVO ParseReplay(const Core::PB::CommonPlayerInfo& info);
    // The ten cart qualities of the packed word, two bits each from the lowest.
    void SetQualities(std::uint32_t packed);
    // Whether quest index i is taken; false past the list.
    bool Taken(std::size_t index) const { return index < GetList.size() && GetList[index] != 0; }

private:
    double timeStartup = 0;
    int _battleCD = 0;
};

} // namespace Vek::Module::GuildPlunder
