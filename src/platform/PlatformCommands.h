#pragma once
// The commands of the platform signals, and the guest-account tool.

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Vek::Core {

class PlatformLoginCommand {
public:
    void Execute() {}
};

class PlatformLogoutCommand {
public:
    // The login service's Logout (it forgets the chat salt) and the reset of the game
    // state to None; the application core fills them, as it owns both.
    static std::function<void()> loginServiceLogout;
    static std::function<void()> resetGameState;
    void Execute();
};

class PlatformGuestTool {
public:
    static PlatformGuestTool& getInstance();
    std::optional<std::string> GetGuestId() const { return std::nullopt; }
    void CleanGuestId();

private:
    PlatformGuestTool() = default;
};

} // namespace Vek::Core
