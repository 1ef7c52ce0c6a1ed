#pragma once
// What the SDK's answers do to the login state, the top-up order and the real-name
// state: the publisher SDK's callback object, the payment and push messages to the
// platform manager's object, the anti-addiction results, and the real-name and
// payment-limit gates. Lives on the platform manager's game object.

#include "core/Hook.h"
#include "engine/scene/Component.h"
#include "engine/sdk/PubCallback.h"
#include "platform/PlatformTopup.h"

#include <functional>
#include <string>
#include <vector>

namespace Vek::Core {

class PlatformManager;
class PlatformService;

class PlatformSdkEvents : public Engine::Component {
public:
    static constexpr int kSelfAntiAddictionMenu = 1090;
    static constexpr int kPaymentBlockedMessage = 30, kRealNameOpenFailedMessage = 2500;

    std::string_view TypeName() const override { return "PlatformSdkEvents"; }

    // Collaborators; the platform manager is the one on the same object unless set.
    PlatformManager* manager = nullptr;
    PlatformService* service = nullptr;
    Core::Hook<std::vector<int>(int id)> constantInts{"PlatformSdkEvents.constantInts"};
    Core::Hook<void(int menuId)> openMenu{"PlatformSdkEvents.openMenu"};
    Core::Hook<void(int messageId, std::function<void()> onClose)> showSystemMessage{
        "PlatformSdkEvents.showSystemMessage"};
    Core::Hook<void()> showMyServerListView{"PlatformSdkEvents.showMyServerListView"};
    Core::Hook<void()> guestChg{"PlatformSdkEvents.guestChg"};
    // The player's gold, reported with a completed charge.
    Core::Hook<int()> gold{"PlatformSdkEvents.gold"};

    TopupData mTopupData;
    TopupResultSignal topupResultSignal;
    RealNameSignal realNameSignal;
    AntiAddictionCheckPaySignal antiAddictionCheckPaySignal;

    // Engine messages.
    void YAPExternalCall(const std::string& msg);
    void PushExternalCall(const std::string& msg);
    void onWindowFocusChanged(const std::string& hasFocus);
    void OnGoogleCallback(const std::string& msg);
    // Account-event codes beyond the login road: 12 exit confirmed, 13 anti-addiction
    // query answered, 14 real-name registration answered, 1000 guest bound. True when
    // the code was one of them.
    bool OnUserCode(int code, const std::string& text);

    void OnAntiAddictionHandler(int resultCode, const std::string& msg);

    // Gates.
    bool IsOpenRealNamePanel(int panelType) const;
    void OpenRealNamePanel();
    int CheckPayLimit(int price);
    void ShowSelfAntiAddiction(int channelId);

    // The payment outcomes of both roads.
    void PayCompleted();
    void PayFailed(const std::string& reason);
    void PayCanceled();
    // After the SDK reported the real-name state.
    void RealNameFollowUp(bool fromSdkCallback);

    // Around the platform login, when the publisher SDK leaves real names or spending
    // limits to the anti-addiction SDK: start it with this component's result handler
    // and the checks it must make, and log out of it again.
    void StartAntiAddiction();
    void StopAntiAddiction();
    // The self anti-addiction window for the current channel (an account verified as
    // a minor).
    void ShowChannelSelfAntiAddiction() { ShowSelfAntiAddiction(ChannelNumber()); }

    // The callback object to hand to the publisher SDK.
    std::shared_ptr<Engine::PubCallback> MakeSdkCallback();

protected:
    void Awake() override;
    // The service and the SDK outlive the scene; they forget this object and its
    // manager here.
    void OnDestroy() override;

private:
    bool RealNameRequired() const;
    bool RealNameGated() const;
    int Authorize() const;
    void SetAuthorize(int value);
    int ChannelNumber() const;
    void ReportCharge();
    void DispatchResult();
};

// The publisher SDK's callbacks, bound to one platform manager.
class PubSDKCallBack final : public Engine::PubCallback {
public:
    PubSDKCallBack(PlatformManager& manager, PlatformSdkEvents& events) : manager(manager), events(events) {}

    void OnInitSucceed() override;
    void OnInitFailed(const std::string& msg) override;
    void OnLoginSucceed(const std::string& token) override;
    void OnLoginFailed(const std::string& msg) override;
    void OnLoginCanceled() override;
    void OnGuestBindSucceed(const std::string&) override {}
    void OnRealNameSucceed() override;
    void OnRealNameFailed(const std::string& msg) override;
    void OnLogoutSucceed() override;
    void OnPayCompleted() override;
    void OnPayFailed(const std::string& msg) override;
    void OnPayCanceled() override;
    void RestoredPayment(const std::vector<Engine::TextMap>&) override {}
    void OnExitConfirm() override;
    void OnExitCancel() override {}
    void OnProtocolAgreed() override;

    PlatformManager& manager;
    PlatformSdkEvents& events;
};

} // namespace Vek::Core
