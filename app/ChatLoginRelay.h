#pragma once
// The chat login as the packet manager sees it from its set-up on: the login
// service lives in the application context, which starts a frame later, so the
// relay answers "no salt yet" until the service is attached.

#include "net/NetHooks.h"

#include <memory>

namespace Vek::App {

class ChatLoginRelay final : public Core::IChatLogin {
public:
    void Attach(std::shared_ptr<Core::IChatLogin> login) { login_ = std::move(login); }
    void Detach() { Attach(nullptr); }

    bool salted() const override { return login_ && login_->salted(); }
    void LoginChat() override {
        if (login_) login_->LoginChat();
    }
    void SendInfo() override {
        if (login_) login_->SendInfo();
    }

private:
    std::shared_ptr<Core::IChatLogin> login_;
};

} // namespace Vek::App
