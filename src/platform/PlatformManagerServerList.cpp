// The server list of the platform manager: fetching and caching it, the revision
// decisions it drives and the queries over its entries.

#include "core/Debugger.h"
#include "core/TimeManager.h"
#include "data/DataComponents.h"
#include "data/Preferences.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"
#include "data/persist/PersistService.h"
#include "platform/ApiRoute.h"
#include "platform/IPlatformService.h"
#include "platform/NetworkReporter.h"
#include "platform/PlatformManager.h"
#include "platform/Revision.h"

#include <algorithm>

namespace Vek::Core {

namespace {

// The game revision is written by ApplyMinorRevision and deleted by ClearRevision. The asset
// revision has its own life: ApplyAssetRevision writes it, UnsetAssetRevision deletes it, and
// ClearRevision leaves it alone.
constexpr const char* kGameRevisionKey = "game_revision";
constexpr const char* kAssetRevisionKey = "asset_revision";
constexpr int kAgreementConst = 1735;

// Linear scan for the greatest entry under `less`, limited to the entries `keep` accepts when one
// is given. A later entry wins only if strictly greater, so among equals the first in list order
// is returned. Null when the list is empty or nothing is kept. The result points into `servers`.
template <class Less>
const ServerVO* MaxBy(const std::vector<ServerVO>& servers, Less less,
                      std::function<bool(const ServerVO&)> keep = {}) {
    const ServerVO* best = nullptr;
    for (const ServerVO& server : servers)
        if ((!keep || keep(server)) && (!best || less(*best, server))) best = &server;
    return best;
}

bool BySubId(const ServerVO& a, const ServerVO& b) { return a.subId < b.subId; }
bool ByOpenTime(const ServerVO& a, const ServerVO& b) { return a.openTime < b.openTime; }

} // namespace

// ---- fetching ----

void PlatformManager::RequestServerList() {
    // Set before the start, so that LIS_Get cannot overwrite a result the routine has already
    // written. A routine that did not start will not move the status on, hence the direct
    // LIS_ERROR: a flow state polling it would otherwise wait forever.
    liststatus = LIS_Get;
    if (!StartRoutine(CoRequestServerList()).Valid()) liststatus = LIS_ERROR;
}

// Tries the network first and the cached text second. Each way out leaves a final status:
// HandleServerData sets LIS_OK or LIS_UPDATE when it accepts a list, and the last branch sets
// LIS_ERROR.
Engine::Routine PlatformManager::CoRequestServerList() {
    std::string error = "no account web API roots for the channel";
    std::optional<ApiRoute> route;
    // The assignment clears the default message and yields `error` itself, so RouteFor receives
    // the emptied string. The default text thus stays in the log only when the channel has no
    // roots.
    if (ProxyConf::pathes) route = RouteFor(*ProxyConf::pathes, false, error = {});
    if (route) {
        // Both query values may be empty: the channel before there is login data, the revision
        // while `revision` is empty.
        std::string channel = mLoginData ? mLoginData->channelId_SDK : std::string();
        std::string query =
            "platform/list?channel=" + channel + "&revision=" + Client_Full_Revision().value_or("");
        auto request =
            BuildRequest(*route, std::move(query), &ValidateJson, std::nullopt, NetworkReporter::instance());
        Engine::WaitUntil finished = Utils::BehaviourEx::Wait(request);
        co_await finished;
        if (request->error().empty()) {
            // The raw text is kept because the cache stores the reply as received; a later load
            // then passes through the same parsing and checks as a fresh reply.
            const std::string reply = request->Data();
            if (HandleServerData(reply)) {
                // Only a list that was accepted may replace the cached one.
                if (persist) persist->SaveSharedText(kServerListCacheFile, reply);
                co_return;
            }
            error = "the server list reply was not accepted";
        } else {
            error = request->error();
        }
    }
    Debugger::LogWarning("PlatformManager RequestServerList : " + error + "; trying the cached list");
    std::optional<std::string> cached =
        persist ? persist->LoadSharedText(kServerListCacheFile) : std::nullopt;
    // An empty cached text counts as none. An accepted cached list restarts the freshness time
    // just like a fetched one, so ValidateServerList holds for it too.
    if (!cached || cached->empty() || !HandleServerData(*cached)) {
        Debugger::LogError(
            "PlatformManager RequestServerList : no server list from the network or the cache");
        // A list accepted earlier is still held in `mServerData` at this point; the status tells
        // that this request failed, not that there is no list.
        liststatus = LIS_ERROR;
    }
}

// Parses and checks into a local first, so a rejected text returns false with the held list, the
// status and the freshness time unchanged. An accepted one replaces the list, which invalidates
// ServerVO pointers handed out before.
bool PlatformManager::HandleServerData(const std::string& text) {
    std::string error;
    std::optional<ServerData> list = ReadServerData(text, &error);
    // The revision checks below compare this text as a version, so a list whose revision is not
    // numeric is refused as a whole.
    if (list && !Revision::IsRevisionText(list->revision)) {
        error = "the revision \"" + list->revision + "\" is not made of numbers";
        list.reset();
    }
    if (!list) {
        Debugger::LogError("PlatformManager RequestServerList : the ServerData is NULL !!! (" + error + ")");
        return false;
    }
    mServerData = std::move(list);
    // One clock reading serves the whole loop, so every entry is judged against the same moment.
    const std::int64_t now = Now();
    for (const ServerVO& server : mServerData->serVos)
        if (!server.IsOpen(now)) WatchServerOpening(server);
    Debugger::Log("PlatformManager server data flag : " + std::to_string(mServerData->flag));
    for (ServerVO& server : mServerData->serVos)
        if (!server.addr.empty()) server.antiaddr = Revision::gfaddr(server.addr);
    isServerListInited = true;
    if (mLoginData) mLoginData->channelId_Native = mServerData->channelId_Native;
    // Has to follow the move into `mServerData`, because the server's revision is read from there.
    UpdateRevisionChanged();
    server_time = float(EngineNow());
    // Only a major difference turns into LIS_UPDATE; a minor one still reports LIS_OK. `vstate` is
    // not touched here, unlike in veRC.
    liststatus = CheckGameRevision() == VS_Major ? LIS_UPDATE : LIS_OK;
    return true;
}

// Keeps at most one listener per uid. A refetched list may name the same unopened server again,
// perhaps with another open time, so the earlier listener is removed first; otherwise the opening
// would be signalled twice. Does nothing without a time manager.
void PlatformManager::WatchServerOpening(const ServerVO& server) {
    if (!timeManager) return;
    const int uid = server.uid;
    const std::uint32_t openTime = server.openTime;
    if (auto found = openWatchers_.find(uid); found != openWatchers_.end()) {
        timeManager->OnStickCounter.RemoveListener(found->second);
        openWatchers_.erase(found);
    }
    // The uid and open time are captured by value because `server` refers into a list that can be
    // sorted or replaced before the time comes.
    openWatchers_[uid] = timeManager->OnStickCounter.AddListener([this, uid, openTime](std::uint32_t) {
        // The opening second itself counts as open: with an open time of 1000, a tick at 999
        // returns and one at 1000 goes on to raise the signal.
        if (Now() < std::int64_t(openTime)) return;
        if (auto self = openWatchers_.find(uid); self != openWatchers_.end()) {
            timeManager->OnStickCounter.RemoveListener(self->second);
            openWatchers_.erase(self);
        }
        if (serverOpened) serverOpened(uid);
    });
}

// ---- revisions ----

void PlatformManager::UpdateRevisionChanged() {
    const std::string stored = StoredGameRevision();
    isRevisionChanged = Revision::CompareVer(revision, stored, 3) >= 1 ||
                        Revision::CompareVer(Server_Full_Revision(), stored, 3) >= 1;
}

// The checks run from strongest to weakest and the first that applies decides. `isShowNoticeView`
// is raised along the way but not lowered here, so a VS_None result leaves an earlier true in
// place.
int PlatformManager::CheckGameRevision() {
    const std::optional<std::string> client = Client_Full_Revision();
    const std::optional<std::string> server = Server_Full_Revision();
    Debugger::Log("PlatformManager CheckGameRevision : ClientRevision = " + client.value_or("") +
                  "   CdnRevision = " + server.value_or(""));
    for (const std::string& reset : reset_revisions) {
        if (Revision::CompareVer(Client_Main_Revision(), reset, 2) < 0 &&
            Revision::CompareVer(revision, reset, 2) >= 0) {
            ClearRevision(true);
            break;
        }
    }
    // A channel switch comes before the comparisons: it gives VS_Minor even when the main
    // revisions differ or the full ones are equal.
    if (mLoginData && mLoginData->isSwitchGameChannel) {
        isShowNoticeView = true;
        return VS_Minor;
    }
    const std::optional<std::string> serverMain = Server_Main_Revision();
    // Any difference counts, including a server that is behind the client. Without a main revision
    // from the server the decision falls through to the full comparison.
    if (serverMain && Revision::CompareVer(serverMain, Client_Main_Revision(), 2) != 0) {
        isShowNoticeView = true;
        // With the main check turned off the result is VS_None, not VS_Minor, although the notice
        // flag has been raised.
        return isCheckMainRevision ? VS_Major : VS_None;
    }
    // Compares the optional texts, not version order, so an older server revision, or a revision
    // on one side alone, also gives VS_Minor.
    if (client != server) {
        isShowNoticeView = true;
        return VS_Minor;
    }
    return VS_None;
}

// Replaces the revision inside the held list and decides again, this time into `vstate`;
// `liststatus` keeps its value. Without a list nothing changes.
void PlatformManager::veRC(const std::string& revisionText) {
    if (!mServerData) {
        Debugger::LogError("PlatformManager veRC : no server list is held");
        return;
    }
    mServerData->revision = revisionText;
    UpdateRevisionChanged();
    vstate = CheckGameRevision();
}

// Strictly less than the limit of 120: a list accepted at engine time 100 is valid at 219 and no
// longer at 220.
bool PlatformManager::ValidateServerList() const {
    return mServerData && EngineNow() - double(server_time) < list_validate;
}

// Takes over the server's revision only when the full revisions differ and the main ones match; a
// main difference is left as it is. Needs `prefs` to be set.
void PlatformManager::ApplyMinorRevision() {
    const std::optional<std::string> server = Server_Full_Revision();
    if (!server || server == Client_Full_Revision()) return;
    const std::optional<std::string> serverMain = Server_Main_Revision();
    if (!serverMain || serverMain != Client_Main_Revision()) return;
    // The member and the preference change together because Client_Full_Revision picks the newer
    // of `revision` and the stored one; updating one alone could let the other win.
    revision = *server;
    prefs->SetString(kGameRevisionKey, revision);
    revCached = revision;
}

void PlatformManager::ApplyAssetRevision() {
    const std::optional<std::string> server = Server_Full_Revision();
    if (server && !server->empty() && *server != AssetRevision())
        prefs->SetString(kAssetRevisionKey, *server);
}

void PlatformManager::UnsetAssetRevision() { prefs->DeleteKey(kAssetRevisionKey); }

// Puts the client back to its original revision and drops the saved login, option and game
// settings with it. `revCached` is not reset.
void PlatformManager::ClearRevision(bool deleteAgreement) {
    revision = revOrigin;
    for (const char* key : {kGameRevisionKey, "platform_login", "option_state", "game_var_setting"})
        prefs->DeleteKey(key);
    if (deleteAgreement) {
        prefs->DeleteKey("agreement_version");
        prefs->DeleteKey("Agreement_checkBox");
        // This key's name comes from a configuration text; when that text is not available the
        // deletion is skipped.
        if (const std::string* key = ConstText(kAgreementConst)) prefs->DeleteKey(*key);
    }
    if (clearBundleCache) clearBundleCache();
}

void PlatformManager::ReleaseViewed() { lastCached = Server_Full_Revision().value_or(""); }

std::string PlatformManager::NoticeHost() const {
    std::string host = noticeHost.empty() ? DownloadAddress().value_or("") : noticeHost;
    // An empty host stays empty, so no address is built from a bare scheme.
    if (!host.empty() && host.find("://") == std::string::npos) host = "http://" + host;
    return host;
}

void PlatformManager::openNoticePanel(bool fullVersion, std::function<void()> callback) {
    const std::string full = Server_Full_Revision().value_or("");
    std::string lookup = full;
    bool modeFlag = IserotSAveRC();
    if (fullVersion) {
        // Drops the last dotted part: "1.2.3" becomes "1.2", while "7" has no dot and stays whole.
        // The first address below uses the full revision in either case; the other two use this
        // shortened one.
        lookup = full.substr(0, full.rfind('.') == std::string::npos ? full.size() : full.rfind('.'));
        modeFlag = false;
    }
    const std::string channel = service ? service->PlatformChannelId() : std::string();
    const std::string history = mServerData ? mServerData->addressVo.history : std::string();
    const std::string host = NoticeHost();
    std::vector<std::string> urls = {
        host + "/history/" + channel + "/" + full + ".json",
        host + "/history/ALL/" + lookup + ".json",
        history + "?channel=" + channel + "&revision=" + lookup,
    };
    // `callback` is handed over to the panel, so without a panel hook it is not called.
    if (veRCPanel) veRCPanel(urls, fullVersion, modeFlag, std::move(callback));
}

std::string PlatformManager::AssetRevision() const {
    return prefs ? prefs->GetString(kAssetRevisionKey) : std::string();
}

// No value means no list is held, which callers can tell apart from a list with an empty revision.
std::optional<std::string> PlatformManager::Server_Full_Revision() const {
    if (!mServerData) return std::nullopt;
    return mServerData->revision;
}

std::optional<std::string> PlatformManager::Server_Main_Revision() const {
    return Revision::MainRevision(Server_Full_Revision());
}

std::optional<std::string> PlatformManager::Server_Minor_Revision() const {
    return Revision::MinorRevision(Server_Full_Revision());
}

// The newer of `revision` and the stored one: "1.2.3" with "1.2.5" stored gives "1.2.5", while a
// client at "1.3.0" outranks that stored value. An empty `revision` gives no value even if one is
// stored.
std::optional<std::string> PlatformManager::Client_Full_Revision() const {
    if (revision.empty()) return std::nullopt;
    const std::string stored = StoredGameRevision();
    if (stored.empty()) return revision;
    return Revision::CompareVer(revision, stored, 3) < 0 ? stored : revision;
}

std::optional<std::string> PlatformManager::Client_Main_Revision() const {
    return Revision::MainRevision(Client_Full_Revision());
}

std::optional<std::string> PlatformManager::Client_Minor_Revision() const {
    return Revision::MinorRevision(Client_Full_Revision());
}

// ---- server queries ----

int PlatformManager::ServerCount() const { return mServerData ? int(mServerData->serVos.size()) : 0; }

std::optional<std::string> PlatformManager::ChatServerAddress() const {
    if (!mServerData) return std::nullopt;
    return mServerData->addressVo.chat;
}

std::optional<std::string> PlatformManager::DownloadAddress() const {
    if (!mServerData) return std::nullopt;
    return mServerData->addressVo.download;
}

// The pointer refers into the held list: it dangles once a new list is accepted, and after one of
// the sorting queries it may show a different server.
const ServerVO* PlatformManager::GetServerVOByUid(int uid) const {
    if (!mServerData) return nullptr;
    for (const ServerVO& server : mServerData->serVos)
        if (server.uid == uid) return &server;
    return nullptr;
}

const ServerVO* PlatformManager::GetServerVOBySubId(int subId) const {
    if (!mServerData) return nullptr;
    for (const ServerVO& server : mServerData->serVos)
        if (server.subId == subId) return &server;
    return nullptr;
}

// Without login data ServerId is 0, so the lookup is for uid 0.
const ServerVO* PlatformManager::CurrentServerVO() const { return GetServerVOByUid(ServerId()); }

// The front of `recents` counts as the last login. Null also when that server is not in the
// current list.
const ServerVO* PlatformManager::LastLoginServerVO() const {
    if (!mLoginData || mLoginData->recents.empty()) return nullptr;
    return GetServerVOByUid(mLoginData->recents.front());
}

// Sorts the held list in place and returns that list, not a copy. The order lasts until
// ServerDataByOpenTimeSorted or a new list changes it, and earlier ServerVO pointers may then show
// other entries. Equal sub ids keep their previous relative order.
std::vector<ServerVO>* PlatformManager::ServerDataBySubIdSorted() {
    if (!mServerData) return nullptr;
    std::stable_sort(mServerData->serVos.begin(), mServerData->serVos.end(), BySubId);
    return &mServerData->serVos;
}

std::vector<ServerVO>* PlatformManager::ServerDataByOpenTimeSorted() {
    if (!mServerData) return nullptr;
    std::stable_sort(mServerData->serVos.begin(), mServerData->serVos.end(), ByOpenTime);
    return &mServerData->serVos;
}

// Returns copies that outlive the held list, but still reorders that list as a side effect. Empty
// when there is no list or no open server.
std::vector<ServerVO> PlatformManager::ServerVOsByOpenedSubIdSorted() {
    std::vector<ServerVO> open;
    const std::int64_t now = Now();
    if (std::vector<ServerVO>* all = ServerDataBySubIdSorted())
        std::copy_if(all->begin(), all->end(), std::back_inserter(open),
                     [now](const ServerVO& s) { return s.IsOpen(now); });
    return open;
}

// Visible and open mean the same here, as in the two other Visible queries below.
std::vector<ServerVO> PlatformManager::ServerVOsByVisibleSubIdSorted() {
    return ServerVOsByOpenedSubIdSorted();
}

std::vector<ServerVO> PlatformManager::ServerVOsByOpenedOpenTimeSorted() {
    std::vector<ServerVO> open;
    const std::int64_t now = Now();
    if (std::vector<ServerVO>* all = ServerDataByOpenTimeSorted())
        std::copy_if(all->begin(), all->end(), std::back_inserter(open),
                     [now](const ServerVO& s) { return s.IsOpen(now); });
    return open;
}

// Unlike taking the end of the sorted list, this scan leaves the held order, and so earlier
// pointers, untouched.
const ServerVO* PlatformManager::ServerVOByMaxSubId() const {
    return mServerData ? MaxBy(mServerData->serVos, BySubId) : nullptr;
}

const ServerVO* PlatformManager::ServerVOByMaxOpenTime() const {
    return mServerData ? MaxBy(mServerData->serVos, ByOpenTime) : nullptr;
}

// Null both without a list and when no server is open yet.
const ServerVO* PlatformManager::ServerVOByOpenedMaxSubId() const {
    const std::int64_t now = Now();
    return mServerData
               ? MaxBy(mServerData->serVos, BySubId, [now](const ServerVO& s) { return s.IsOpen(now); })
               : nullptr;
}

const ServerVO* PlatformManager::ServerVOByVisibleMaxSubId() const { return ServerVOByOpenedMaxSubId(); }

// Looks at servers already open, so unlike ServerVOByMaxOpenTime it passes over one whose opening
// is still to come.
const ServerVO* PlatformManager::ServerVOByOpenedMaxOpenTime() const {
    const std::int64_t now = Now();
    return mServerData
               ? MaxBy(mServerData->serVos, ByOpenTime, [now](const ServerVO& s) { return s.IsOpen(now); })
               : nullptr;
}

const ServerVO* PlatformManager::ServerVOByVisibleMaxOpenTime() const {
    return ServerVOByOpenedMaxOpenTime();
}

} // namespace Vek::Core
