#pragma once
// The switch-account window (menu 200): its texts and buttons depend on how the
// player logged in (platform, guest, other); switch and log out, then close.

#include "ui/framework/Window.h"

#include <string_view>

namespace Vek::Engine {
class UILabel;
}

namespace Vek::Core {

class LoginSwitchAccountView : public Engine::CloneableComponent<LoginSwitchAccountView, Module::UI::Window> {
public:
    static constexpr std::string_view kNameLabel = "NameLabel";
    static constexpr std::string_view kSwitchButton = "SwitchButton", kSwitchLabel = "SwitchButton/Label";
    static constexpr std::string_view kLogoutButton = "LogoutButton", kLogoutLabel = "LogoutButton/Label";
    static constexpr const char* kSwitchInSdkChannel = "160436";
    enum Style { PlatformStyle = 0, GuestStyle = 1, OtherStyle = 2, AccountCentreStyle = 3 };

    int style = PlatformStyle;

    void Init() override;
    // Texts and style by the login mode.
    void ShowByLoginMode();
    void OnSwitchClick();
    void OnLogoutClick();

    std::string_view TypeName() const override { return "LoginSwitchAccountView"; }

private:
    void Close();
};

} // namespace Vek::Core
