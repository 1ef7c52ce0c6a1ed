#include "platform/PlatformCommands.h"

#include "core/Debugger.h"

namespace Vek::Core {

std::function<void()> PlatformLogoutCommand::loginServiceLogout;
std::function<void()> PlatformLogoutCommand::resetGameState;

void PlatformLogoutCommand::Execute() {
    Debugger::Log("PlatformManager PlatformLogout");
    if (loginServiceLogout) loginServiceLogout();
    if (resetGameState) resetGameState();
}

std::function<void(const std::string&)> PlatformStartCommand::setLabelWithoutProgressBar;
std::function<std::string(int)> PlatformStartCommand::textOf;

void PlatformStartCommand::Execute() {
    if (setLabelWithoutProgressBar)
        setLabelWithoutProgressBar(textOf ? textOf(kStartingText) : std::string());
}

PlatformGuestTool& PlatformGuestTool::getInstance() {
    static PlatformGuestTool tool;
    return tool;
}

void PlatformGuestTool::CleanGuestId() { Debugger::Log("GuestUserTool CleanGuestId"); }

} // namespace Vek::Core
