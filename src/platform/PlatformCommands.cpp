/*
 * Runs the platform commands through hooks that other layers fill. An unset hook is skipped, so a
 * command can run before its owners have set anything.
 */
#include "platform/PlatformCommands.h"

#include "core/Debugger.h"
#include "core/Hook.h"

namespace Vek::Core {

Core::Hook<void()> PlatformLogoutCommand::loginServiceLogout{"PlatformLogoutCommand.loginServiceLogout"};
Core::Hook<void()> PlatformLogoutCommand::resetGameState{"PlatformLogoutCommand.resetGameState"};

void PlatformLogoutCommand::Execute() {
    Debugger::Log("PlatformManager PlatformLogout");
    // Each hook is tested on its own: the game state is still reset when no login service is
    // attached.
    if (loginServiceLogout) loginServiceLogout();
    if (resetGameState) resetGameState();
}

Core::Hook<void(const std::string&)> PlatformStartCommand::setLabelWithoutProgressBar{
    "PlatformStartCommand.setLabelWithoutProgressBar"};
Core::Hook<std::string(int)> PlatformStartCommand::textOf{"PlatformStartCommand.textOf"};

void PlatformStartCommand::Execute() {
    // The text is looked up only when there is a label to show it.
    if (setLabelWithoutProgressBar)
        setLabelWithoutProgressBar(textOf ? textOf(kStartingText) : std::string());
}

PlatformGuestTool& PlatformGuestTool::getInstance() {
    static PlatformGuestTool tool;
    return tool;
}

void PlatformGuestTool::CleanGuestId() { Debugger::Log("GuestUserTool CleanGuestId"); }

} // namespace Vek::Core
