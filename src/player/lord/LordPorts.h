#pragma once
// What the lord's windows need from other subsystems (the home city, the scenarios,
// the heroes, the activity schedule, the guide's game-variable word, the platform).
// Each port answers a neutral default, saying so once, until the program wires it.

#include "core/PortDefault.h"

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
    std::function<int(int lordLevel)> mainPalaceConfigLevel =
        Core::DefaultPort<int(int)>("LordPorts.mainPalaceConfigLevel");
    std::function<std::int64_t()> maxStamina = Core::DefaultPort<std::int64_t()>("LordPorts.maxStamina");
    // The currency sub-system: seconds until stamina is full (currency 11).
    std::function<int()> staminaFillTime = Core::DefaultPort<int()>("LordPorts.staminaFillTime");
    // The scenario manager's Pause and Resume.
    std::function<void()> pauseScenarios = Core::DefaultPort<void()>("LordPorts.pauseScenarios");
    std::function<void()> resumeScenarios = Core::DefaultPort<void()>("LordPorts.resumeScenarios");
    // The heroes: total battle points of the fighting heroes.
    std::function<std::int64_t()> totalPower = Core::DefaultPort<std::int64_t()>("LordPorts.totalPower");
    // The guild: the own guild's name, empty for none. Unset while there is no guild
    // model, and the panel then shows no guild line at all.
    std::function<std::string()> guildName;
    // The activity schedule's push entries and its re-registration after a change.
    std::function<std::vector<PushVO>()> pushList =
        Core::DefaultPort<std::vector<PushVO>()>("LordPorts.pushList");
    std::function<void()> pushChanged = Core::DefaultPort<void()>("LordPorts.pushChanged");
    // The guide's game-variable word and its store (stores only a changed word).
    std::function<std::uint32_t()> gameVar = Core::DefaultPort<std::uint32_t()>("LordPorts.gameVar");
    std::function<void(std::uint32_t word)> resetGameVar =
        Core::DefaultPort<void(std::uint32_t)>("LordPorts.resetGameVar");
    // The platform: log out (from the platform too).
    std::function<void()> logout = Core::DefaultPort<void()>("LordPorts.logout");

    // The ports the windows use; the program replaces those whose subsystems it has.
    static LordPorts& Current();
};

} // namespace Vek::Module::LordInfo
