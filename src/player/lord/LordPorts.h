#pragma once
// What the lord's windows need from other subsystems (the home city, the scenarios,
// the heroes, the activity schedule, the guide's game-variable word, the platform).
// Each port answers a neutral default, saying so once, until the program wires it.

#include "core/Hook.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Vek::Module::LordInfo {

// One push switch of the activity schedule: the activity, whether it is on, its title.
struct PushVO {
    int activityId = 0;
    bool isOn = true;
    std::string title;
};

struct LordPorts {
    // The home city: the main palace level allowed at a lord level, and the stamina cap.
    Core::Hook<int(int lordLevel)> mainPalaceConfigLevel{"LordPorts.mainPalaceConfigLevel"};
    Core::Hook<std::int64_t()> maxStamina{"LordPorts.maxStamina"};
    // The currency sub-system: seconds until stamina is full (currency 11).
    Core::Hook<int()> staminaFillTime{"LordPorts.staminaFillTime"};
    // The scenario manager's Pause and Resume.
    Core::Hook<void()> pauseScenarios{"LordPorts.pauseScenarios"};
    Core::Hook<void()> resumeScenarios{"LordPorts.resumeScenarios"};
    // The heroes: total battle points of the fighting heroes.
    Core::Hook<std::int64_t()> totalPower{"LordPorts.totalPower"};
    // The guild: the own guild's name, empty for none. Unset while there is no guild
    // model, and the panel then shows no guild line at all.
    Core::Hook<std::string()> guildName{"LordPorts.guildName"};
    // The activity schedule's push entries and its re-registration after a change.
    Core::Hook<std::vector<PushVO>()> pushList{"LordPorts.pushList"};
    Core::Hook<void()> pushChanged{"LordPorts.pushChanged"};
    // The guide's game-variable word and its store (stores only a changed word).
    Core::Hook<std::uint32_t()> gameVar{"LordPorts.gameVar"};
    Core::Hook<void(std::uint32_t word)> resetGameVar{"LordPorts.resetGameVar"};
    // The platform: log out (from the platform too).
    Core::Hook<void()> logout{"LordPorts.logout"};

    // The ports the windows use; the program replaces those whose subsystems it has.
    static LordPorts& Current();
};

} // namespace Vek::Module::LordInfo
