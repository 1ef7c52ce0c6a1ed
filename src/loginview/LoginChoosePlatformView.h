#pragma once
// The first choice of a new device: play as a guest or log in with the platform.

#include "ui/framework/MView.h"

#include <string_view>

namespace Vek::Core {

class LoginChoosePlatformView : public Engine::CloneableComponent<LoginChoosePlatformView, Module::UI::MView> {
public:
    static constexpr std::string_view kGuestButton = "GuestButton", kPlatformButton = "PlatformButton";
    static constexpr int EventLoginPlat = 10, EventLoginGuest = 11;

    void Init() override;
    void OnGuestClick();

    std::string_view TypeName() const override { return "LoginChoosePlatformView"; }
};

} // namespace Vek::Core
