// The states that bring a lost game connection back during play: network error,
// reconnect, relogin, recovery, and the kick that ends a login.

#include "core/FlowIds.h"
#include "core/FlowSession.h"
#include "core/FlowStateClass.h"
#include "flow/FlowStates.h"
#include "flow/ServiceState.h"

#include <map>

namespace Vek::Core {
namespace {

using S = StateID;
using E = EventID;

// The count is spent in NetErrorState. With 3 stored, the first attempt starts at once; each
// failure then stores 2, 1 and 0 and tries again, so the alert returns after the fourth failed
// attempt.
constexpr int kGrantedReconnects = 3;
constexpr int kCodeLoggedInElsewhere = 1, kCodeKicked = 3;

} // namespace

// Decides between a silent retry and asking the player. The attempts left live in the session
// under "auto-reconn", because they must survive the change to the reconnect state and back.
class NetErrorState : public ServiceState {
public:
    NetErrorState() : ServiceState(S::NetError) {}
    void Run(IGameStatus*) override {
        // Taken out of the session here; both ways back to PlayReconnect store a new count before
        // they choose it.
        const int left = FlowSession::Pop<int>("auto-reconn");
        IndicatorOff();
        s.net->Stop({SocketId::Main});
        if (left < 1) {
            // With no attempts left the normal requests are dropped along with the system ones,
            // whereas the automatic retry below clears system packets only and so keeps what the
            // player had queued.
            s.net->Clear(kClearSystemAndNormal, {SocketId::Main});
            s.view->Alert(Text(kTextNetError), WhileCurrent([this] {
                              // Confirming the alert refills the count first, so PlayReconnect can
                              // show it and later failures can retry without another alert.
                              FlowSession::Set("auto-reconn", kGrantedReconnects);
                              next = S::PlayReconnect;
                          }));
            HideReconnect();
        } else {
            s.net->Clear(kClearSystem, {SocketId::Main});
            // With 1 left this stores 0 and still reconnects; the failure after that one reaches
            // the alert.
            FlowSession::Set("auto-reconn", left - 1);
            next = S::PlayReconnect;
        }
    }

protected:
    void OnEvent(int, const std::any&) override {
        s.net->Close({SocketId::Main, SocketId::Chat});
        s.net->Clear(kClearAll, {SocketId::Main, SocketId::Chat});
        s.net->Stop({SocketId::Main, SocketId::Chat});
        s.gameLogout();
    }
};

// Starts one reconnect of the main socket and polls it until it is up, has failed or has taken too
// long. Success leads to the relogin, because the new connection still has to be logged in;
// failure goes to NetErrorState, which counts it.
class PlayReconnState : public ServiceState {
public:
    static constexpr double timeout = 5.0;
    PlayReconnState() : ServiceState(S::PlayReconnect) {}
    void Run(IGameStatus*) override {
        s.net->ReConnect();
        s.view->IndicumOpened(true);
        s.view->IndicumChange(kIndicumConnecting, kIndicumConnection);
        // Read without removing it, since NetErrorState needs the count if this attempt fails. At
        // 0, the last automatic attempt, no number is shown.
        const int attempts = FlowSession::Get<int>("auto-reconn");
        if (attempts > 0) ShowReconnect(attempts);
        // Start of the time limit that Check measures.
        time = Now();
    }
    int Check() override {
        if (next >= 0) return next;
        switch (s.net->Status(SocketId::Main)) {
            case SocketStatus::Ok:
                s.view->IndicumChange(0, kIndicumConnection);
                return S::PlayRelogin;
            case SocketStatus::Connecting:
                // -1 keeps the state running. An attempt at exactly 5.0 seconds still waits; only
                // beyond that is it given up.
                if (Now() - time <= timeout) return -1;
                // An attempt still hanging would make the next reconnect a no-op.
                s.net->Close({SocketId::Main});
                return S::NetError;
            // A status other than connected or connecting counts as a failure at once, without
            // waiting for the time limit.
            default:
                return S::NetError;
        }
    }

protected:
    void OnEvent(int, const std::any&) override { s.net->Close({SocketId::Main}); }

private:
    double time = 0;
};

// Shows the network error and reconnects after the player confirms. Both connections are shut and
// the game login ended in Check, on the way out, so nothing is torn down while the alert is open.
class EPlayReconnState : public ServiceState {
public:
    EPlayReconnState() : ServiceState(S::PlayReconnectError) {}
    void Run(IGameStatus*) override {
        IndicatorOff();
        s.view->Alert(Text(kTextNetError), NextOnOk(S::PlayReconnect));
    }
    int Check() override {
        if (next == -1) return -1;
        ShutBoth();
        s.gameLogout();
        return next;
    }
};

// Repeats the login on the reconnected socket. Run makes the first try to send and Check repeats
// it on later polls until the request is out; only then does the login status decide between
// recovery and the relogin error.
class GameReLoginState : public ServiceState {
public:
    GameReLoginState() : ServiceState(S::PlayRelogin) {}
    void Run(IGameStatus*) override {
        // Must come before the first SendWhenKeyed, as Check relies on KeyedSent to tell whether
        // this visit's request has gone out.
        ArmKeyedSend();
        SendWhenKeyed([this] { s.login->ReLogin(); });
    }
    int Check() override {
        // A successor chosen by an event stands.
        if (next != -1) return next;
        // The relogin carries the check number of the accepted login: it waits a moment
        // for the reconnected connection's new cipher key like the first login did.
        if (!KeyedSent()) SendWhenKeyed([this] { s.login->ReLogin(); });
        // The socket can drop again while the key or the answer is awaited. Only system packets
        // are cleared, so the player's queued requests are kept.
        if (s.net->Status(SocketId::Main) != SocketStatus::Ok) {
            s.net->Close({SocketId::Main});
            s.net->Clear(kClearSystem, {SocketId::Main});
            s.net->Stop({SocketId::Main});
            next = S::NetError;
        }
        // Until the relogin is out, the login status is still the previous login's.
        if (!KeyedSent()) return next;
        const int status = s.login->Status();
        if (status == IFlowLogin::LS_Logedin) return S::Recover;
        if (status == IFlowLogin::LS_Fail) return S::PlayerReloginError;
        // Still -1 while the login is undecided, which keeps the state polling.
        return next;
    }

protected:
    void OnEvent(int signal, const std::any&) override {
        if (signal == E::Game_Timeout) {
            // Only this attempt ends: the player's own requests stay queued, as on every
            // other reconnect path, and go out after the next attempt; the last attempt's
            // network-error alert clears them where the player sees it.
            s.net->Close({SocketId::Main});
            s.net->Clear(kClearSystem, {SocketId::Main});
            s.net->Stop({SocketId::Main});
            return;
        }
        // Events other than the time-out end the login itself, so both connections, their queues
        // and the game login all go.
        s.net->Close({SocketId::Main, SocketId::Chat});
        s.net->Clear(kClearAll, {SocketId::Main, SocketId::Chat});
        s.net->Stop({SocketId::Main, SocketId::Chat});
        s.gameLogout();
    }
};

// Tells the player why the relogin was refused. The answer to the alert either starts a game
// logout or picks the login view, and Check does the teardown once a successor is set.
class EGameReLoginState : public ServiceState {
public:
    EGameReLoginState() : ServiceState(S::PlayerReloginError) {}
    void Run(IGameStatus*) override {
        // Copied before the alert is built, because both AlertText and the later confirmation
        // depend on it.
        errcode = s.login->ErrorCode();
        IndicatorOff();
        s.view->Alert(AlertText(), WhileCurrent([this] {
                          // Logged in elsewhere: the game logout ends in the logout event.
                          if (errcode == kCodeLoggedInElsewhere) {
                              // No successor is set on this path; the state stays until the logout
                              // event moves it on.
                              s.platform->GameLogout(false);
                          } else {
                              next = S::LoginView;
                          }
                      }));
    }
    int Check() override {
        if (next == -1) return -1;
        s.net->Close({SocketId::Main, SocketId::Chat});
        s.net->Stop({SocketId::Main, SocketId::Chat});
        s.net->Clear(kClearAll, {SocketId::Main, SocketId::Chat});
        s.gameLogout();
        return next;
    }

private:
    std::string AlertText() const {
        // The kick has its own text source, which is why code 3 is absent from the table below.
        if (errcode == kCodeKicked) return Errors().KickError({});
        static const std::map<int, int> texts = {{1, 588}, {2, 575}, {4, 577}, {100, 585}, {110, 587}};
        const auto found = texts.find(errcode);
        // Code 2 gives text 575, while a code outside the table, such as 5, gives an empty alert
        // text.
        return found != texts.end() ? Text(found->second) : std::string();
    }

    int errcode = 0;
};

// Runs the resynchronisation after a relogin and lets play resume once the recover service reports
// that it is done.
class RecoverState : public ServiceState {
public:
    RecoverState() : ServiceState(S::Recover) {}
    void Run(IGameStatus*) override {
        if (s.platform->IsRegistered()) {
            s.recover->Recover();
        } else {
            // Without a registered player no resynchronisation is started, and play follows
            // directly.
            next = S::Play;
        }
    }
    void Handle(int signal, const std::any& obj) override {
        // The chat connection's time-out does not disturb the recovery.
        if (signal == E::Game_Timeout && !IsMain(obj)) return;
        ServiceState::Handle(signal, obj);
    }
    int Check() override {
        if (next != -1) return next;
        if (s.net->Status(SocketId::Main) == SocketStatus::Errored) {
            s.recover->CancelRecover();
            s.net->Close({SocketId::Main});
            // The flag is popped, so the refill to 3 happens once per setting of it. A later loss
            // during recovery spends whatever count is left.
            if (FlowSession::Pop<bool>("first-recover")) FlowSession::Set("auto-reconn", kGrantedReconnects);
            return S::NetError;
        }
        if (!s.recover->IsRecovered()) return -1;
        HideReconnect();
        return S::Play;
    }

protected:
    void OnEvent(int signal, const std::any&) override {
        // Cancelled first for every event, so replies still on their way are no longer counted
        // towards this run.
        s.recover->CancelRecover();
        if (signal == E::Game_Timeout) {
            // A time-out costs only the main connection and its system packets; the game login
            // stays, ready for a reconnect.
            s.net->Stop({SocketId::Main});
            s.net->Clear(kClearSystem, {SocketId::Main});
            s.net->Close({SocketId::Main});
            return;
        }
        ShutBoth();
        // Other events shut both connections, but only a platform logout also ends the game login
        // here.
        if (signal == E::Plat_Logout) s.gameLogout();
    }
};

// Shows the kick message and asks the platform for a game logout once it is confirmed. No
// successor is chosen here; the event that ends the state runs the game logout in OnEvent.
class GameKickState : public ServiceState {
public:
    GameKickState() : ServiceState(S::Kick) {}
    void Run(IGameStatus*) override {
        IndicatorOff();
        s.view->Alert(Errors().KickError({}), WhileCurrent([this] { s.platform->GameLogout(false); }));
    }

protected:
    void OnEvent(int, const std::any&) override { s.gameLogout(); }
};

// Each id must match the one the class passes to its ServiceState constructor, since the states
// name their successors by these ids.
void RegisterReconnectStates() {
    FlowStateCatalog::Add<NetErrorState>(S::NetError);
    FlowStateCatalog::Add<PlayReconnState>(S::PlayReconnect);
    FlowStateCatalog::Add<EPlayReconnState>(S::PlayReconnectError);
    FlowStateCatalog::Add<GameReLoginState>(S::PlayRelogin);
    FlowStateCatalog::Add<EGameReLoginState>(S::PlayerReloginError);
    FlowStateCatalog::Add<RecoverState>(S::Recover);
    FlowStateCatalog::Add<GameKickState>(S::Kick);
}

} // namespace Vek::Core
