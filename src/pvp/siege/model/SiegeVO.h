#pragma once
// The records of the siege: a plot, the city on screen, the rob target, the notice and
// occupy countdown, an invitation and a report. The plot, city and notice records count
// down on the per-second counter: each tick takes the elapsed seconds off (to 0, where
// the record unhooks itself) and then tells its listeners the time left, also on the
// tick that reached 0. Hooking first unhooks, so a record counts once.

#include "battle/core/record/CommonReplayVO.h"
#include "engine/inject/Signal.h"
#include "proto/SiegeConfig.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Core::PB {
class CommonPlayerInfo;
}
namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::NationWar {

using Counter = Engine::Signal<std::uint32_t>;
using SiegeConfigRow = std::shared_ptr<const Core::PB::SiegeConfig>;

// One countdown on the per-second counter; `tick` runs on each hooked tick. A record
// dropped while it counts (a plot list replaced) takes its countdown off the counter.
class SiegeCountdown {
public:
    SiegeCountdown() = default;
    SiegeCountdown(const SiegeCountdown&) = delete;
    SiegeCountdown& operator=(const SiegeCountdown&) = delete;
    ~SiegeCountdown() { Unhook(); }

    void Hook(Counter* counter, std::function<void(std::uint32_t)> tick);
    void Unhook() { subscription_.Remove(); }

    // Takes `elapsed` off `left`; true when it ran out (left is 0 then).
    static bool Step(std::uint32_t& left, std::uint32_t elapsed);

private:
    Engine::Subscription subscription_;
};

struct SiegePlayerVO {
    std::string player_name; // "server%name", empty for a free plot
    std::uint32_t faction_id = 0;
    std::uint32_t lave_time = 0;
    std::uint32_t pos = 0; // 0 the palace
    std::uint32_t player_id = 0;
    Engine::Signal<std::uint32_t> onDownSecond;

    bool Held() const { return !player_name.empty(); }
    void StartCountdown(Counter* counter);
    void StopCountdown() { countdown_.Unhook(); }
    void onTimeDown(std::uint32_t elapsed);

private:
    SiegeCountdown countdown_;
};
using SiegePlot = std::shared_ptr<SiegePlayerVO>;

struct SiegeCityVO {
    static constexpr std::uint32_t kStaminaStep = 3, kStaminaPeriod = 180;

    int state = 0;
    int search_num = 0;
    int type = 0; // the notice waiting to be shown: 2 expired, 3 stamina, 4 robbed
    int stamina = 0;
    std::uint32_t uid = 0, city_id = 0;
    std::uint32_t lave_time = 0, lave_cd_time = 0, staminaTime = 0;
    bool isSpecialBuild = false;
    std::uint32_t itemId = 0, itemCount = 0;
    SiegeConfigRow config;
    int redState = 0;
    bool isRedSiege = false;
    std::vector<SiegePlot> siegeList;
    Engine::Signal<std::uint32_t> onCitySecond;

    SiegePlot GetPlayerVo(std::uint32_t pos) const;
    // The seconds to the next stamina drain at this holding time (180 without a row).
    std::uint32_t StaminaTimeAt(std::uint32_t laveTime) const;
    void StartCountdown(Counter* counter);
    void StopCountdown() { countdown_.Unhook(); }
    void onCityTimeDown(std::uint32_t elapsed);

private:
    SiegeCountdown countdown_;
};

struct SpecialVO {
    std::uint32_t type = 0; // city id
    std::uint32_t id = 0;   // city number
    std::uint32_t pos = 0;
};

struct SpecialTipVO {
    static constexpr std::uint32_t kOccupySeconds = 20;

    int resourceNum = 0, robNum = 0, faction = 0;
    std::string name;
    SiegeConfigRow config;
    std::uint32_t time = 0, uid = 0;
    std::uint32_t lave_time = 0; // the occupy countdown
    Engine::Signal<std::uint32_t> onTipDownSecond;

    void StartCountdown(Counter* counter);
    void StopCountdown() { countdown_.Unhook(); }
    void onTipTimeDown(std::uint32_t elapsed);

private:
    SiegeCountdown countdown_;
};

struct SiegeTipVO {
    std::shared_ptr<CommonUI::CommonPlayer> playerInfo;
    int robNum = 0;
    std::uint32_t laveTime = 0;
};

struct SiegeInviteVO {
    std::uint64_t time = 0;
    int city_id = 0;
    std::uint32_t uid = 0; // the siege id to join
    int city_uid = 0;
    std::string name;
    SiegeConfigRow config;
    std::shared_ptr<CommonUI::CommonPlayer> player;
    bool hasLord = false;

    // The inviter from the invitation word (a new record when there is none yet).
    void parseInfo(std::uint64_t info);
};
using SiegeInvite = std::shared_ptr<SiegeInviteVO>;

} // namespace Vek::Module::NationWar
