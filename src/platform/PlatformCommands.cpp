#include "platform/PlatformCommands.h"

#include "core/Debugger.h"
#include "ui/text/Localized.h"

namespace Vek::Core {

std::function<void()> PlatformLogoutCommand::loginServiceLogout;
std::function<void()> PlatformLogoutCommand::resetGameState;

void PlatformLogoutCommand::Execute()
{
    Debugger::Log("PlatformManager PlatformLogout");
    if (loginServiceLogout)
        loginServiceLogout();
    if (resetGameState)
        resetGameState();
}

std::function<void(const std::string&)> PlatformStartCommand::setLabelWithoutProgressBar;

void PlatformStartCommand::Execute()
{
    if (setLabelWithoutProgressBar)
        setLabelWithoutProgressBar(Utils::Localized::Instance().Replace(StartingText));
}

PlatformGuestTool& PlatformGuestTool::getInstance()
{
    static PlatformGuestTool tool;
    return tool;
}

void PlatformGuestTool::CleanGuestId()
{
    Debugger::Log("GuestUserTool CleanGuestId");
}

} // namespace Vek::Core
