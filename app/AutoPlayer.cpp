#include "AutoPlayer.h"

#include "FlowWatch.h"
#include "WidgetActions.h"

#include "core/FlowIds.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "loginview/ViewToggle.h"

namespace Vek::App {

AutoPlayer::AutoPlayer(const FlowWatch& flow, AutoPlayerOptions options)
    : flow_(flow), options_(std::move(options)) {}

bool AutoPlayer::Settled(const char* path, double now, double& since) {
    if (!FindActive(path)) {
        since = -1;
        return false;
    }
    if (since < 0) since = now;
    return now - since >= kLookSeconds;
}

void AutoPlayer::Step(double now) {
    const int state = flow_.Current();
    const bool loginView = state == Core::StateID::LoginView || state == Core::StateID::LoginView2;
    // The announcement covers the login screen: a player reads it and closes it first.
    if (options_.pressLogin && Settled(kNoticeConfirm, now, noticeShown_)) {
        Engine::EngineLog::Write(Engine::LogType::Info, "vek-client: closing the announcement");
        ClickObject(*FindActive(kNoticeConfirm));
        noticeShown_ = -1;
        return;
    }
    // A login button that stayed shown while the flow went round (the login window opened in
    // play before an update) is looked at afresh once a login view is entered: its window
    // chooses the server as it shows again.
    if (flow_.Entered().size() != entriesSeen_) {
        entriesSeen_ = flow_.Entered().size();
        if (loginView) loginShown_ = -1;
    }
    // One press per entry of a login view: a failed login that returns there is tried again.
    if (options_.pressLogin && loginView && flow_.Entered().size() > loginHandled_ &&
        Settled(kLoginButton, now, loginShown_)) {
        loginHandled_ = flow_.Entered().size();
        // The user agreement must be ticked before the login button does anything.
        if (Engine::GameObject* agreement = FindActive(kAgreementToggle)) {
            auto* toggle = agreement->GetComponent<Core::ViewToggle>();
            if (toggle && !toggle->value()) ClickObject(*agreement);
        }
        Engine::EngineLog::Write(Engine::LogType::Info, "vek-client: pressing the login button");
        ClickObject(*FindActive(kLoginButton));
    }

    // Without a name to give there is nothing to look for.
    if (options_.roleName.empty()) return;
    if (!Settled(kRoleNameInput, now, roleShown_)) {
        if (!FindActive(kRoleWindow)) roleWindowSeen_ = false;
        return;
    }
    Engine::GameObject* input = FindActive(kRoleNameInput);
    Engine::GameObject* create = FindActive(kCreateButton);
    if (roleWindowSeen_ || !input || !create) return;
    roleWindowSeen_ = true;
    Engine::EngineLog::Write(Engine::LogType::Info, "vek-client: naming the lord " + options_.roleName);
    TypeInto(*input, options_.roleName);
    ClickObject(*create);
}

} // namespace Vek::App
