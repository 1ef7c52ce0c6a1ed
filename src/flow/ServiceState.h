#pragma once
// Base of the flow states that drive services: the services of the run, and the
// steps many states share (indicator off, closing and clearing connections).

#include "core/FlowState.h"
#include "flow/ErrorCode.h"
#include "flow/FlowServices.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

namespace Vek::Core {

// Request kinds for clearing a connection's queue.
inline constexpr int kClearSystem = 1;
inline constexpr int kClearSystemAndNormal = 3;
inline constexpr int kClearAll = 7;
// Network-wait indicator groups.
inline constexpr int kIndicumConnection = 240;
inline constexpr int kIndicumConnecting = 16;
inline constexpr int kIndicumLoginKey = 3840;
inline constexpr int kIndicumFull = 2147483647;
// Text-table ids.
inline constexpr int kTextNetError = 569;
inline constexpr int kTextLoginMaintain = 609;

class ServiceState : public FlowState {
protected:
    explicit ServiceState(int id) : FlowState(id), s(FlowServices::Current()) {}

    double Now() const { return s.now(); }
    // The plugged-in error texts, else the context's, else none.
    const ErrorCode& Errors() const;
    std::string Text(int textId) const {
        const ErrorCode& errors = Errors();
        return errors.textOf ? errors.textOf(textId) : std::string();
    }
    // The platform account (made when missing), or null without login data.
    Acc* CurrentAccount() {
        LoginData* login = s.platform->Login();
        return login ? &login->Current() : nullptr;
    }
    int AccountStatus() {
        const Acc* account = CurrentAccount();
        return account ? account->status : Acc::None;
    }
    void IndicatorOff() { s.view->IndicumOpened(false); }
    // Stops sending, drops the queued requests of the kinds in `mask` and closes.
    void ShutConnections(std::initializer_list<SocketId> ids, int mask) {
        s.net->Stop(ids);
        s.net->Clear(mask, ids);
        s.net->Close(ids);
    }
    void ShutBoth() { ShutConnections({SocketId::Main, SocketId::Chat}, kClearAll); }
    void ShowReconnect(int attemptsLeft) { s.view->IndicumReconn(3 - attemptsLeft, 3); }
    void HideReconnect() { s.view->IndicumReconn(0, 0); }
    static bool IsMain(const std::any& parameter);
    // Failed platform logins, counted 1 to 4; the fifth starts the count afresh.
    static void CountLoginFailure();

    // A callback (an alert's OK) that does nothing once this state is gone: the
    // player may confirm after the flow has moved on.
    template <class F>
    std::function<void()> WhileCurrent(F action) {
        return [alive = std::weak_ptr<bool>(alive_), action = std::move(action)] {
            if (alive.lock()) action();
        };
    }
    std::function<void()> NextOnOk(int successor) {
        return WhileCurrent([this, successor] { next = successor; });
    }

    // Requests that carry the account's key (login, relogin) wait a moment for the main
    // connection's cipher key, which a server sends as soon as it accepts. One that keys
    // later (after the client's first frame) gets them plain after kKeyPatience, as a
    // connection sends plain bodies until its key comes. ArmKeyedSend when the state
    // starts, then call SendWhenKeyed from every check until it answers Sent; Lost means
    // the connection went while waiting and the state gives up.
    enum class KeyedSend { Sent, Waiting, Lost };
    static constexpr double kKeyPatience = 2.0;
    void ArmKeyedSend() { keyWaitSince_ = Now(); }
    KeyedSend SendWhenKeyed(const std::function<void()>& send);
    bool KeyedSent() const { return keyedSent_; }

    FlowServices& s;

private:
    double keyWaitSince_ = 0;
    bool keyedSent_ = false;
    mutable std::shared_ptr<ErrorCode> errors_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace Vek::Core
