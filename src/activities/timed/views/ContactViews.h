#pragma once
// Bodies asking for something outside the game: binding a phone number with a code sent
// by text message (body kind 25), authenticating the account with the publisher's
// account service (26), and the contact pages (29, 30) whose button opens a link of the
// activity's row.

#include "activities/timed/OpenActVO.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace Vek::Module::Activity {

// The rewards under "itemParent" (from the hidden "IconTemplate"), "rewards" (the block
// hidden once claimed), "curPhoneLabel", the inputs "phoneInput" and "codeInput", the
// buttons "sendCodeBtn" (with "sendCodeBtn/Label") and "sureBtn".
class BindPhoneNumberView : public Engine::CloneableComponent<BindPhoneNumberView> {
public:
    static constexpr std::uint32_t kCodeWait = 60;
    static constexpr int kBadNumber = 2540, kBadCode = 2541, kSameNumber = 2542;

    OpenActPtr actVO;
    int _state = kNotReached;
    std::uint32_t sendCodeTime = 0;
    std::string sendCodeName;

    void setData(OpenActPtr act, bool isCreate);
    void OnClickSendCode();
    void OnClickSure();
    void UpdateView(int type);
    void OnTimeCount(std::uint32_t delta);
    bool SendEnabled() const { return sendEnabled_; }
    std::string_view TypeName() const override { return "BindPhoneNumberView"; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::string Input(const char* path) const;
    // Refuses a number or code the checks reject, or the number already bound.
    bool Refused(const std::string& number, const std::string* code) const;
    void SetSendButton(bool enabled, const std::string& caption);
    void StopCounting();

    bool sendEnabled_ = true;
    std::optional<Engine::ListenerId> signal_;
    std::optional<int> counter_;
};

// The rewards block "rewards" (hidden once claimed), "authBtn" (to the publisher's user
// centre) and "getBtn" (the claim, shown once the account is authenticated).
class AuthenticatePubAccountView : public Engine::CloneableComponent<AuthenticatePubAccountView> {
public:
    static constexpr int kAuthenticatedSite = 1;

    OpenActPtr actVO;
    int _state = kNotReached;

    void setData(OpenActPtr act, bool isCreate);
    void OnClickAuthenticate();
    void OnClickGetReward();
    void UpdateView(int type);
    std::string_view TypeName() const override { return "AuthenticatePubAccountView"; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowButtons();

    std::optional<Engine::ListenerId> signal_;
};

// "contentLabel" shows the row's text; "btn" opens the row's link.
class ContactPlayerView : public Engine::CloneableComponent<ContactPlayerView> {
public:
    OpenActPtr actVO;

    void setData(OpenActPtr act, bool isCreate);
    void OnClick();
    std::string_view TypeName() const override { return "ContactPlayerView"; }

protected:
    void Awake() override;
};

// The top-up players' contact page: the same text and link, under its own kind.
class AddChargePlayerView : public Engine::CloneableComponent<AddChargePlayerView, ContactPlayerView> {
public:
    std::string_view TypeName() const override { return "AddChargePlayerView"; }
};

} // namespace Vek::Module::Activity
