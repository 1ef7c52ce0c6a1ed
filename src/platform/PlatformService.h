#pragma once
// The one place where game code reaches the outside of the client: the publisher's
// account and payment SDK, the simulated SDK of development builds, the game's own
// Android activity, the analytics bridge and event endpoint, the anti-addiction SDK,
// the attribution SDKs and the push SDK. Each operation asks PlatformGate which road
// it takes; calls into an SDK are guarded, and a failure is logged and answered with
// the operation's default.

#include "core/Hook.h"
#include "platform/IPlatformService.h"
#include "platform/PlatformGate.h"
#include "platform/SimSDKSettings.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vek::Engine {
class Component;
class IHttpClient;
class PubCallback;
} // namespace Vek::Engine

namespace Vek::Core {

class ISimSDK;
class PlatformManager;

class PlatformService final : public IPlatformService {
public:
    static constexpr int CHANNEL_BASE = 0;
    static constexpr const char* ZELDB_CLIENT_ID = "zivo";
    static constexpr const char* AND_QUORVEN = "001134";
    static constexpr const char* AND_UC = "000255";
    static constexpr const char* AND_91 = "000007";
    static constexpr const char* AND_360 = "000023";
    static constexpr const char* IOS_91 = "500001";
    static constexpr const char* IOS_QUORVEN_erotSA = "500034";
    static constexpr const char* IOS_QUORVEN_N_erotSA = "600034";
    static constexpr const char* IOS_TEST_erotSA = "800003";
    static const std::vector<std::string> VORN_CHANNEL_IDS;
    // The JSON key naming the edition's payment callback code inside "EXT".
    static constexpr int kPayCallbackClassic = 2, kPayCallbackNostalgic = 3;

    static PlatformService& instance();

    // Collaborators and build settings; set by the start-up code (or a test).
    PlatformManager* manager = nullptr;
    // The SDK application ids: one for the platform channels "800025" and "600025", one
    // for the others.
    std::string appIdSpecial, appIdDefault;
    std::string appVersion;
    // Handed to the simulated SDK's init; read from the package by the start-up code.
    SimSDKSettings sim;
    // Analytics events: nothing is sent while the address is empty.
    std::string eventUrl;
    std::shared_ptr<Engine::IHttpClient> http;
    // The component whose routines carry the event posts (the platform manager's).
    Engine::Component* eventHost = nullptr;
    std::string deviceId, deviceModel, osVersion = "Android";
    // Text constants of the configuration (the login entries are constant 2008).
    Core::Hook<std::optional<std::string>(int id)> constantText{"PlatformService.constantText"};
    // Quits the application.
    Core::Hook<void()> quit{"PlatformService.quit"};
    // The callback object handed to the publisher SDK by PlatformUserSetListener.
    Core::Hook<std::shared_ptr<Engine::PubCallback>()> makeSdkCallback{"PlatformService.makeSdkCallback"};

    // The road an operation takes now.
    SdkRoad Road(ChannelCheck check = ChannelCheck::OwnChannelOnly);

    // IPlatformService.
    std::string PlatformOriginalChannelId() override;
    std::string PlatformChannelId() override;
    int ChannelType() override;
    void PlatformUserSetListener(Engine::GameObject* listener, const std::string& method) override;
    void PlatformYAPSetListener(Engine::GameObject* listener, const std::string& method) override;
    void PlatformSDKInit() override;
    void PlatformLogin(const std::string& url) override;
    void PlatformPubSDKHideWechat() override;
    std::string PlatformUserID() override;
    bool IsSupportPlatformLogout() override;
    void PlatformLogout() override;
    void PlatformSwitch() override;
    std::string GetAccessToken() override;
    void ShowPlatformToolBar() override;
    void HidePlatformToolBar() override;
    void PlatformStartSession() override;
    void PlatformGetAnnouncementInfo() override;
    void PlatformStopSession() override;
    void PlatformPause() override;
    void ClearAllNotifications() override;
    void AntiAddictionQuery() override;

    // Start-up, account and life cycle.
    void PlatformSDKRelease() override;
    void SetLoginEntries();
    bool IsPlatformLogined();
    void PlatformSubmitLoginGameRole(const std::vector<std::string>& values);
    void PlatformReportPlayTimeInfo() override;
    bool IsSupportPlatformCenter();
    void OpenPlatformCenter(const std::string& serverId, const std::string& roleName,
                            const std::string& versionCode);
    bool IsSupportPlatformToolBar();
    bool IsSupportPlatformExit() override;
    void PlatformExit() override;
    void PlatformDestroy() override;
    bool OpenRealName();
    void QuitGame();
    void PlatformResetYapState();

    // Channel and device.
    std::string MapChannelId();
    bool IserotSAProductId();
    std::string GetCommonChannelId();
    std::string GetAdChannelTag();
    bool IsPlatformForceUpdate();
    bool OpenNetAlert() { return false; }
    void OpenAndAp(const std::string& bundleName, const std::string& extraInfo);
    void RequestPermission();
    bool CheckTargetPermission(const std::string& permission);
    void RequestTargetPermission(const std::string& permission);
    void AgreeProto(const std::string& agree);

    // Payment.
    // The sixteen texts of the VIP service: 0 product id, 1 name, 2 price in yuan, 3
    // count, 4 currency, 5 "10", 6 player id, 7 player name, 8 level, 9 gold, 10 VIP
    // level, 11 "xxx", 12 server id, 13 server name, 14 "normal", 15 order id.
    void PlatformTopup(const std::vector<std::string>& values);
    // The order id of the last payment request sent to the publisher's SDK.
    const std::string& PendingOrderId() const { return pendingOrderId_; }
    std::string PlatformGetOrderId();
    // The publisher SDK of this build has none of these.
    std::optional<std::string> GetQQAppId() { return std::nullopt; }
    std::optional<std::string> GetQQAppKey() { return std::nullopt; }
    std::optional<std::string> GetOpenId() { return std::nullopt; }
    std::optional<std::string> GetYapToken() { return std::nullopt; }
    bool VORNIsHavePriceData() { return false; }
    std::optional<std::string> VORNGetProductPrice(const std::string&) { return std::nullopt; }
    void VORNYapWithBew(const std::string&, const std::string&, const std::string&) {}
    void OpenGooAchievementView() {}
    void OpenSOIAp(const std::string& url);
    int GetPubSDKTopupState();
    void SendPubSDKTopupResult(const std::string& orderId, const std::string& amount);

    // Anti-addiction. A failing SDK call answers the restrictive value: a pay check
    // reports a limit and the user type is a child.
    void AntiAddiction_Init(std::function<void(int, const std::string&)> onAntiAddictionResult);
    void AntiAddiction_FuctionConfig(bool useSdkRealName, bool useSdkPaymentLimit,
                                     bool useSdkOnlineTimeLimit);
    void AntiAddiction_Login(const std::string& userId, int userType);
    void AntiAddiction_UpdateUserType(int userType);
    void AntiAddiction_Logout();
    int AntiAddiction_GetUserType(const std::string& userId);
    int AntiAddiction_CheckPayLimitSync(int price);
    void AntiAddiction_PaySuccess(int price);
    void AntiAddiction_OpenRealName();

    // Analytics reports (all texts; any empty one drops the report).
    void SetAccountAnalytic(const std::string& accountId, const std::string& accountName,
                            const std::string& accountType, const std::string& accountLevel,
                            const std::string& accountage, const std::string& accountOperate,
                            const std::string& accountGender, const std::string& serverId);
    void SetTopupRequestAnalytic(const std::string& orderId, const std::string& productName,
                                 const std::string& currencyAmount, const std::string& currencyType,
                                 const std::string& yapmentType, const std::string& virtualCurrencyAmount);
    void SetTopupSuccessAnalytic(const std::string& orderId);
    void SetTopupFailAnalytic(const std::string& orderId, const std::string& failReason);
    void SetTopupOnlySuccessAnalytic(const std::string& orderId, const std::string& productName,
                                     const std::string& currencyAmount, const std::string& currencyType,
                                     const std::string& yapmentType,
                                     const std::string& virtualCurrencyAmount);
    void SetCurrencyConsumeAnalytic(const std::string& itemId, const std::string& itemType,
                                    const std::string& itemCount, const std::string& vituralCurrency,
                                    const std::string& currencyType);
    void SetItemUseAnalytic(const std::string& itemId, const std::string& itemType,
                            const std::string& itemCount, const std::string& useReason);
    void SetItemRewardAnalytic(const std::string& itemId, const std::string& itemType,
                               const std::string& itemCount, const std::string& useReason);
    void SetStartLevelAnalytic(const std::string& levelId, const std::string& idx);
    void SetFinishLevelAnalytic(const std::string& levelId);
    void SetFailLevelAnalytic(const std::string& levelId, const std::string& failReason);
    void SetStartTaskAnalytic(const std::string& taskId, const std::string& questType);
    void SetFinishTaskAnalytic(const std::string& taskId);
    void SetFailTaskAnalytic(const std::string& taskId, const std::string& failReason);
    // These three are written to the log only.
    void SetCustomEventAnalytic(const std::string& eventId,
                                const std::optional<std::map<std::string, std::string>>& values);
    void SetLogErrorAnalytic(const std::string& errorId, const std::string& message);
    void SetCaptureUncaughtException(bool enabled);
    // A custom event, posted as JSON to the event address.
    void SetEventAnalytic(const std::string& accountId, const std::string& eventCode,
                          const std::optional<std::map<std::string, std::string>>& properties);
    // The JSON text of one custom event (the posted body).
    std::string BuildZelDBEvent(const std::string& accountId, const std::string& eventCode,
                                const std::optional<std::map<std::string, std::string>>& properties);

    // Attribution (SDK mode, every channel type).
    void InitBDConvert();
    void BDConvertReportRegister();
    void BDConvertReportPurchase(const std::string& productType, const std::string& productName,
                                 const std::string& productId, int quantity,
                                 const std::string& paymentChannel, const std::string& currency,
                                 bool isSuccess, int amount);
    void InitGDT();
    void GDTReportAppStart();
    void GDTReportRegister();
    void GDTReportLogin();
    void GDTReportCreateRole(const std::string& roleName);
    void GDTReportUpdateLevel(int level);
    void GDTReportPurchase(const std::string& productType, const std::string& productName,
                           const std::string& productId, int quantity, const std::string& paymentChannel,
                           const std::string& currency, int amount, bool isSuccess);

    // Push.
    void PlatformPushSetListener(Engine::GameObject* platformManager, const std::string& pushExternalCall);
    void StartPush();
    void ClosePush() override;
    void SetPushAlias(const std::string& alias);
    void SetPushTags(const std::vector<std::string>& tags);

    // Back to the start-up state (tests).
    void Reset();

private:
    ISimSDK* Sim() const;
    bool CallSimIfSupported(const char* function);
    void Report(const char* operation, const char* report, const std::string& text,
                const std::vector<std::pair<std::string, std::string>>& map);
    bool Nostalgic() const;

    int _channelType = -1;
    bool isInitOnce = false;
    bool isInitBDConvert = false;
    bool isInitGDT = false;
    bool pushInitialised = false;
    int callbackId = 0;
    std::string pendingOrderId_;
};

} // namespace Vek::Core
