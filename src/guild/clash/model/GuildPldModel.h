#pragma once
// The guild clash's phase state: the status word, the event's red point, the stage
// count-down, the own guild's members and their rank records, the boss animation's
// step counter, and the opening of the phase screens over the main bar.

#include "guild/clash/model/GuildPldRecords.h"
#include "guild/clash/model/GuildPldWindows.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Core::PB {
class S_Guild_Info_0x481;
}

namespace Vek::Module::GuildPlunder {

class GuildPldModel {
public:
    // The main bar's panels.
    static constexpr int kBossPanel = 1, kDeployPanel = 2, kCartPanel = 3;
    static constexpr const char* kChangeStatus = "ChangeStatus";
    static constexpr const char* kShowLoot = "ShowLoot";

    int status = -1;
    bool redPoint = false;
    bool isOver = true;
    int selfGuildId = 0;
    std::string selfGuildName;
    int selfJob = 0;
    int selfGuildLevel = 0;
    std::map<std::uint32_t, std::shared_ptr<CommonUI::CommonPlayer>> selfGuildDic;
    std::vector<GPRankVO> rankVOs;
    std::uint32_t lave_time = 0;
    std::function<void(std::uint32_t)> onSecond;

    LocalClock clock = DefaultClock();
    const GuildPldWindows* windows = nullptr;

    void OpenBossPanel();
    void OpenDeployPanel();
    void OpenCartPanel();
    // The cart map, which then shows the loot of the last rob (item id and count pairs).
    void OpenCartPanel(std::vector<std::pair<int, int>> items);

    // The own guild's data from the guild record (none: no guild) and the player's job.
    void RefreshGuild(const Core::PB::S_Guild_Info_0x481* selfGuild, int job);
    void ParseRank(std::uint32_t playerId, int value, std::uint32_t ver);
    std::shared_ptr<CommonUI::CommonPlayer> GetPlayer(std::uint32_t id) const;

    // Seconds left of the phase, never below 1.
    int StageTime() const;
    void StageTime(int seconds);

    void onTimeDown(std::uint32_t delta);

private:
    void OpenPanel(int panel, int screen);

    double timeStarup = 0;
    int _stageTime = 0;
};

} // namespace Vek::Module::GuildPlunder
