#pragma once
// The chat login as the packet manager sees it from its set-up on: the login
// service lives in the application context, which starts a frame later, so the
// relay answers "no salt yet" until the service is attached.

#include "net/NetHooks.h"

#include <memory>

namespace Vek::App {

class ChatLoginRelay final : public Core::IChatLogin {
public:
    // A new or no login service has sent nothing yet.
    void Attach(std::shared_ptr<Core::IChatLogin> login) {
        login_ = std::move(login);
        infoSent_ = false;
    }
    void Detach() { Attach(nullptr); }

    bool salted() const override { return login_ && login_->salted(); }
    void LoginChat() override {
        if (login_) login_->LoginChat();
    }
    void SendInfo() override {
        if (!login_) return;
        login_->SendInfo();
        infoSent_ = true;
    }
    // Whether the chat login information went out: lines sent before it reach the chat
    // server from a speaker it does not know yet.
    bool InfoSent() const { return infoSent_; }

private:
    std::shared_ptr<Core::IChatLogin> login_;
    bool infoSent_ = false;
};

} // namespace Vek::App
