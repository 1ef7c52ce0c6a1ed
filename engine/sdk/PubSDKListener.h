#pragma once
// Receives the publisher SDK's engine messages on the "PubSDK" object and calls the
// registered callback. Messages that arrive without a callback are dropped.

#include "engine/scene/Component.h"

namespace Vek::Engine {

class PubSDKListener : public Component {
public:
    static constexpr const char* ObjectName = "PubSDK";
    static constexpr int OnInitSucceedCode = 1, OnInitFailedCode = 2, OnLoginSucceedCode = 3,
                         OnLoginFailedCode = 4, OnLoginCanceledCode = 5, OnGuestBindSucceedCode = 6,
                         OnRealNameSucceedCode = 7, OnRealNameFailedCode = 8, OnLogoutSucceedCode = 9,
                         OnPayCompletedCode = 10, OnPayFailedCode = 11, OnPayCanceledCode = 12,
                         OnExitConfirmCode = 13, OnExitCancelCode = 14, OnWXShareSucceedCode = 15,
                         OnWXShareFailedCode = 16, OnProtocolAgreedCode = 100,
                         OnProtocolOpenSucceedCode = 101, OnProtocolOpenFailedCode = 102,
                         OnBindZelzelSucceedCode = 103;

    std::string_view TypeName() const override { return "PubSDKListener"; }

protected:
    void Awake() override;
};

} // namespace Vek::Engine
