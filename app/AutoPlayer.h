#pragma once
// The player the command line describes: closes the announcement over the login
// screen with its confirm button, presses the login button whenever the login view is
// shown for the account given with --user (a script plays the rest), and names the lord in
// the role-creation window when the account has none yet (--role-name). It acts only
// through the windows' own buttons and input fields, once per appearance.

#include <cstddef>
#include <string>

namespace Vek::App {

class FlowWatch;

struct AutoPlayerOptions {
    bool pressLogin = false;
    std::string roleName;
};

class AutoPlayer {
public:
    // Paths of the login window's and the role window's parts.
    static constexpr const char* kLoginButton = "LoginView/LoginButton";
    static constexpr const char* kAgreementToggle = "LoginView/AgreementToggle";
    static constexpr const char* kRoleWindow = "CreateRoleView";
    static constexpr const char* kRoleNameInput = "CreateRoleView/NameInput";
    static constexpr const char* kCreateButton = "CreateRoleView/CreateButton";
    static constexpr const char* kNoticeConfirm = "SysmsgNoticePanel/Body/Confirm";

    AutoPlayer(const FlowWatch& flow, AutoPlayerOptions options);

    // A player looks at a window before touching it: a part is used only once it
    // has been shown this long (game seconds), after the window has filled itself.
    static constexpr double kLookSeconds = 0.5;

    // Called after every frame with the game time.
    void Step(double now);

private:
    const FlowWatch& flow_;
    AutoPlayerOptions options_;
    // True once `path` has been active for kLookSeconds; `since` keeps when it appeared.
    bool Settled(const char* path, double now, double& since);

    std::size_t loginHandled_ = 0; // flow entries already answered with a login press
    std::size_t entriesSeen_ = 0;  // flow entries the last step saw
    bool roleWindowSeen_ = false;
    double loginShown_ = -1, roleShown_ = -1, noticeShown_ = -1;
};

} // namespace Vek::App
