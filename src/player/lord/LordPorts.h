#pragma once
// What the lord's windows need from subsystems that are not in the client yet (the
// home city, the scenarios, the heroes, the activity schedule, the guide's
// game-variable word). Each port answers a neutral value until its subsystem sets
// it, and says so once in the log the first time it is used.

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
    std::function<int(int lordLevel)> mainPalaceConfigLevel;
    std::function<std::int64_t()> maxStamina;
    // The currency sub-system: seconds until stamina is full (currency 11).
    std::function<int()> staminaFillTime;
    // The scenario manager's Pause and Resume.
    std::function<void()> pauseScenarios;
    std::function<void()> resumeScenarios;
    // The heroes: total battle points of the fighting heroes.
    std::function<std::int64_t()> totalPower;
    // The guild: the own guild's name, empty for none; unset while there is no guild model.
    std::function<std::string()> guildName;
    // The activity schedule's push entries and its re-registration after a change.
    std::function<std::vector<PushVO>()> pushList;
    std::function<void()> pushChanged;
    // The guide's game-variable word and its store (stores only a changed word).
    std::function<std::uint32_t()> gameVar;
    std::function<void(std::uint32_t word)> resetGameVar;
    // The platform: log out (from the platform too).
    std::function<void()> logout;

    // The ports with their neutral answers; the program replaces those it can.
    static LordPorts& Current();

    int MainPalaceConfigLevel(int lordLevel);
    std::int64_t MaxStamina();
    int StaminaFillTime();
    void PauseScenarios();
    void ResumeScenarios();
    std::int64_t TotalPower();
    std::vector<PushVO> PushList();
    void PushChanged();
    std::uint32_t GameVar();
    void ResetGameVar(std::uint32_t word);
    void Logout();
};

} // namespace Vek::Module::LordInfo
