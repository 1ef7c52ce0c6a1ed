#pragma once
// What the platform manager asks of the platform service, the facade over the
// publisher's SDK. SimPlatformService is the facade of builds without that SDK: it
// forwards to the simulated SDK of the proxy configuration and answers defaults
// otherwise.

#include "platform/SimSDKSettings.h"

#include <string>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Core {

class IPlatformService {
public:
    virtual ~IPlatformService() = default;
    virtual std::string PlatformOriginalChannelId() = 0;
    virtual std::string PlatformChannelId() = 0;
    // 0 for the publisher's own SDKs.
    virtual int ChannelType() = 0;
    virtual void PlatformUserSetListener(Engine::GameObject* listener, const std::string& method) = 0;
    virtual void PlatformYAPSetListener(Engine::GameObject* listener, const std::string& method) = 0;
    virtual void PlatformSDKInit() = 0;
    virtual void PlatformLogin(const std::string& url) = 0;
    virtual void PlatformPubSDKHideWechat() = 0;
    virtual std::string PlatformUserID() = 0;
    virtual bool IsSupportPlatformLogout() = 0;
    virtual void PlatformLogout() = 0;
    virtual void PlatformSwitch() = 0;
    virtual std::string GetAccessToken() = 0;
    virtual void ShowPlatformToolBar() = 0;
    virtual void HidePlatformToolBar() = 0;
    virtual void PlatformStartSession() = 0;
    virtual void PlatformGetAnnouncementInfo() = 0;
    virtual void PlatformStopSession() = 0;
    virtual void PlatformPause() = 0;
    virtual void ClearAllNotifications() = 0;
    virtual void AntiAddictionQuery() = 0;
    // The SDK's exit dialog.
    virtual bool IsSupportPlatformExit() = 0;
    virtual void PlatformExit() = 0;
    // What the application's quit tells the SDKs.
    virtual void PlatformReportPlayTimeInfo() = 0;
    virtual void PlatformDestroy() = 0;
    virtual void ClosePush() = 0;
    virtual void PlatformSDKRelease() = 0;
};

class SimPlatformService final : public IPlatformService {
public:
    // Handed to the simulated SDK's init, which keeps them without reading them.
    SimSDKSettings sim;

    std::string PlatformOriginalChannelId() override;
    std::string PlatformChannelId() override;
    int ChannelType() override { return 0; }
    void PlatformUserSetListener(Engine::GameObject* listener, const std::string& method) override;
    void PlatformYAPSetListener(Engine::GameObject* listener, const std::string& method) override;
    void PlatformSDKInit() override;
    void PlatformLogin(const std::string& url) override;
    void PlatformPubSDKHideWechat() override {}
    std::string PlatformUserID() override;
    bool IsSupportPlatformLogout() override;
    void PlatformLogout() override;
    void PlatformSwitch() override;
    std::string GetAccessToken() override { return {}; }
    void ShowPlatformToolBar() override {}
    void HidePlatformToolBar() override {}
    void PlatformStartSession() override;
    void PlatformGetAnnouncementInfo() override;
    void PlatformStopSession() override;
    void PlatformPause() override {}
    void ClearAllNotifications() override {}
    void AntiAddictionQuery() override {}
    bool IsSupportPlatformExit() override { return false; }
    void PlatformExit() override {}
    void PlatformReportPlayTimeInfo() override;
    void PlatformDestroy() override;
    void ClosePush() override {}
    void PlatformSDKRelease() override;
};

} // namespace Vek::Core
