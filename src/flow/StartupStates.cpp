// The states from the first frame to the login view: SDK start, server list, asset
// list, validation or download of the updates, data initialisation, version check.

#include "core/FlowIds.h"
#include "core/FlowSession.h"
#include "core/FlowStateClass.h"
#include "data/AssetManager.h"
#include "flow/FlowStates.h"
#include "flow/ServiceState.h"
#include "platform/PlatformManager.h"

namespace Vek::Core {
namespace {

using S = StateID;

// The platform's and the asset manager's status values, by their names.
constexpr int IS_OK = PlatformManager::IS_OK, IS_ERROR = PlatformManager::IS_ERROR;
constexpr int LIS_OK = PlatformManager::LIS_OK, LIS_ERROR = PlatformManager::LIS_ERROR,
              LIS_UPDATE = PlatformManager::LIS_UPDATE;
constexpr int VS_Major = PlatformManager::VS_Major, VS_Minor = PlatformManager::VS_Minor,
              VS_None = PlatformManager::VS_None;
constexpr int ST_InitListOK = AssetManager::ST_InitListOK, ST_InitListError = AssetManager::ST_InitListError,
              ST_DownloadUpdateOK = AssetManager::ST_DownloadUpdateOK,
              ST_DownloadUpdateError = AssetManager::ST_DownloadUpdateError;
constexpr int kMinorRevisionChange = 2;
constexpr int kTextAssetList = 1, kTextInitData = 2, kTextServerList = 3, kTextVersionCheck = 145,
              kTextDownloading = 305;

} // namespace

class GameStartState : public ServiceState {
public:
    GameStartState() : ServiceState(S::GameStart) {}
    void Run(IGameStatus*) override {
        // An optional download asked for in the last run is not repeated.
        if (s.prefs->GetInt("option_state", 0) == 1) s.prefs->SetInt("option_state", 0);
        s.fetchLogin();
    }
    // Names the successor unconditionally, whatever fetchLogin has brought by then.
    int Check() override { return S::PlatformInit; }
};

class PlatformInitState : public ServiceState {
public:
    PlatformInitState() : ServiceState(S::PlatformInit) {}
    void Run(IGameStatus*) override { s.platform->GameStart(); }
    int Check() override {
        switch (s.platform->InitStatus()) {
            case IS_OK:
                // The flag is read without being removed, so a second pass after PlatformInitError
                // takes the same route.
                return FlowSession::Get<bool>("pre-login") ? S::PreLogin : S::InitServerList;
            case IS_ERROR:
                return S::PlatformInitError;
            default:
                return -1;
        }
    }
};

// An error state: indicator off and the shared alert; OK repeats the failed step.
template <int Id, int Retry>
class RetryAlertState : public ServiceState {
public:
    RetryAlertState() : ServiceState(Id) {}
    void Run(IGameStatus*) override {
        IndicatorOff();
        s.view->Alert(AlertText(), NextOnOk(Retry));
    }

protected:
    // Asked when Run shows the alert, so the error texts are resolved at that moment and not when
    // the state is built.
    virtual std::string AlertText() const = 0;
};

class EPlatformInitState : public RetryAlertState<S::PlatformInitError, S::PlatformInit> {
    std::string AlertText() const override { return Errors().InitError(); }
};

class EDownloadUpdateState : public RetryAlertState<S::DownloadUpdateError, S::DownloadUpdate> {
    std::string AlertText() const override { return Errors().AssetError(); }
};

// The list error states also leave on the platform's network-retry notice (the
// flow table routes it), and give way to the platform's own network alert.
template <int Id, int Retry>
class ListErrorState : public RetryAlertState<Id, Retry> {
public:
    void Run(IGameStatus* prev) override {
        // The base class depends on the template parameters, so inherited members are reached
        // through `this->`; a bare `s` would not compile here.
        auto& services = this->s;
        // The order matters: a platform that saves its revision is not asked to open its own
        // alert. When that alert does open, the shared one is skipped, so there is no OK callback
        // to name the retry step and the state is left through the event instead.
        if (!services.platform->SavesRevision() && services.platform->OpenNetAlert()) {
            this->IndicatorOff();
            return;
        }
        RetryAlertState<Id, Retry>::Run(prev);
    }

protected:
    // That exit bypasses the alert's OK button, so the alert has to be taken down here.
    void OnEvent(int, const std::any&) override { this->s.view->AlertOff(); }
};

class EInitServerListState : public ListErrorState<S::InitServerListError, S::InitServerList> {
    std::string AlertText() const override { return Errors().ServerListError(); }
};

class EInitAssetList : public ListErrorState<S::InitAssetListError, S::InitAssetList> {
    std::string AlertText() const override { return Errors().AssetError(); }
};

// Requests a platform login and polls the account for the outcome. After a failure the state waits
// out `retryspan` and then names itself as the successor, to start the request over.
class PreLoginState : public ServiceState {
public:
    static constexpr double retryspan = 2.0;
    PreLoginState() : ServiceState(S::PreLogin) {}
    void Run(IGameStatus*) override {
        // Starting without a stored count, the first two attempts (0 and 1 failures) use AuthPath
        // and the next three (2, 3 and 4 failures) use the fallback. The fifth failure drops the
        // count, so the attempt after it is back on AuthPath.
        const bool fallback = FlowSession::Get<int>("relogin-times") > 1;
        s.platform->RequestLogin(fallback ? s.platform->AuthFallbackPath() : s.platform->AuthPath());
    }
    int Check() override {
        // Tested before the account status, so one failure is counted once although the status
        // still reads as failed on the following checks. A failure at 100.0 sets `retry` to 102.0;
        // checks before 102.0 stay in the state.
        if (retry > 0) {
            if (Now() < retry) return -1;
            retry = 0;
            return S::PreLogin;
        }
        switch (AccountStatus()) {
            // AccountStatus also answers None when there is no login data, so that case is counted
            // and retried like an error.
            case Acc::None:
            case Acc::Error:
                CountLoginFailure();
                retry = Now() + retryspan;
                return -1;
            case Acc::LoggedIn:
                // Dropping the count lets a later login begin with AuthPath again.
                FlowSession::UnSet("relogin-times");
                return S::InitServerList;
            default:
                return -1;
        }
    }

private:
    double retry = 0;
};

// Fetches the server list, either on the way to the asset list or as a refresh asked for through
// "reget-serverlist". A refresh skips the asset steps and ends at the version check or the login
// view.
class InitServerListState : public ServiceState {
public:
    InitServerListState() : ServiceState(S::InitServerList) {}
    void Run(IGameStatus*) override {
        // Copied on entry because Check unsets the session flag before it picks the successor. The
        // flag itself stays set until the list has arrived, so a retry after InitServerListError
        // is still treated as a refresh.
        reget = FlowSession::Get<bool>("reget-serverlist");
        s.view->StartupWindow(Text(kTextServerList), false);
        s.platform->RequestServerList();
    }
    int Check() override {
        // A successor already written to `next` goes before the polled status.
        if (next >= 0) return next;
        switch (s.platform->ListStatus()) {
            case LIS_UPDATE:
                s.platform->ShowUpdatePanel();
                return S::Void;
            case LIS_ERROR:
                return S::InitServerListError;
            case LIS_OK:
                // The chat address is optional; without one the connection keeps whatever address
                // it had.
                if (auto chat = s.platform->ChatServerAddress()) s.net->ChatURL(*chat);
                FlowSession::UnSet("reget-serverlist");
                if (!reget) return S::InitAssetList;
                // CheckGameRevision is asked on a refresh alone; an answer of 2 leads to the
                // version check, any other straight to the login view.
                return s.platform->CheckGameRevision() == kMinorRevisionChange ? S::CheckVer : S::LoginView;
            default:
                return -1;
        }
    }

private:
    bool reget = false;
};

class InitAssetListState : public ServiceState {
public:
    InitAssetListState() : ServiceState(S::InitAssetList) {}
    void Run(IGameStatus*) override {
        s.view->StartupWindow(Text(kTextAssetList), false);
        s.assets->PrepareAssets();
    }
    int Check() override {
        if (next >= 0) return next;
        switch (s.assets->Status()) {
            case ST_InitListOK: {
                s.assets->PlayGameMusic();
                s.platform->ApplyMinorRevision();
                // A missing server revision counts as a difference and leads to the download.
                // Equal revisions do not skip the work outright: ValidateAsset still looks at the
                // assets and may send the flow to the download after all.
                const auto server = s.platform->ServerFullRevision();
                return server && *server == s.platform->AssetRevision() ? S::ValidateAsset
                                                                        : S::DownloadUpdate;
            }
            case ST_InitListError:
                return S::InitAssetListError;
            default:
                return -1;
        }
    }
};

// Does its work in Run and leaves the result in `next`, with no status to poll. A true answer from
// ValidateAssets means a download is needed.
class ValidateAssetState : public ServiceState {
public:
    ValidateAssetState() : ServiceState(S::ValidateAsset) {}
    void Run(IGameStatus*) override {
        if (s.assets->ValidateAssets()) {
            // The asset revision is dropped before the download starts, and DownloadUpdateState
            // applies it again after success.
            s.platform->UnsetAssetRevision();
            next = S::DownloadUpdate;
        } else {
            s.assets->SkipUpdateDownload();
            next = S::InitData;
        }
    }
};

class DownloadUpdateState : public ServiceState {
public:
    DownloadUpdateState() : ServiceState(S::DownloadUpdate) {}
    void Run(IGameStatus*) override {
        s.view->StartupWindow(Text(kTextDownloading), true);
        s.assets->DownloadUpdates();
    }
    int Check() override {
        if (next >= 0) return next;
        switch (s.assets->Status()) {
            case ST_DownloadUpdateError:
                return S::DownloadUpdateError;
            case ST_DownloadUpdateOK:
                // Applied on success alone; the error branch leaves the revision untouched and
                // goes through the alert, whose OK leads back to this state.
                s.platform->ApplyAssetRevision();
                return S::InitData;
            default:
                return -1;
        }
    }
};

class InitDataState : public ServiceState {
public:
    InitDataState() : ServiceState(S::InitData) {}
    void Run(IGameStatus*) override {
        s.view->StartupWindow(Text(kTextInitData), false);
        s.dataInit->Initialize();
    }
    int Check() override {
        if (next >= 0) return next;
        if (!s.dataInit->IsInited()) return -1;
        // The startup window opened by the earlier steps stays up until the data is ready, and
        // closes just before the login view takes over.
        s.view->StartupWindowOff();
        return S::LoginView;
    }
};

// Compares versions after a server-list refresh and decides between an update panel, another pass
// through the asset steps, and the login view. The branches in Check are ordered by priority, so
// moving one changes which outcome wins.
class CheckVerState : public ServiceState {
public:
    CheckVerState() : ServiceState(S::CheckVer) {}
    void Run(IGameStatus*) override {
        s.view->StartupWindow(Text(kTextVersionCheck), false);
        s.view->StartupWindowOnShow();
        const std::string kept = s.login->Revision();
        // The revision kept with the login wins; otherwise the server's is used, and an empty
        // string when there is neither.
        s.platform->veRC(!kept.empty() ? kept : s.platform->ServerFullRevision().value_or(std::string()));
    }
    int Check() override {
        // A pending forced update is consumed by the first check, whatever it finds.
        const bool forced = FlowSession::Pop<bool>("force_update");
        const int vstate = s.platform->VState();
        if (vstate == VS_Major) {
            // Check runs again while the state stays, so `panelShown` keeps the panel from being
            // opened on each pass. A major change holds the flow here, even when one of the
            // reasons below also applies.
            if (!panelShown) s.platform->ShowUpdatePanel();
            panelShown = true;
            return -1;
        }
        if (s.prefs->GetInt("option_state", 0) == 1 || vstate == VS_Minor || forced ||
            s.platform->IsSwitchGameChannel()) {
            // The login window is closed before the data and assets are cleaned up, so it is not
            // left open over content that is gone.
            if (s.view->WindowsReady()) s.view->CloseLoginWindow();
            s.dataInit->Cleanup();
            s.assets->CleanUp();
            // Cleared so that the same channel switch does not trigger another pass at the next
            // version check.
            s.platform->ClearSwitchGameChannel();
            return S::InitAssetList;
        }
        // Reached when nothing asked for an update. Other values of `vstate` mean no verdict yet,
        // and the state keeps waiting.
        if (vstate == VS_None) {
            s.view->StartupWindowOff();
            return S::LoginView;
        }
        return -1;
    }

private:
    bool panelShown = false;
};

// Parks the flow for the rest of the run once the server list demanded an update.
class VoidState : public ServiceState {
public:
    VoidState() : ServiceState(S::Void) {}
};

// Each class is registered under the same id its constructor hands to the base; for the error
// states that is the first template argument. The two must stay in step when a state is added or
// renumbered.
void RegisterStartupStates() {
    FlowStateCatalog::Add<GameStartState>(S::GameStart);
    FlowStateCatalog::Add<PlatformInitState>(S::PlatformInit);
    FlowStateCatalog::Add<EPlatformInitState>(S::PlatformInitError);
    FlowStateCatalog::Add<PreLoginState>(S::PreLogin);
    FlowStateCatalog::Add<InitServerListState>(S::InitServerList);
    FlowStateCatalog::Add<EInitServerListState>(S::InitServerListError);
    FlowStateCatalog::Add<InitAssetListState>(S::InitAssetList);
    FlowStateCatalog::Add<EInitAssetList>(S::InitAssetListError);
    FlowStateCatalog::Add<ValidateAssetState>(S::ValidateAsset);
    FlowStateCatalog::Add<DownloadUpdateState>(S::DownloadUpdate);
    FlowStateCatalog::Add<EDownloadUpdateState>(S::DownloadUpdateError);
    FlowStateCatalog::Add<InitDataState>(S::InitData);
    FlowStateCatalog::Add<CheckVerState>(S::CheckVer);
    FlowStateCatalog::Add<VoidState>(S::Void);
}

} // namespace Vek::Core
