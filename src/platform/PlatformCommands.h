#pragma once
// The commands of the platform signals, and the guest-account tool.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include "core/Hook.h"

namespace Vek::Core {

class PlatformLoginCommand {
public:
    void Execute() {}
};

class PlatformLogoutCommand {
public:
    // The login service's Logout (it forgets the chat salt) and the reset of the game
    // state to None; the application core fills them, as it owns both.
    static Core::Hook<void()> loginServiceLogout;
    static Core::Hook<void()> resetGameState;
    void Execute();
};

// Tells the player that the platform is starting, on the scene root's revision-update
// window.
class PlatformStartCommand {
public:
    static constexpr int kStartingText = 3;
    // Sets the revision-update window's label and hides its progress bar. The
    // user-interface side fills it, as it owns the window; unset, nothing is shown.
    static Core::Hook<void(const std::string& text)> setLabelWithoutProgressBar;
    // The text table by id, set by the same side (the table lives above this layer);
    // unset, the label is empty.
    static Core::Hook<std::string(int textId)> textOf;
    void Execute();
};

// The payment request travels through the platform service; the command only gives
// the top-up signal a binding.
class PlatformTopupCommand {
public:
    void Execute() {}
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
