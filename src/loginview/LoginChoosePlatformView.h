#pragma once
// The first choice of a new device: play as a guest or log in with the platform.

#include "ui/framework/MView.h"

#include <string_view>

namespace Vek::Core {

class LoginChoosePlatformView
    : public Engine::CloneableComponent<LoginChoosePlatformView, Module::UI::MView> {
public:
    static constexpr std::string_view kGuestButton = "GuestButton", kPlatformButton = "PlatformButton";

    void Init() override;
    void OnGuestClick();

    std::string_view TypeName() const override { return "LoginChoosePlatformView"; }
};

} // namespace Vek::Core
