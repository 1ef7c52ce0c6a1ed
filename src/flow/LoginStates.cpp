// The states from the login view to play: login views, platform login, login key,
// connection, game login, play, and the account binding.

#include "core/Debugger.h"
#include "core/FlowIds.h"
#include "core/FlowSession.h"
#include "core/FlowStateClass.h"
#include "flow/FlowStates.h"
#include "flow/ServerAddress.h"
#include "flow/ServiceState.h"
#include "platform/PlatformManager.h"

#include <map>

namespace Vek::Core {
namespace {

using S = StateID;
using E = EventID;

// The platform's status values, by their names.
constexpr int CS_OK = PlatformManager::CS_OK, CS_Error = PlatformManager::CS_Error,
              CS_ReLogin = PlatformManager::CS_ReLogin;
constexpr int BS_OK = PlatformManager::BS_OK, BS_ERROR = PlatformManager::BS_ERROR;
constexpr int kTextBound1 = 590, kTextBound2 = 591, kTextBoundSuccess = 592, kTextMisc = 585;

// A null account counts as not logged in.
bool LoggedIn(const std::shared_ptr<Acc>& account) { return account && account->status == Acc::LoggedIn; }
// An account in another status, such as a login under way, satisfies neither this test nor
// LoggedIn, which is how the binding states know to go on waiting.
bool NoneOrError(const std::shared_ptr<Acc>& account) {
    return !account || account->status == Acc::None || account->status == Acc::Error;
}

// A refresh of the server list, asked for from the login views.
void AskForServerListAgain(FlowServices& s) {
    s.login->SetRevision({});
    FlowSession::Set("force_update", true);
    FlowSession::Set("reget-serverlist", true);
}

// The refusals of a game login: the text and where OK leads. A code outside the
// table is still a refusal: the general error, then the login view.
struct LoginRefusal {
    int textId;
    int successor;
};

// Code 101 gives text 586 and leads to CheckVer. Code 5 is not in the table, so it is logged and
// gives text 585 and LoginView, the same answer as the listed code 100.
LoginRefusal RefusalOf(int code) {
    static const std::map<int, LoginRefusal> refusals = {
        {1, {574, S::LoginView}},         {2, {575, S::LoginView}},  {3, {582, S::LoginView}},
        {4, {577, S::LoginView}},         {6, {583, S::LoginView}},  {7, {584, S::LoginView}},
        {100, {kTextMisc, S::LoginView}}, {101, {586, S::CheckVer}}, {110, {587, S::LoginView}},
    };
    const auto found = refusals.find(code);
    if (found != refusals.end()) return found->second;
    Debugger::LogWarning("EGameLoginState: unknown game-login refusal " + std::to_string(code));
    return {kTextMisc, S::LoginView};
}

} // namespace

// Shows the login window and waits for the current account to be logged in. In this and the
// following states a `next` of -1 means that no successor has been chosen yet.
class LoginViewState : public ServiceState {
public:
    LoginViewState() : ServiceState(S::LoginView) {}
    void Run(IGameStatus*) override {
        // A stale server list is fetched again before anything is shown, so the player does not
        // choose from old entries; the early return also leaves the session notes below untouched.
        if (!s.platform->ServerListFresh()) {
            s.view->CloseLoginWindow();
            FlowSession::Set("reget-serverlist", true);
            next = S::InitServerList;
            return;
        }
        s.view->AlertOff();
        s.view->StartupWindowOff();
        s.view->IndicumChange(0, kIndicumFull);
        s.view->ShowLoginWindow();
        // Retries left over from an earlier connection must not count for the next login.
        FlowSession::UnSet("auto-reconn");
        // The value is not needed; the call takes out the note that PlatformLoginState leaves when
        // no account is logged in.
        FlowSession::Pop<bool>("non-auto-loginplat");
        if (AccountStatus() == Acc::LoggedIn) next = S::LoginView2;
        if (s.platform->TakeShowNoticeView()) {
            s.view->OpenNoticePanel();
            s.platform->ReleaseViewed();
        }
    }
    int Check() override {
        // Picks up a login that finishes while the window is open. A successor already chosen in
        // Run, such as InitServerList, is kept.
        if (next == -1 && AccountStatus() == Acc::LoggedIn) next = S::LoginView2;
        return next;
    }

protected:
    // Leaves notes for later states: "bind-previous" is where the binding states return to, and
    // "autologin-game" lets LoginView2 go on without a second request from the player.
    void OnEvent(int signal, const std::any&) override {
        if (signal == E::Game_BindGuest) FlowSession::Set("bind-previous", S::LoginView);
        if (signal == E::Game_Login) FlowSession::Set("autologin-game", true);
        if (signal == E::Plat_Retry) AskForServerListAgain(s);
    }
};

// The login view once an account is logged in. The way on to the login key is opened by the
// game-login event or by an "autologin-game" note from an earlier state, and in both cases passes
// through MaintenanceCheck.
class LoginView2State : public ServiceState {
public:
    LoginView2State() : ServiceState(S::LoginView2) {}
    void Run(IGameStatus*) override {
        // Popped rather than read, so the note works once and a later return to this view waits
        // for the player.
        const bool autologin = FlowSession::Pop<bool>("autologin-game");
        s.view->ShowLoginWindow();
        // Going on with a login started elsewhere does not grant connection retries.
        if (autologin && !s.platform->IsOpenRealNamePanel()) MaintenanceCheck();
    }

protected:
    void OnEvent(int signal, const std::any&) override {
        if (signal == E::Game_BindGuest) FlowSession::Set("bind-previous", S::LoginView);
        if (signal == E::Plat_Retry) AskForServerListAgain(s);
        if (signal != E::Game_Login) return;
        LoginData* login = s.platform->Login();
        // Either account is enough here, whichever login mode is set.
        if (login && (LoggedIn(login->guestAcc) || LoggedIn(login->platfAcc))) {
            MaintenanceCheck();
            // The retries are granted only when the way is really open; a server under maintenance
            // has led to GameLoginError instead.
            if (next == S::RequestCode) FlowSession::Set("auto-reconn", 3);
        } else {
            // The platform login comes first. When it succeeds the flow returns to this view,
            // where Run finds the note and carries on.
            FlowSession::Set("autologin-game", true);
            next = S::PlatformLogin;
        }
    }

private:
    void MaintenanceCheck() {
        if (next != -1) return;
        const LoginData* login = s.platform->Login();
        const ServerVO* server = login ? s.platform->ServerByUid(login->serverId) : nullptr;
        // A non-zero `maintain` is the Unix second at which maintenance ends: with 1000, a login
        // at 999 is turned away and one at 1000 goes through. An unknown server is not held back
        // here.
        if (server && server->maintain != 0 && s.unixNow() < std::int64_t(server->maintain)) {
            // GameLoginError shows this text in preference to a refusal code, since no login has
            // reached the server.
            FlowSession::Set("login-error", Text(kTextLoginMaintain));
            next = S::GameLoginError;
        } else {
            next = S::RequestCode;
        }
    }
};

class PlatformLoginState : public ServiceState {
public:
    PlatformLoginState() : ServiceState(S::PlatformLogin) {}
    void Run(IGameStatus*) override {
        LoginData* login = s.platform->Login();
        // Guest mode asks for no platform login and goes back to the login view.
        if (login && login->loginMode == LoginData::Mode_Guest) {
            next = S::LoginView;
        } else if (!login || !LoggedIn(login->platfAcc)) {
            // From a count of 2 the fallback path is used; 0 and 1 stay on the normal one. A
            // successful login in Check removes the count, so the next round begins with the
            // normal path again.
            const bool fallback = FlowSession::Get<int>("relogin-times") >= 2;
            s.platform->RequestLogin(fallback ? s.platform->AuthFallbackPath() : s.platform->AuthPath());
        } else {
            s.view->RefreshServerList();
            next = S::LoginView2;
        }
    }
    // The account's status is looked at before `next`, so a successor chosen in Run counts only
    // while the status is none of the three named here.
    int Check() override {
        switch (AccountStatus()) {
            case Acc::None:
                FlowSession::Set("non-auto-loginplat", true);
                return S::LoginView;
            case Acc::LoggedIn:
                FlowSession::UnSet("relogin-times");
                s.view->RefreshServerList();
                return S::LoginView2;
            case Acc::Error:
                return S::PlatformLoginError;
            default:
                return next;
        }
    }

protected:
    void OnEvent(int signal, const std::any&) override {
        if (signal == E::Game_Login) FlowSession::Set("autologin-game", true);
    }
};

// Leaves a failed platform login in one of two ways: an error that has a text waits for the
// player's OK, and one without a text returns to the login view by itself after two seconds.
class EPlatformLoginState : public ServiceState {
public:
    static constexpr double kBackToLoginView = 2.0;
    EPlatformLoginState() : ServiceState(S::PlatformLoginError) {}
    void Run(IGameStatus*) override {
        IndicatorOff();
        CountLoginFailure();
        const Acc* account = CurrentAccount();
        // Without an account the detail is empty, which has no text, so the timed return is taken.
        const std::string text = Errors().LoginError(account ? account->errCode : std::string());
        if (!text.empty()) {
            s.view->Alert(text, NextOnOk(S::LoginView));
        } else {
            reconn = Now() + kBackToLoginView;
        }
    }
    int Check() override {
        if (next >= 0) return next;
        // A negative `reconn` means that no timer runs and the alert's OK decides. A failure at
        // game time 10.0 leads to LoginView from 12.0 on.
        return reconn >= 0 && Now() >= reconn ? S::LoginView : -1;
    }

private:
    double reconn = -1;
};

class GuestLoginState : public ServiceState {
public:
    GuestLoginState() : ServiceState(S::GuestLogin) {}
    void Run(IGameStatus*) override {
        next = S::LoginView2;
        // Showing an open window would refresh it, and LoginView2 does that anyway when it runs.
        if (!s.view->LoginWindowOpen()) s.view->ShowLoginWindow();
    }
};

// Asks for the login key and waits for it behind the network-wait indicator, which each way out of
// Check that yields a successor turns off again.
class RequestCodeState : public ServiceState {
public:
    RequestCodeState() : ServiceState(S::RequestCode) {}
    void Run(IGameStatus*) override {
        s.platform->RequestCode();
        // The second argument is the mask of the bits to change, so the same bit in both sets it,
        // and 0 with that mask clears it without touching the others.
        s.view->IndicumChange(kIndicumLoginKey, kIndicumLoginKey);
    }
    int Check() override {
        // Once a successor is chosen the status is not read again, so the login choice is saved
        // only once.
        if (next == -1) {
            switch (s.platform->CodeStatus()) {
                case CS_Error:
                case CS_ReLogin:
                    next = S::RequestCodeError;
                    break;
                case CS_OK:
                    KeepLoginChoice();
                    next = S::Connect;
                    break;
                default:
                    return -1; // CS_Get: the key is on its way
            }
        }
        s.view->IndicumChange(0, kIndicumLoginKey);
        return next;
    }

private:
    // Called only after the key has arrived, so a failed request does not replace the remembered
    // account and server. The nostalgic edition has its own key, which keeps the two server
    // choices apart. Missing login data is saved as an empty user id and server 0.
    void KeepLoginChoice() {
        s.platform->ApplyMinorRevision();
        const Acc* account = CurrentAccount();
        const LoginData* login = s.platform->Login();
        s.prefs->SetString("user_id", account ? account->uid : std::string());
        s.prefs->SetInt(s.platform->IsNostalgic() ? "nostalgic_server_id" : "server_id",
                        login ? login->serverId : 0);
        s.prefs->Save();
    }
};

class ERequestCodeState : public ServiceState {
public:
    ERequestCodeState() : ServiceState(S::RequestCodeError) {}
    void Run(IGameStatus*) override {
        IndicatorOff();
        const Acc* account = CurrentAccount();
        const std::string text = Errors().CodeError(account ? account->errCode : std::string());
        const int status = s.platform->CodeStatus();
        // This case names no successor and waits for the logout event, while the error case below
        // goes straight to LoginView2 on OK.
        if (status == CS_ReLogin) {
            // The game logout ends in the logout event, which leads to the login view.
            s.view->Alert(text, WhileCurrent([this] { s.platform->GameLogout(false); }));
        } else if (status == CS_Error) {
            s.view->Alert(text, NextOnOk(S::LoginView2));
        }
    }
};

// Makes one connection attempt and, when it fails, either chooses Connect again or gives up. The
// session's "auto-reconn" carries the number of retries left from one attempt to the next.
class ConnectState : public ServiceState {
public:
    static constexpr double timeout = 5.0;
    ConnectState() : ServiceState(S::Connect) {}
    void Run(IGameStatus*) override {
        const int attempts = FlowSession::Get<int>("auto-reconn");
        const LoginData* login = s.platform->Login();
        const ServerVO* server = login ? s.platform->ServerByUid(login->serverId) : nullptr;
        // With three retries granted, the attempts at counts 3 and 2 use `addr` and those at 1 and
        // 0 use `antiaddr`. An unknown server gives an empty address, which is handled as unusable
        // below.
        const std::string address = server ? (attempts > 1 ? server->addr : server->antiaddr) : std::string();
        if (auto hostPort = SplitServerAddress(address)) {
            s.net->Connect(hostPort->host, hostPort->port);
        } else {
            // Counted as a failed attempt, so the retries and the alert still follow.
            Debugger::LogError("ConnectState: no usable game-server address \"" + address + "\"");
            unusable = true;
        }
        s.view->IndicumOpened(true);
        s.view->IndicumChange(kIndicumConnecting, kIndicumConnection);
        time = Now();
    }
    int Check() override {
        if (next >= 0) return next;
        const SocketStatus status = s.net->Status(SocketId::Main);
        // An unusable address or a socket error fails at once without waiting for the timeout; at
        // exactly 5.0 seconds the attempt is still waiting.
        if (!unusable && status != SocketStatus::Errored && Now() - time <= timeout) {
            if (status != SocketStatus::Ok) return -1;
            s.view->IndicumChange(0, kIndicumConnection);
            return S::GameLogin;
        }
        // Decided once: an attempt is used up only once however often this state is asked.
        s.view->IndicumChange(0, kIndicumConnection);
        // Starting from 3, failures store 2, 1 and 0, and the failure at 0 leads to ConnectError,
        // so a grant of three retries makes four attempts in all.
        const int left = FlowSession::Pop<int>("auto-reconn");
        if (left < 1) {
            HideReconnect();
            next = S::ConnectError;
        } else {
            FlowSession::Set("auto-reconn", left - 1);
            ShowReconnect(left);
            next = S::Connect;
        }
        return next;
    }

protected:
    // The socket is closed whatever the signal is, so an attempt under way does not go on behind
    // the state that follows.
    void OnEvent(int, const std::any&) override { s.net->Close({SocketId::Main}); }

private:
    double time = 0;
    bool unusable = false;
};

class EConnectState : public ServiceState {
public:
    EConnectState() : ServiceState(S::ConnectError) {}
    void Run(IGameStatus*) override {
        IndicatorOff();
        // Without this, LoginView2 would find the note after the player's OK and start the login
        // again by itself.
        FlowSession::UnSet("autologin-game");
        s.view->Alert(Text(kTextNetError), NextOnOk(S::LoginView2));
    }
};

// Sends the game login over the open main connection and waits for the answer. Run tries to send
// at once; Check tries again until the request has gone out, because the connection's cipher key
// may arrive later.
class GameLoginState : public ServiceState {
public:
    GameLoginState() : ServiceState(S::GameLogin) {}
    void Run(IGameStatus*) override {
        if (s.net->Status(SocketId::Main) == SocketStatus::Ok) {
            ArmKeyedSend();
            SendWhenKeyed([this] { s.login->Login(); });
        } else {
            next = S::ConnectError;
        }
    }
    int Check() override {
        // The login status is not read before the request is sent, so the result of an earlier
        // login cannot decide this one.
        if (next == -1 && !KeyedSent()) {
            if (SendWhenKeyed([this] { s.login->Login(); }) == KeyedSend::Lost) {
                s.net->Close({SocketId::Main});
                // Stored as well as returned, so a further call does not try to send over the
                // closed connection.
                return next = S::ConnectError;
            }
            return next;
        }
        if (next == -1) {
            const int status = s.login->Status();
            if (status == IFlowLogin::LS_Fail) return S::GameLoginError;
            if (status == IFlowLogin::LS_Logedin) return S::Play;
        }
        return next;
    }

protected:
    void OnEvent(int signal, const std::any&) override {
        if (signal == E::Game_Timeout) {
            // A timeout uses up a retry from the same count as ConnectState: with 2 left it stores
            // 1 and connects again, with 0 it ends in ConnectError.
            const int left = FlowSession::Pop<int>("auto-reconn");
            if (left != 0) {
                // Lets LoginView2 continue by itself if the flow passes through it; EConnectState
                // removes the note once the retries have run out.
                FlowSession::Set("autologin-game", true);
                FlowSession::Set("auto-reconn", left - 1);
                s.view->IndicumChange(kIndicumConnecting, kIndicumConnection);
                ShowReconnect(left);
                next = S::Connect;
            } else {
                HideReconnect();
                next = S::ConnectError;
            }
        }
        // This runs for the other signals as well as the timeout, so the next attempt does not
        // meet the old socket or what was still queued for it.
        s.net->Close({SocketId::Main});
        s.net->Clear(kClearAll, {SocketId::Main});
        s.net->Stop({SocketId::Main});
    }
};

class EGameLoginState : public ServiceState {
public:
    EGameLoginState() : ServiceState(S::GameLoginError) {}
    void Run(IGameStatus*) override {
        std::string text;
        // A text left by the maintenance check goes first, because the login service's error code
        // then has nothing to do with this failure. Popping it lets the next refusal show its own
        // text.
        if (FlowSession::Has("login-error")) {
            text = FlowSession::Pop<std::string>("login-error");
            cacheNext = S::LoginView;
        } else {
            const LoginRefusal refusal = RefusalOf(s.login->ErrorCode());
            text = Text(refusal.textId);
            cacheNext = refusal.successor;
        }
        IndicatorOff();
        s.net->Close({SocketId::Main, SocketId::Chat});
        s.net->Stop({SocketId::Main, SocketId::Chat});
        s.net->Clear(kClearAll, {SocketId::Main, SocketId::Chat});
        s.view->Alert(text, NextOnOk(cacheNext));
    }

protected:
    // An event can move the flow on before the player confirms; the alert would otherwise stay
    // over the next state.
    void OnEvent(int, const std::any&) override { s.view->AlertOff(); }

private:
    int cacheNext = -1;
};

// Stays in play while the main connection is Ok. A lost connection found by Check leads to
// NetError, and OnEvent does the clearing up for signals that lead out of play.
class GamePlayState : public ServiceState {
public:
    GamePlayState() : ServiceState(S::Play) {}
    void Run(IGameStatus*) override {
        // Play needs a logged-in account. Without one the connections are shut, the game logout is
        // raised and the flow goes back to the login view.
        if (AccountStatus() == Acc::LoggedIn) {
            s.net->Run(SocketId::Main);
            return;
        }
        next = S::LoginView;
        ShutBoth();
        s.gameLogout();
    }
    void Handle(int signal, const std::any& obj) override {
        // Play goes on without the chat connection.
        if (signal == E::Game_Timeout && !IsMain(obj)) return;
        ServiceState::Handle(signal, obj);
    }
    int Check() override {
        // `next` has to come first: after Run has shut the connections the status is no longer Ok,
        // and the code below would turn the way to LoginView into NetError.
        if (next != -1) return next;
        if (s.net->Status(SocketId::Main) == SocketStatus::Ok) return -1;
        // Grants three new retries for the reconnection, whatever was left from the login.
        FlowSession::Set("auto-reconn", 3);
        s.net->Close({SocketId::Main});
        s.net->Stop({SocketId::Main});
        // Narrower than the kClearAll of the login states: only the kind named by this mask is
        // dropped.
        s.net->Clear(kClearSystem, {SocketId::Main});
        return S::NetError;
    }

protected:
    void OnEvent(int signal, const std::any&) override {
        switch (signal) {
            case E::Plat_Logout:
                ShutBoth();
                s.gameLogout();
                break;
            case E::Game_Timeout:
                s.net->Stop({SocketId::Main});
                s.net->Close({SocketId::Main});
                break;
            case E::Game_Recover:
                FlowSession::Set("first-recover", true);
                break;
            case E::Game_BindGuest:
                // Brings the player back to Play, not to the login view, when the binding ends.
                FlowSession::Set("bind-previous", S::Play);
                break;
            case E::Game_Pause:
                s.net->SendPause(true);
                break;
            case E::Game_Kick:
                // Shuts the connections without raising the game logout, unlike the platform
                // logout above.
                ShutBoth();
                break;
            case E::Game_Optional:
                // An optional update is recorded in the preferences, whereas the GM update below
                // is a note that lasts only for the session.
                s.prefs->SetInt("option_state", 1);
                LeaveForUpdate();
                break;
            case E::GM_UPDATE:
                FlowSession::Set("force_update", true);
                LeaveForUpdate();
                break;
            default:
                break;
        }
    }

private:
    // The login window has to be shown last, because the logout's window step closes and destroys
    // every window.
    void LeaveForUpdate() {
        ShutBoth();
        s.gameLogout();
        s.view->ShowLoginWindow();
    }
};

// Brings both the guest and the platform account to the logged-in status that binding needs. Run
// asks for a platform login if there is none, and Check watches the two accounts.
class BoundLoginState : public ServiceState {
public:
    BoundLoginState() : ServiceState(S::GuestBindLogin) {}
    void Run(IGameStatus*) override {
        LoginData* login = s.platform->Login();
        // Check treats missing login data as a missing guest account, so the flow still leaves
        // this state with an error.
        if (!login) return;
        login->loginMode = LoginData::Mode_Bind;
        if (LoggedIn(login->guestAcc) && LoggedIn(login->platfAcc)) {
            next = S::GuestBind;
        } else if (NoneOrError(login->platfAcc)) {
            s.platform->RequestLogin({});
        }
    }
    int Check() override {
        const LoginData* login = s.platform->Login();
        const std::shared_ptr<Acc> guest = login ? login->guestAcc : nullptr;
        const std::shared_ptr<Acc> platform = login ? login->platfAcc : nullptr;
        // The guest account is judged first, so if both are missing the player sees text 590 and
        // not 591. While the guest is logged in and the platform login is still running, none of
        // the three tests holds and the state waits.
        if (NoneOrError(guest)) return Failed(kTextBound1);
        if (LoggedIn(guest) && LoggedIn(platform)) return S::GuestBind;
        if (NoneOrError(platform)) return Failed(kTextBound2);
        return next;
    }

private:
    int Failed(int textId) {
        // The text travels through the platform service, from which EGuestBoundState reads it.
        s.platform->SetBoundError(Text(textId));
        return S::GuestBindError;
    }
};

class EGuestBoundState : public ServiceState {
public:
    EGuestBoundState() : ServiceState(S::GuestBindError) {}
    void Run(IGameStatus*) override {
        IndicatorOff();
        s.view->Alert(s.platform->BoundError(), WhileCurrent([this] {
                          // The way back is chosen only when the player confirms, so the alert
                          // stays until then; it leads to the view or the play state from which
                          // the binding was started.
                          next = FlowSession::Pop<int>("bind-previous");
                          s.platform->RevertBound();
                      }));
    }
};

// Starts the binding once in Run and then follows its outcome through BindState; a status other
// than OK or error means waiting.
class GuestBoundState : public ServiceState {
public:
    GuestBoundState() : ServiceState(S::GuestBind) {}
    void Run(IGameStatus*) override { s.platform->BindGuest(); }
    int Check() override {
        switch (s.platform->BindState()) {
            case BS_OK:
                // The alert has no OK action because the flow does not wait for it: the state
                // returns its successor in the same call.
                s.view->Alert(Text(kTextBoundSuccess), {});
                // Ends the Mode_Bind that BoundLoginState set, as the player now goes on with the
                // platform account.
                if (LoginData* login = s.platform->Login()) login->loginMode = LoginData::Mode_Platform;
                return FlowSession::Pop<int>("bind-previous");
            case BS_ERROR:
                // A reason given by the platform is kept; the general text 591 only fills an empty
                // one, so the error alert is not blank.
                if (s.platform->BoundError().empty()) s.platform->SetBoundError(Text(kTextBound2));
                return S::GuestBindError;
            default:
                return -1;
        }
    }
};

// The id given here has to be the one the state's constructor passes to ServiceState, and a state
// added above also needs its line here to be in the catalog.
void RegisterLoginStates() {
    FlowStateCatalog::Add<LoginViewState>(S::LoginView);
    FlowStateCatalog::Add<LoginView2State>(S::LoginView2);
    FlowStateCatalog::Add<PlatformLoginState>(S::PlatformLogin);
    FlowStateCatalog::Add<EPlatformLoginState>(S::PlatformLoginError);
    FlowStateCatalog::Add<GuestLoginState>(S::GuestLogin);
    FlowStateCatalog::Add<RequestCodeState>(S::RequestCode);
    FlowStateCatalog::Add<ERequestCodeState>(S::RequestCodeError);
    FlowStateCatalog::Add<ConnectState>(S::Connect);
    FlowStateCatalog::Add<EConnectState>(S::ConnectError);
    FlowStateCatalog::Add<GameLoginState>(S::GameLogin);
    FlowStateCatalog::Add<EGameLoginState>(S::GameLoginError);
    FlowStateCatalog::Add<GamePlayState>(S::Play);
    FlowStateCatalog::Add<BoundLoginState>(S::GuestBindLogin);
    FlowStateCatalog::Add<EGuestBoundState>(S::GuestBindError);
    FlowStateCatalog::Add<GuestBoundState>(S::GuestBind);
}

} // namespace Vek::Core
