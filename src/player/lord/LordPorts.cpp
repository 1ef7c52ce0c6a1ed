#include "player/lord/LordPorts.h"

#include "core/Debugger.h"

#include <set>
#include <string>

namespace Vek::Module::LordInfo {
namespace {

// One line per port for the run, the first time its neutral answer is used.
void Unset(const char* port) {
    static std::set<std::string> told;
    if (told.insert(port).second)
        Core::Debugger::LogWarning(std::string("LordPorts: ") + port +
                                   " is not connected yet; using a neutral value");
}

template <class R, class F, class... A>
R Call(const F& port, const char* name, R neutral, A... args) {
    if (port) return port(args...);
    Unset(name);
    return neutral;
}

} // namespace

LordPorts& LordPorts::Current() {
    static LordPorts ports;
    return ports;
}

int LordPorts::MainPalaceConfigLevel(int lordLevel) {
    return Call<int>(mainPalaceConfigLevel, "mainPalaceConfigLevel", 0, lordLevel);
}
std::int64_t LordPorts::MaxStamina() { return Call<std::int64_t>(maxStamina, "maxStamina", 0); }
int LordPorts::StaminaFillTime() { return Call<int>(staminaFillTime, "staminaFillTime", 0); }
void LordPorts::PauseScenarios() {
    if (pauseScenarios)
        pauseScenarios();
    else
        Unset("pauseScenarios");
}
void LordPorts::ResumeScenarios() {
    if (resumeScenarios)
        resumeScenarios();
    else
        Unset("resumeScenarios");
}
std::int64_t LordPorts::TotalPower() { return Call<std::int64_t>(totalPower, "totalPower", 0); }
std::vector<PushVO> LordPorts::PushList() { return Call<std::vector<PushVO>>(pushList, "pushList", {}); }
void LordPorts::PushChanged() {
    if (pushChanged)
        pushChanged();
    else
        Unset("pushChanged");
}
std::uint32_t LordPorts::GameVar() { return Call<std::uint32_t>(gameVar, "gameVar", 0u); }
void LordPorts::ResetGameVar(std::uint32_t word) {
    if (resetGameVar)
        resetGameVar(word);
    else
        Unset("resetGameVar");
}
void LordPorts::Logout() {
    if (logout)
        logout();
    else
        Unset("logout");
}

} // namespace Vek::Module::LordInfo
