#pragma once
// The platform manager: the one component that carries the device's login state
// between the SDK (or the simulated SDK), the account web API and the game flow. It
// starts the SDK, chooses the distribution channel, fetches and keeps the server list
// with its revisions, runs the platform login, turns the SDK's token into the account
// secret and the game-server login key, and logs out again.
//
// Flow states call one operation in their entry step and then poll a status field
// every frame; this component never switches flow states, it only raises flow events.
// Everything runs on the main thread; web requests are routines polled once per frame.

#include "core/Hook.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "engine/time/Time.h"
#include "platform/Channels.h"
#include "platform/PlatformRecords.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Engine {
class Injector;
}

namespace Vek::Core {

class ConfigManager;
class GameFlow;
class IAsdkAdapter;
class IPlatformService;
class IPreferences;
class IRolePlatform;
class PersistService;
class PlatformSdkEvents;
class SimSDK;
class TimeManager;

enum class PlatformMode { Normal = 0, Simulate = 1, Dev = 2 };

class PlatformManager : public Engine::Component {
public:
    static constexpr int IS_None = 0, IS_Get = 1, IS_OK = 2, IS_ERROR = 3;
    static constexpr int LIS_None = 0, LIS_Get = 1, LIS_OK = 2, LIS_ERROR = 3, LIS_UPDATE = 4;
    static constexpr int CS_Get = 0, CS_OK = 1, CS_Error = 2, CS_ReLogin = 3;
    static constexpr int VS_Uncheck = 0, VS_Major = 1, VS_Minor = 2, VS_None = 3, VS_Error = 4, VS_ING = 5;
    static constexpr int BS_NONE = 0, BS_ING = 1, BS_OK = 2, BS_ERROR = 3;
    static constexpr double list_validate = 120.0;
    static constexpr const char* kServerListCacheFile = "server_list_cache.dat";
    // Flow events raised here.

    static Core::Hook<PlatformManager*> instance;

    PlatformManager();
    ~PlatformManager() override;
    std::string_view TypeName() const override { return "PlatformManager"; }

    // Scene values.
    PlatformMode mode = PlatformMode::Simulate;
    SimSDK* sim = nullptr;
    PlatformData data;
    ChannelData nostalgic;
    std::string revision;
    std::string reset_revision;
    std::vector<std::string> reset_revisions;
    bool isCheckMainRevision = true;

    // Collaborators. Inject fills the flow, persistence and configuration from the
    // context; the start-up code (or a test) sets the rest before injection.
    GameFlow* flow = nullptr;
    std::shared_ptr<PersistService> persist;
    ConfigManager* configManager = nullptr;
    TimeManager* timeManager = nullptr;
    std::shared_ptr<IPreferences> prefs;
    std::shared_ptr<IPlatformService> service;
    // Clears the engine's download cache of asset bundles.
    Core::Hook<void()> clearBundleCache{"PlatformManager.clearBundleCache"};
    // The server-open signal of a server whose open time has passed.
    Core::Hook<void(int serverId)> serverOpened{"PlatformManager.serverOpened"};
    // The SDK callbacks component (see PlatformWiring.h): it answers the account-event
    // codes beyond the login road and drives the anti-addiction SDK around logins.
    // Without it those codes are ignored and no anti-addiction SDK is started.
    PlatformSdkEvents* sdkEvents = nullptr;
    // The announcement panel (the three addresses, full-version flag, mode flag, and
    // the action when it closes) and the content host of its first two addresses: a
    // host, with or without its scheme (plain HTTP without one); the server list's
    // download address while it is empty.
    Core::Hook<void(const std::vector<std::string>& urls, bool fullVersion, bool mode,
                    std::function<void()> done)>
        veRCPanel{"PlatformManager.veRCPanel"};
    std::string noticeHost;
    // The signed-in lord's account record as the logout and the quit report it to
    // analytics and to the SDK; none before a game login.
    struct PlayedAccount {
        std::string userId;
        std::string name;
        std::int32_t level = 0;
        std::uint32_t playerId = 0;
        std::int64_t gold = 0;
        std::int32_t vip = 0;
    };
    Core::Hook<std::optional<PlayedAccount>()> playedAccount{"PlatformManager.playedAccount"};
    // Where the logout's account report goes: the platform service unless set.
    std::shared_ptr<IRolePlatform> reports;
    // The channel id of the error reports (the error texts' `platform`).
    Core::Hook<void(const std::string& channel)> ecodePlatform{"PlatformManager.ecodePlatform"};
    // The login view's signals: the sign-in answer arrived (showLoginViewSignal) and the
    // remember-login check box is cleared (cancelLoginCheckBox).
    Core::Hook<void()> showLoginView{"PlatformManager.showLoginView"};
    Core::Hook<void()> cancelLoginCheckBox{"PlatformManager.cancelLoginCheckBox"};
    // Device clock (Unix seconds) and engine time; the engine's clocks unless set.
    Core::Hook<std::int64_t()> unixNow{&Engine::Time::UnixSeconds};
    Core::Hook<double()> engineTime{&Engine::Time::GameTime};

    // State, polled by the flow states.
    int initstatus = IS_None;
    bool isOnlyRequestUserAuth = false;
    std::function<void(std::optional<MyServerData>)> myServerDataCallback;
    int liststatus = LIS_None;
    int codestatus = CS_Get;
    int vstate = VS_Uncheck;
    int bindstate = BS_NONE;
    float server_time = 0;
    std::string boundError;
    std::optional<LoginData> mLoginData;
    std::optional<ServerData> mServerData;
    bool isServerListInited = false;
    bool isPlatformAccountLogined = false;
    bool isGuestAccountLogined = false;
    bool isGameServerLogined = false;
    bool isRevisionChanged = false;
    bool isShowNoticeView = false;
    bool isAntiAddictionSDKLogined = false;
    bool isRegistered = false;
    std::string revOrigin;
    std::string revCached;
    std::string lastCached;
    std::unique_ptr<IAsdkAdapter> adapter;
    std::optional<PathItem> path;

    void Inject(Engine::Injector& injector);
    void PostConstruct() { Initialize(); }
    void Initialize();

    // Start and channel.
    void GameStart();
    bool SwitchGameChannel(const std::string& channel);

    // Login and logout.
    void RequestLogin(const std::string& url = {});
    void OnGameLogin(const std::optional<std::string>& ext);
    void OnGuestLogin(const std::optional<std::string>& msg);
    bool RequestCacheLogin();
    bool IsAutoLogin() const;
    void GameLoginForLua();
    void GameLogout(bool logoutPlatform);
    void OnGameLogout();
    void GuestLogout();
    void OnCancelCheckBox();
    void GameSwitch();
    void OnGameSwitch(const std::string& msg);
    void ApplyBound(const std::string& secret);
    // Binds the logged-in guest account to the logged-in platform account, which takes
    // over; `bindstate` tells the outcome (BS_ERROR when either account is not logged in).
    void BindGuest();
    void RevertBound();
    void OnGamePause(bool paused);
    void OnNetWorkRetry(const std::string& args);
    void ShowPlatformToolBar();
    void HidePlatformToolBar();
    int GetMemoryInfo(const std::string& key) const;
    void SetMemoryInfo(const std::string& key, int value);
    void UnLoadMemoryInfo(const std::string& key);

    // Account web API.
    // The SDK's login succeeded with `token`: it becomes the account's secret and the
    // authorisation request ("user/pubauth") turns it into the account secret.
    void RequestPubAuth(const std::string& token);
    void RequestCode();
    void RequestUserAuthList(std::function<void(std::optional<MyServerData>)> callback);
    void SDKLoginForRequestUserAuthList(std::function<void(std::optional<MyServerData>)> callback);
    void RequestRealName(bool, const std::string&, const std::string&, std::function<void(std::string)>) {}
    static bool ValidateJson(const std::string& text);

    // Account events from the SDK ("code=<n>&msg=<text>").
    void UserExternalCall(const std::string& msg);

    // Server list and revisions.
    void RequestServerList();
    bool HandleServerData(const std::string& text);
    int CheckGameRevision();
    void veRC(const std::string& revisionText);
    bool ValidateServerList() const;
    void ApplyMinorRevision();
    void ApplyAssetRevision();
    void UnsetAssetRevision();
    void ClearRevision(bool deleteAgreement);
    void ReleaseViewed();
    std::string AssetRevision() const;
    void openNoticePanel(bool fullVersion, std::function<void()> callback);
    // The content host the notice addresses start with (see noticeHost).
    std::string NoticeHost() const;
    void ShowUpdatePanel(int) { openNoticePanel(true, {}); }

    std::optional<std::string> Server_Full_Revision() const;
    std::optional<std::string> Server_Main_Revision() const;
    std::optional<std::string> Server_Minor_Revision() const;
    std::optional<std::string> Client_Full_Revision() const;
    std::optional<std::string> Client_Main_Revision() const;
    std::optional<std::string> Client_Minor_Revision() const;

    int ServerCount() const;
    std::optional<std::string> ChatServerAddress() const;
    std::optional<std::string> DownloadAddress() const;
    const ServerVO* GetServerVOByUid(int uid) const;
    const ServerVO* GetServerVOBySubId(int subId) const;
    const ServerVO* CurrentServerVO() const;
    const ServerVO* LastLoginServerVO() const;
    std::vector<ServerVO>* ServerDataBySubIdSorted();
    std::vector<ServerVO>* ServerDataByOpenTimeSorted();
    std::vector<ServerVO> ServerVOsByOpenedSubIdSorted();
    std::vector<ServerVO> ServerVOsByVisibleSubIdSorted();
    std::vector<ServerVO> ServerVOsByOpenedOpenTimeSorted();
    const ServerVO* ServerVOByMaxSubId() const;
    const ServerVO* ServerVOByMaxOpenTime() const;
    const ServerVO* ServerVOByOpenedMaxSubId() const;
    const ServerVO* ServerVOByVisibleMaxSubId() const;
    const ServerVO* ServerVOByOpenedMaxOpenTime() const;
    const ServerVO* ServerVOByVisibleMaxOpenTime() const;

    // Flags of the server list; all false without one.
    bool IsSupportGuest() const { return Flag(1u << 0); }
    bool IserotSAveRC() const { return Flag(1u << 1); }
    bool IsOpenTopup() const { return Flag(1u << 2); }
    bool IsOpenRealName() const { return Flag(1u << 5); }
    bool IsSDKHasRealName() const { return Flag(1u << 6); }
    bool IsSDKHasAntiAddiction() const { return Flag(1u << 7); }

    // Queries.
    int InitStatus() const { return initstatus; }
    int ServerListStatus() const { return liststatus; }
    int CodeStatus() const { return codestatus; }
    int VState() const { return vstate; }
    int BindState() const { return bindstate; }
    const std::string& OriginRevision() const { return revOrigin; }
    const std::string& CachedRevision() const { return revCached; }
    const std::string& LastCachedRevision() const { return lastCached; }
    const PathItem* Pathes();
    std::optional<std::string> UserId() const;
    void SetUserId(const std::string& uid);
    int ServerId() const { return mLoginData ? mLoginData->serverId : 0; }
    void SetServerId(int id);
    bool IserotSAChannel() const;
    bool isGuest() const;
    int AccountSite() const;
    void SetAccountSite(int site);

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    // In the SDK modes: the play-time report, the signed-in lord's account report and
    // role submission, then the SDK's destroy, session stop, push stop and release.
    void OnApplicationQuit() override;

private:
    // The SDK callback object runs the init-success steps.
    friend class PubSDKCallBack;
    bool Flag(std::uint32_t bit) const { return mServerData && (mServerData->flag & bit); }
    bool SdkModes() const { return mode == PlatformMode::Normal || mode == PlatformMode::Simulate; }
    bool RealNameGated() const;
    Acc* CurrentAccount() const;
    // The analytics account report of a logout: the lord signed in, if any, leaves.
    void ReportLeavingAccount(const PlayedAccount& account);
    std::string StoredGameRevision() const;
    std::int64_t Now() const;
    double EngineNow() const;
    void RaiseFlowEvent(int eventId);
    void ChooseChannel();
    bool IsNostalgicChannel(const std::string& channel) const;
    // Whether the edition table pairs the classic channel `package` with the nostalgic `channel`.
    bool IsClassicTwin(const std::string& package, const std::string& channel) const;
    const std::string* ConstText(int id) const;
    void ReadLoginReply(Acc& account, const std::string& ext, bool guestReply);
    void OnInitSucceeded();
    void SetAccountStatus(int status);
    void WatchServerOpening(const ServerVO& server);
    bool AcceptServerList(const std::string& text, const char* origin);
    void UpdateRevisionChanged();

    Engine::Routine CoRequestServerList();
    Engine::Routine CoRequestPubAuth(std::shared_ptr<Acc> account);
    Engine::Routine CoRequestCode(std::shared_ptr<Acc> account, int serverId);
    Engine::Routine CoRequestUserAuthList(std::function<void(std::optional<MyServerData>)> callback);

    std::map<int, Engine::ListenerId> openWatchers_;
};

} // namespace Vek::Core
