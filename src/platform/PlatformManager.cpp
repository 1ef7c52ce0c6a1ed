/*
 * Drives the platform account through startup, login, logout, switching and quit. Requests go to
 * the platform service; its answers come back as messages to UserExternalCall, where the adapter
 * splits them into a code and a text that select the next step. The results gather in mLoginData,
 * which Initialize creates, and flow events tell the game of logouts and retries. Awake or
 * Initialize must run first, since the other methods use prefs and service unchecked. The SDK
 * channel id selects both the path entry and the adapter, so OnInitSucceeded and SwitchGameChannel
 * refresh the two together.
 */
#include "platform/PlatformManager.h"

#include "core/Debugger.h"
#include "core/FlowIds.h"
#include "core/FlowSession.h"
#include "core/GameFlow.h"
#include "core/TimeManager.h"
#include "data/Preferences.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"
#include "data/config/DataConfigRows.h"
#include "data/persist/PersistService.h"
#include "engine/inject/Injector.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "platform/AsdkAdapter.h"
#include "platform/CallbackTime.h"
#include "platform/IPlatformService.h"
#include "platform/JsonRead.h"
#include "platform/NetworkReporter.h"
#include "platform/PlatformSdkEvents.h"
#include "platform/PlatformService.h"
#include "platform/Revision.h"
#include "platform/RolePlatform.h"
#include "platform/SimSDK.h"

#include <any>

namespace Vek::Core {

using PlatformJson::Json;

Core::Hook<PlatformManager*> PlatformManager::instance{"PlatformManager.instance"};

namespace {

constexpr const char* kChannelKey = "game_channel_id";
// Set to 1 by a platform login and 0 by a guest login, and deleted by RevertBound.
// RequestCacheLogin and IsAutoLogin read it to decide whether to log in unasked.
constexpr const char* kPlatformLoginKey = "platform_login";
// Row of the constants table whose string is itself a preference key, the one OnCancelCheckBox
// sets to 0.
constexpr int kRememberLoginConst = 1737;

} // namespace

// The common adapter is in place from the start because the init reply has to be parsed before the
// channel, and with it the channel's own adapter, is known.
PlatformManager::PlatformManager()
    : reports(std::make_shared<PlatformServiceRoleReports>()),
      adapter(std::make_unique<CommonAsdkAdapter>()) {
    instance = this;
    isShowNoticeView = true;
}

PlatformManager::~PlatformManager() {
    // The listeners are removed only while the stored time manager is still the current instance,
    // so one that has already gone is not called.
    if (timeManager && TimeManager::Instance() == timeManager)
        for (auto& [id, watcher] : openWatchers_) timeManager->OnStickCounter.RemoveListener(watcher);
    // Another manager may have taken the hook since; only the current one clears it.
    if (instance == this) instance = nullptr;
}

void PlatformManager::Awake() {
    instance = this;
    // Preferences and service set beforehand are kept. Initialize makes the same two checks, so
    // either method may run first.
    if (!prefs) prefs = std::make_shared<EnginePreferences>(Engine::Prefs::Store());
    if (!service) service = std::make_shared<SimPlatformService>();
    // Any mode other than these two leaves ProxyConf as it is.
    if (mode == PlatformMode::Normal)
        ProxyConf::initSDK(SDKType::SDK, sim);
    else if (mode == PlatformMode::Simulate)
        ProxyConf::initSDK(SDKType::Simulate, sim);
    revOrigin = revision;
    revCached = lastCached = StoredGameRevision();
    RegisterMessage("UserExternalCall", [this](const std::any& argument) {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing, so an
        // argument that is not a std::string is ignored.
        if (const auto* text = std::any_cast<std::string>(&argument)) UserExternalCall(*text);
    });
    RegisterMessage("OnNetWorkRetry", [this](const std::any&) { OnNetWorkRetry({}); });
}

void PlatformManager::Update() { NetworkReporter::instance()->Flush(); }

void PlatformManager::OnApplicationPause(bool paused) { OnGamePause(paused); }

// Fills only what is still unset, so collaborators assigned earlier win over the injector's. For
// flow and configManager only the result of get() is kept, which owns nothing: both objects must
// outlive this manager.
void PlatformManager::Inject(Engine::Injector& injector) {
    if (!flow) flow = injector.Get<GameFlow>().get();
    if (!persist) persist = injector.Get<PersistService>();
    if (!configManager) configManager = injector.Get<ConfigManager>().get();
    if (!timeManager) timeManager = TimeManager::Instance();
}

void PlatformManager::Initialize() {
    if (!prefs) prefs = std::make_shared<EnginePreferences>(Engine::Prefs::Store());
    if (!service) service = std::make_shared<SimPlatformService>();
    isServerListInited = false;
    // Replaces any earlier login data and must precede ChooseChannel, which writes through
    // mLoginData without a check.
    mLoginData.emplace();
    ChooseChannel();
    mServerData.reset();
}

// Settles which channel this start uses, the stored one or the package's own. With nothing stored,
// the package's channel is taken.
void PlatformManager::ChooseChannel() {
    std::string stored = prefs->GetString(kChannelKey);
    std::string package = service->PlatformOriginalChannelId();
    std::string channel = stored;
    if (stored.empty()) {
        channel = package;
    } else {
        // A nostalgic package keeps either edition of its store; a classic package keeps the
        // nostalgic twin that the login view's edition switch offered it, which the switch
        // stored before quitting.
        const ChannelItem* row = nostalgic.GetNostalgicChannel(package);
        // Example: if a row pairs channel A with nostalgic twin B, package A keeps a stored B,
        // while a stored C that no row links to A is replaced by A.
        bool keep = stored == package ||
                    (row && (stored == row->channelId || stored == row->nostalgicChannelId)) ||
                    IsClassicTwin(package, stored);
        if (!keep) channel = package;
    }
    // Written only on a change. If neither the store nor the package names a channel, both strings
    // are empty and nothing is written.
    if (channel != stored) prefs->SetString(kChannelKey, channel);
    mLoginData->channelId_Platform = channel;
    mLoginData->isNostalgic = IsNostalgicChannel(channel);
}

// The test has a direction: the package must be the row's classic side and the channel its
// nostalgic side. Swapping the arguments does not match the same row.
bool PlatformManager::IsClassicTwin(const std::string& package, const std::string& channel) const {
    for (const ChannelItem& row : nostalgic.channels)
        if (row.channelId == package && row.nostalgicChannelId == channel) return true;
    return false;
}

bool PlatformManager::IsNostalgicChannel(const std::string& channel) const {
    return nostalgic.GetNostalgicChannel(channel) != nullptr;
}

// Dev mode is ready at once on the default paths. The other modes stay at IS_Get until
// UserExternalCall receives code 0, which leads to IS_OK, or code 1, which sets IS_ERROR.
void PlatformManager::GameStart() {
    if (mode == PlatformMode::Dev) {
        if (mLoginData) mLoginData->channelId_SDK = SimSDK::CHANNEL_ANDROID_PUB;
        path = PlatformData::pathdef();
        ProxyConf::pathes = path;
        initstatus = IS_OK;
    } else {
        initstatus = IS_Get;
        if (service->ChannelType() == 0) {
            // The listeners are set before the init call so that a reply sent during it already
            // has a receiver.
            service->PlatformUserSetListener(GetGameObject(), "UserExternalCall");
            service->PlatformYAPSetListener(GetGameObject(), "YAPExternalCall");
            service->PlatformSDKInit();
        }
        Debugger::Log("PlatformManager GameStart");
    }
    // Bundles cached by assets older than reset_revision are cleared. An equal or newer revision
    // keeps the cache, and an empty one on either side skips the comparison.
    std::string assetRevision = AssetRevision();
    if (!reset_revision.empty() && !assetRevision.empty() &&
        Revision::CompareVer(assetRevision, reset_revision, 2) < 0 && clearBundleCache)
        clearBundleCache();
}

// Returns false, changing nothing, when the channel is already the stored one or there is no login
// data.
bool PlatformManager::SwitchGameChannel(const std::string& channel) {
    std::string stored = prefs->GetString(kChannelKey);
    Debugger::Log("=====SwitchGameChannel " + channel + " " + stored);
    if (stored == channel || !mLoginData) return false;
    prefs->SetString(kChannelKey, channel);
    mLoginData->channelId_SDK = mLoginData->channelId_Platform = channel;
    mLoginData->isNostalgic = IsNostalgicChannel(channel);
    // Pathes returns the cached entry until path is cleared, and looks a new one up by
    // channelId_SDK. The reset therefore has to follow the new id and precede the call.
    path.reset();
    if (const PathItem* entry = Pathes()) ProxyConf::pathes = *entry;
    if (ecodePlatform) ecodePlatform(channel);
    adapter = PlatformDataExt::GetAdapter(data, channel);
    mLoginData->isSwitchGameChannel = true;
    ClearRevision(false);
    // Saved explicitly because ChooseChannel reads this channel back at the next start.
    prefs->Save();
    return true;
}

// Second half of startup, run on code 0. An empty channel id is logged but does not stop it, and
// Pathes then falls back to its default entry if none matches.
void PlatformManager::OnInitSucceeded() {
    service->PlatformStartSession();
    service->PlatformGetAnnouncementInfo();
    std::string channel = service->PlatformChannelId();
    if (channel.empty()) Debugger::LogError("PlatformManager SDK Init Success : Cannot Get ChannelId !!!");
    if (mLoginData) mLoginData->channelId_SDK = channel;
    path.reset();
    if (const PathItem* entry = Pathes()) ProxyConf::pathes = *entry;
    if (ecodePlatform) ecodePlatform(channel);
    // Set after the paths, so whoever waits for IS_OK finds them in place.
    initstatus = IS_OK;
    adapter = PlatformDataExt::GetAdapter(data, channel);
    Debugger::Log("PlatformManager SDK Init Success : channelId = " + channel);
}

// Looks the entry up on first use and caches it. The pointer leads into path, so don't hold it
// across a reset or a channel change.
const PathItem* PlatformManager::Pathes() {
    if (!path) {
        path = data.GetPathes(mLoginData ? mLoginData->channelId_SDK : std::string());
        if (!path) {
            Debugger::LogWarning("PlatformManager: no path entries; using the development server's roots");
            path = PlatformData::pathdef();
        }
    }
    return &*path;
}

// ---- login ----

void PlatformManager::RequestLogin(const std::string& url) {
    if (!mLoginData) return;
    // A mode chosen earlier, such as guest or bind, is kept.
    if (mLoginData->loginMode == LoginData::Mode_None) mLoginData->loginMode = LoginData::Mode_Platform;
    // The status is set before the service is called. A service that answers within the call would
    // otherwise have its LoggedIn overwritten by Ing.
    mLoginData->Platform().status = Acc::Ing;
    if (mode == PlatformMode::Dev) {
        OnGameLogin(std::nullopt);
    } else {
        if (IserotSAveRC()) service->PlatformPubSDKHideWechat();
        service->PlatformLogin(url);
    }
    Debugger::Log("PlatformManager GameLogin");
}

// Fills the account from the reply's JSON. Both callers have checked mLoginData, which is used
// here unguarded. Failures do not escape: they become Acc::Error with the message in errCode, and
// fields read before the failure keep their new values.
void PlatformManager::ReadLoginReply(Acc& account, const std::string& ext, bool guestReply) {
    try {
        Json reply = Json::parse(ext);
        if (!reply.is_object()) throw std::invalid_argument("the login reply is not a JSON object");
        PlatformJson::Read(reply, "secret", account.secret);
        PlatformJson::Read(reply, "privilege", account.privilege);
        mLoginData->recents = PlatformJson::IntArray(PlatformJson::Valid(reply, "recents"));
        if (const Json* err = PlatformJson::Valid(reply, "err")) {
            // A string is taken as it is and anything else as its JSON text, so an err of 7 gives
            // "7". A null err counts as absent.
            account.errCode = err->is_string() ? err->get<std::string>() : err->dump();
            account.status = Acc::Error;
        } else {
            account.errCode.clear();
        }
        if (!guestReply) {
            PlatformJson::Read(reply, "guest", account.isGuest);
            // Read empties its target when the key is missing, so without the contains test a
            // reply with no name would erase the known one. A name that is present but null still
            // clears it.
            if (reply.contains("name")) PlatformJson::Read(reply, "name", account.defname);
            if (reply.contains("authoriz_state")) {
                PlatformJson::Read(reply, "authoriz_state", account.authorize);
                Debugger::Log("PlatformManager ext authorize : " + std::to_string(account.authorize));
                if (account.authorize == 1 && sdkEvents) sdkEvents->ShowChannelSelfAntiAddiction();
            }
        }
        account.keyUid = 0;
    } catch (const std::exception& e) {
        account.status = Acc::Error;
        account.errCode = e.what();
        Debugger::LogError(std::string("PlatformManager OnGameLogin : ") + e.what());
    }
}

void PlatformManager::OnGameLogin(const std::optional<std::string>& ext) {
    if (!mLoginData) return;
    // The modes are compared by their order. One below Mode_Platform is raised to it, unless the
    // login data is frozen, in which case the reply is dropped.
    if (mLoginData->loginMode < LoginData::Mode_Platform) {
        if (mLoginData->freeze) return;
        mLoginData->loginMode = LoginData::Mode_Platform;
    }
    Acc& account = mLoginData->Platform();
    // Cleared first so that a reply without authoriz_state does not inherit the previous login's
    // value.
    account.authorize = 0;
    if (SdkModes()) {
        account.uid = service->PlatformUserID();
        if (account.uid.empty()) Debugger::LogError("PlatformManager OnGameLogin : Cannot Get UserId !!!");
        isPlatformAccountLogined = true;
        prefs->SetInt(kPlatformLoginKey, 1);
    }
    if (ext && !ext->empty()) ReadLoginReply(account, *ext, false);
    // An error found while reading the reply must stand; other statuses become LoggedIn.
    if (account.status != Acc::Error) account.status = Acc::LoggedIn;
    Debugger::Log("PlatformManager OnGameLogin : ChannelId : " + mLoginData->channelId_SDK +
                  "   UserId : " + account.uid);
    if (RealNameGated()) {
        isAntiAddictionSDKLogined = false;
        if (sdkEvents) sdkEvents->StartAntiAddiction();
    }
    service->AntiAddictionQuery();
}

// Counts only in guest or bind mode; a guest reply arriving in another mode is dropped.
void PlatformManager::OnGuestLogin(const std::optional<std::string>& msg) {
    if (!mLoginData ||
        (mLoginData->loginMode != LoginData::Mode_Guest && mLoginData->loginMode != LoginData::Mode_Bind))
        return;
    Acc& account = mLoginData->Guest();
    if (SdkModes()) {
        account.uid.clear();
        Debugger::LogError("PlatformManager OnGameLogin : Cannot Get UserId !!!");
        isGuestAccountLogined = true;
        // With 0 stored, RequestCacheLogin declines wherever guests are supported, so the next
        // start does not log in to the platform by itself.
        prefs->SetInt(kPlatformLoginKey, 0);
    }
    if (msg && !msg->empty()) ReadLoginReply(account, *msg, true);
    if (account.status != Acc::Error) account.status = Acc::LoggedIn;
    Debugger::Log("PlatformManager OnGameLogin : ChannelId : " + mLoginData->channelId_SDK +
                  "   UserId : " + account.uid);
}

// True means that a login was requested, not that it succeeded. Where guests are not supported the
// stored flag is not consulted and the login always goes out.
bool PlatformManager::RequestCacheLogin() {
    if (IsSupportGuest() && prefs->GetInt(kPlatformLoginKey, 0) < 1) return false;
    Debugger::Log("PlatformManager cached login status");
    RequestLogin();
    return true;
}

bool PlatformManager::IsAutoLogin() const {
    // The same condition as in RequestCacheLogin, without starting anything: a missing or zero
    // flag matters only where guests are supported.
    return !IsSupportGuest() || (prefs->HasKey(kPlatformLoginKey) && prefs->GetInt(kPlatformLoginKey) > 0);
}

void PlatformManager::GameLoginForLua() { RaiseFlowEvent(EventID::Game_Login); }

// ---- logout and switch ----

void PlatformManager::GameLogout(bool logoutPlatform) {
    if (!mLoginData) {
        Debugger::LogWarning("PlatformManager GameLogout LoginData is NULL");
        OnCancelCheckBox();
        OnGameLogout();
        return;
    }
    if (SdkModes() && logoutPlatform && service->IsSupportPlatformLogout()) {
        // No cleanup here: the SDK's code 7 brings the same two calls through UserExternalCall.
        // The other branch has no such reply to wait for and cleans up at once.
        service->PlatformLogout();
    } else {
        OnCancelCheckBox();
        OnGameLogout();
    }
    Debugger::Log("PlatformManager GameLogout !");
}

void PlatformManager::OnGameLogout() {
    isPlatformAccountLogined = false;
    isGuestAccountLogined = false;
    // The leaving account is reported before Logout because the report reads the channel and
    // server id from mLoginData.
    if (const std::optional<PlayedAccount> account = playedAccount ? playedAccount() : std::nullopt;
        account && !account->userId.empty())
        ReportLeavingAccount(*account);
    if (mLoginData) mLoginData->Logout();
    Debugger::Log("PlatformManager OnGameLogout ! ");
    // Raised after the login data is logged out, so handlers of the event see the new state.
    RaiseFlowEvent(EventID::Plat_Logout);
    if (RealNameGated() && sdkEvents) sdkEvents->StopAntiAddiction();
}

void PlatformManager::ReportLeavingAccount(const PlayedAccount& account) {
    if (!reports) return;
    const std::string channel = mLoginData ? mLoginData->channelId_SDK : std::string();
    // The channel's own id serves when there is no table or no row. For user 42 on channel "c1"
    // mapped to "m1" the account is "m1_42", and without a mapping "c1_42".
    std::string mapped = channel;
    if (configManager) {
        const auto table = configManager->GetConfig<std::string, PB::ChannelMapConfig>();
        if (const PB::ChannelMapConfig* row = table ? (*table)[channel] : nullptr) mapped = row->mapping();
    }
    const std::string level = std::to_string(account.level);
    const std::string serverId = std::to_string(mLoginData ? mLoginData->serverId : 0);
    reports->SetAccountAnalytic(mapped + "_" + account.userId, account.name, "1", level, level, "1", "2",
                                serverId);
}

void PlatformManager::OnApplicationQuit() {
    if (!SdkModes()) return;
    // The reports go out while the session is still open; the release comes last because the calls
    // above it still need the SDK.
    service->PlatformReportPlayTimeInfo();
    const std::optional<PlayedAccount> account = playedAccount ? playedAccount() : std::nullopt;
    if (account && !account->userId.empty()) {
        ReportLeavingAccount(*account);
        const ServerVO* server = CurrentServerVO();
        // The role report needs a current server and a role name, whereas the account report above
        // goes out without them.
        if (server && !account->name.empty() && reports)
            reports->PlatformSubmitLoginGameRole({"4", std::to_string(account->playerId), account->name,
                                                  std::to_string(account->level), std::to_string(server->uid),
                                                  server->name, std::to_string(account->gold), "zivo",
                                                  std::to_string(account->vip), "-1", "-1"});
    }
    service->PlatformDestroy();
    service->PlatformStopSession();
    service->ClosePush();
    service->PlatformSDKRelease();
}

// Ends the session on the game's side without calling the service's PlatformLogout.
void PlatformManager::GuestLogout() {
    OnGameLogout();
    OnCancelCheckBox();
}

void PlatformManager::OnCancelCheckBox() {
    // Without the constants table there is no key to clear, but the view's hook below still runs.
    if (const std::string* key = ConstText(kRememberLoginConst)) prefs->SetInt(*key, 0);
    if (cancelLoginCheckBox) cancelLoginCheckBox();
    Debugger::Log(" platformManager logout cancel CheckBox");
}

// Dev mode switches directly; otherwise the service is asked, and the switch is completed when
// code 15 arrives.
void PlatformManager::GameSwitch() {
    if (mode == PlatformMode::Dev)
        OnGameSwitch({});
    else
        service->PlatformSwitch();
    Debugger::Log("PlatformManager GameSwitch!");
}

void PlatformManager::OnGameSwitch(const std::string& msg) {
    // Set before OnGameLogout raises Plat_Logout, so that whatever reacts to the event can already
    // see the flag.
    FlowSession::Set("non-auto-loginplat", true);
    OnGameLogout();
    // The message is the new account's login reply. Without one the player stays logged out.
    if (!msg.empty()) OnGameLogin(msg);
}

void PlatformManager::ApplyBound(const std::string& secret) {
    if (!mLoginData) return;
    mLoginData->loginMode = LoginData::Mode_Platform;
    // The secret arrives by reference, so it must not belong to the guest account, which may be
    // destroyed here. BindGuest passes the platform account's own string, and assigning that to
    // itself is harmless.
    mLoginData->guestAcc.reset();
    if (mLoginData->platfAcc) mLoginData->platfAcc->secret = secret;
}

// Merges the guest into the platform account, which needs both to be logged in. The outcome is
// decided within the call, so bindstate is BS_OK or BS_ERROR on return.
void PlatformManager::BindGuest() {
    bindstate = BS_ING;
    const auto loggedIn = [](const std::shared_ptr<Acc>& account) {
        return account && account->status == Acc::LoggedIn;
    };
    if (!mLoginData || !loggedIn(mLoginData->guestAcc) || !loggedIn(mLoginData->platfAcc)) {
        Debugger::LogWarning(
            "PlatformManager: the guest account cannot be bound: both accounts must be logged in");
        bindstate = BS_ERROR;
        return;
    }
    ApplyBound(mLoginData->platfAcc->secret);
    bindstate = BS_OK;
}

void PlatformManager::RevertBound() {
    if (!mLoginData) return;
    mLoginData->loginMode = LoginData::Mode_Guest;
    mLoginData->platfAcc.reset();
    // With the key gone, IsAutoLogin is false and RequestCacheLogin declines wherever guests are
    // supported.
    prefs->DeleteKey(kPlatformLoginKey);
}

// In the SDK modes a pause closes the platform session and raises the retry event, and the resume
// opens a session again, keeping start and stop paired.
void PlatformManager::OnGamePause(bool paused) {
    if (paused) {
        if (SdkModes()) {
            service->PlatformStopSession();
            RaiseFlowEvent(EventID::Plat_Retry);
        }
        return;
    }
    if (SdkModes()) service->PlatformStartSession();
    std::string channel = mLoginData ? mLoginData->channelId_SDK : std::string();
    if (channel == PlatformService::IOS_91 || channel == PlatformService::AND_91) service->PlatformPause();
    service->ClearAllNotifications();
}

void PlatformManager::OnNetWorkRetry(const std::string&) { RaiseFlowEvent(EventID::Plat_Retry); }

void PlatformManager::ShowPlatformToolBar() { service->ShowPlatformToolBar(); }

void PlatformManager::HidePlatformToolBar() { service->HidePlatformToolBar(); }

int PlatformManager::GetMemoryInfo(const std::string& key) const { return prefs->GetInt(key); }

void PlatformManager::SetMemoryInfo(const std::string& key, int value) { prefs->SetInt(key, value); }

void PlatformManager::UnLoadMemoryInfo(const std::string& key) { prefs->DeleteKey(key); }

// ---- account events ----

void PlatformManager::SetAccountStatus(int status) {
    // Does nothing without a platform account; a late status reply does not create one.
    if (mLoginData && mLoginData->platfAcc) mLoginData->platfAcc->status = status;
}

// Entry point of the SDK's user messages. When the adapter returns false there is nothing to act
// on yet and the message goes no further.
void PlatformManager::UserExternalCall(const std::string& msg) {
    Debugger::Log("PlatformManager SDK CallBack UserExternalCall " +
                  CallbackTime(Engine::Time::UnixSeconds()));
    // The parsed values live in locals, which lets code 0 replace the adapter that produced them.
    int code = 0;
    std::string text;
    if (!adapter || !adapter->AdaptUser(msg, code, text)) {
        Debugger::Log("PlatformManager SDK CallBack Stash");
        return;
    }
    switch (code) {
        case 0:
            OnInitSucceeded();
            break;
        case 1:
            initstatus = IS_ERROR;
            break;
        case 2:
            ShowPlatformToolBar();
            OnGameLogin(text);
            break;
        case 3:
            SetAccountStatus(Acc::Error);
            break;
        case 5:
            // Like code 3, but the text is kept as the error code.
            if (mLoginData && mLoginData->platfAcc) {
                mLoginData->platfAcc->status = Acc::Error;
                mLoginData->platfAcc->errCode = text;
            }
            break;
        case 6:
            SetAccountStatus(Acc::None);
            break;
        case 7:
            HidePlatformToolBar();
            OnCancelCheckBox();
            OnGameLogout();
            break;
        case 15:
            ShowPlatformToolBar();
            OnGameSwitch(text);
            break;
        case 2001:
            // Only asks for the logout; the game's own cleanup follows with code 7.
            service->PlatformLogout();
            break;
        case 2002:
            // Codes 2002 and 2003 both log the game out first. They differ in what follows: a
            // fresh login request here, the SDK's own account switch there.
            FlowSession::Set("non-auto-loginplat", true);
            OnGameLogout();
            RequestLogin();
            break;
        case 2003:
            FlowSession::Set("non-auto-loginplat", true);
            OnGameLogout();
            service->PlatformSwitch();
            break;
        default:
            // Remaining codes belong to the SDK event handler and are dropped when none is set.
            if (sdkEvents) sdkEvents->OnUserCode(code, text);
            break;
    }
}

// ---- queries ----

Acc* PlatformManager::CurrentAccount() const { return mLoginData ? mLoginData->platfAcc.get() : nullptr; }

// Looks at the platform account only; a guest account's uid is not returned here.
std::optional<std::string> PlatformManager::UserId() const {
    if (Acc* account = CurrentAccount()) return account->uid;
    return std::nullopt;
}

void PlatformManager::SetUserId(const std::string& uid) {
    if (mLoginData) mLoginData->Platform().uid = uid;
}

void PlatformManager::SetServerId(int id) {
    if (mLoginData) mLoginData->serverId = id;
}

bool PlatformManager::IserotSAChannel() const {
    std::string channel = mLoginData ? mLoginData->channelId_SDK : std::string();
    return channel == PlatformService::IOS_QUORVEN_erotSA || channel == PlatformService::IOS_TEST_erotSA;
}

bool PlatformManager::isGuest() const {
    Acc* account = CurrentAccount();
    // Having no platform account counts as being a guest.
    return !account || account->isGuest;
}

int PlatformManager::AccountSite() const {
    Acc* account = CurrentAccount();
    return account ? account->accountSite : -1;
}

void PlatformManager::SetAccountSite(int site) {
    if (Acc* account = CurrentAccount()) account->accountSite = site;
}

// ---- helpers ----

bool PlatformManager::RealNameGated() const {
    // The game runs its own checks unless the SDK covers both parts. An SDK with real-name but no
    // anti-addiction support still gives true.
    return IsOpenRealName() && (!IsSDKHasRealName() || !IsSDKHasAntiAddiction());
}

std::string PlatformManager::StoredGameRevision() const {
    return prefs ? prefs->GetString("game_revision") : std::string();
}

std::int64_t PlatformManager::Now() const { return unixNow(); }

double PlatformManager::EngineNow() const { return engineTime(); }

void PlatformManager::RaiseFlowEvent(int eventId) {
    // The injected flow wins over the global instance, and with neither the event is dropped.
    if (GameFlow* target = flow ? flow : GameFlow::instance) target->HandleEvent(eventId);
}

// Null when there is no config manager or no table; callers must test for it.
const std::string* PlatformManager::ConstText(int id) const {
    if (!configManager) return nullptr;
    auto table = configManager->GetConfig<std::int32_t, PB::ConstVarsConfig>();
    if (!table) return nullptr;
    return ConstVars(table.get()).GetStringValue(id);
}

} // namespace Vek::Core
