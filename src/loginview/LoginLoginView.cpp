/*
 * Drives the main login panel. Init finds the child widgets and wires the clicks, Start registers
 * for the real-name signal, and each show reads the check box again and runs RefreshView, which
 * ends by choosing a server once a server list is there. That choice goes both to the host's
 * current server and to the login data's serverId, and OnLoginClick does nothing but log without
 * it.
 */
#include "loginview/LoginLoginView.h"

#include "core/Debugger.h"
#include "core/FlowIds.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "login/LoginModel.h"
#include "loginview/LoginAgreement.h"
#include "loginview/LoginSignal.h"
#include "loginview/LoginViewHost.h"
#include "loginview/ServerGroups.h"
#include "loginview/ViewParts.h"
#include "loginview/ViewToggle.h"
#include "ui/framework/MenuType.h"

#include <algorithm>

namespace Vek::Core {

using namespace ViewParts;

namespace {

// The pointer leads into `servers`, so it holds only as long as that list is not changed. Null
// when no server has the uid.
const ServerVO* ServerByUid(const ServerData& servers, int uid) {
    for (const ServerVO& server : servers.serVos)
        if (server.uid == uid) return &server;
    return nullptr;
}

std::string WithoutBlanks(std::string text) {
    // Blanks inside the text go as well as those around it: " a b " becomes "ab".
    std::erase_if(text, [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    return text;
}

} // namespace

// Tries three sources in order: the front of the recent servers, the id in the preferences and, if
// `includeNewest`, the last entry of ServerGroups::OpenBySubId. An id that is not in the list
// falls through to the next source. With 7 as the front recent, 5 stored and a list of 5 and 9,
// the answer is 5. Null when nothing fits.
const ServerVO* DefaultLoginServer(bool includeNewest) {
    ILoginViewHost& host = ILoginViewHost::Current();
    const ServerData* servers = host.Servers();
    LoginData* login = host.Login();
    if (!servers) return nullptr;
    if (login && !login->recents.empty())
        if (const ServerVO* last = ServerByUid(*servers, login->recents.front())) return last;
    const bool nostalgic = login && login->isNostalgic;
    // The nostalgic edition has a key of its own, so the two editions do not overwrite each
    // other's server.
    if (const ServerVO* stored = ServerByUid(
            *servers,
            host.PrefInt(nostalgic ? LoginModel::Nostalgic_SERVER_ID_CODE : LoginModel::SERVER_ID_CODE, 0)))
        return stored;
    if (!includeNewest) return nullptr;
    std::vector<const ServerVO*> open = ServerGroups::OpenBySubId(servers->serVos, host.UnixNow());
    return open.empty() ? nullptr : open.back();
}

void LoginLoginView::Init() {
    MView::Init();
    Engine::GameObject* self = GetGameObject();
    serverLabel_ = Find<Engine::UILabel>(self, kServerLabel);
    nameInput_ = Find<Engine::UIInput>(self, kNameInput);
    editionTip_ = Find<Engine::UITexture>(self, kEditionTip);
    agreement_ = Find<ViewToggle>(self, kAgreementToggle);
    noticeButton_ = Child(self, kNoticeButton);
    editionButton_ = Child(self, kEditionButton);

    OnClick(
        Child(self, kLoginButton), [this] { OnLoginClick(); }, this, "OnLoginClick");
    OnClick(
        Child(self, kSwitchButton), [this] { OnSwitchClick(); }, this, "OnSwitchClick");
    OnClick(
        noticeButton_, [] { ILoginViewHost::Current().OpenNoticePanel(); }, this, "OnNoticeClick");
    OnClick(
        Child(self, kServerButton), [] { LoginSignal::showServerListViewSignal.Dispatch(); }, this,
        "OnServerClick");
    OnClick(
        editionButton_, [] { LoginSignal::showSwitchGameViewSignal.Dispatch(); }, this, "OnEditionClick");
    OnClick(
        Child(self, kResetButton), [] { ILoginViewHost::Current().ForgetRevisions(); }, this, "OnResetClick");
    OnClick(
        Child(self, kAgreementLink), [] { LoginAgreement(ILoginViewHost::Current()).OpenAgreement(); }, this,
        "OnAgreementLinkClick");
    if (agreement_)
        agreement_->onChange.emplace_back([this] { OnAgreementChanged(); }, this, "OnAgreementChanged");
    if (nameInput_) nameInput_->onChange.emplace_back([this] { OnNameChanged(); }, this, "OnNameChanged");
    // Reads the stored agreement again at each show, so a change made in another window appears
    // when the panel returns.
    OnShow.Add([this] {
        ReadCheckBox();
        RefreshView();
    });
}

void LoginLoginView::Start() {
    ILoginViewHost& host = ILoginViewHost::Current();
    // The signal acts as a click on the login button and passes through the same checks.
    realNameListener_ = LoginSignal::realNameSignal.AddListener([this] { OnLoginClick(); });
    // The button needs both the constant at 1 and a nostalgic channel to switch to.
    SetActive(editionButton_, host.ConstInt(kEditionConst) == 1 && host.HasNostalgicChannel());
    ReadCheckBox();
    MView::Start();
}

void LoginLoginView::OnDestroy() {
    // The handler captures `this`, so it has to be removed before the view is gone; 0 stands for
    // no listener.
    if (realNameListener_) LoginSignal::realNameSignal.RemoveListener(realNameListener_);
    realNameListener_ = 0;
    MView::OnDestroy();
}

void LoginLoginView::RefreshEditionTip() {
    ILoginViewHost& host = ILoginViewHost::Current();
    LoginData* login = host.Login();
    // Gives T_SwitchGame_4_1 for the nostalgic edition and T_SwitchGame_4_0 otherwise, also
    // without login data.
    const std::string name = std::string("T_SwitchGame_4_") + (login && login->isNostalgic ? "1" : "0");
    if (auto texture = host.Texture(name)) {
        if (editionTip_) editionTip_->mainTexture = std::move(texture);
    } else {
        Debugger::LogError("Texture is NULL : " + name);
    }
}

void LoginLoginView::RefreshView() {
    ILoginViewHost& host = ILoginViewHost::Current();
    RefreshEditionTip();
    const ServerData* servers = host.Servers();
    // Without servers the rest of the panel stays as it is. The edition picture comes before this
    // test because it does not depend on the list.
    if (!servers || servers->serVos.empty()) return;
    SetActive(noticeButton_, true);
    if (host.IsDevMode()) {
        SetActive(nameInput_, true);
        LoginData* login = host.Login();
        std::string uid = login ? login->Current().uid : std::string();
        // While the host has no user id, the field is filled from the one stored in the
        // preferences.
        if (!host.UserId() || host.UserId()->empty()) uid = host.PrefString(LoginModel::USER_ID_CODE);
        if (nameInput_) nameInput_->value(uid);
    } else {
        SetActive(nameInput_, false);
    }
    ChooseServer();
}

// A specified server is kept. Otherwise the earlier choice is cleared, so the default is worked
// out again from the current data at each refresh. When no server is found the label is emptied
// and serverId stays as it was.
void LoginLoginView::ChooseServer() {
    ILoginViewHost& host = ILoginViewHost::Current();
    if (!host.ServerSpecify()) host.SetCurrentServer(nullptr);
    if (!host.CurrentServer())
        if (const ServerVO* found = DefaultLoginServer(true)) host.SetCurrentServer(found);
    // Read back from the host, which covers a specified server and a new default alike.
    const ServerVO* chosen = host.CurrentServer();
    if (chosen) {
        if (LoginData* login = host.Login()) login->serverId = chosen->uid;
    }
    SetText(serverLabel_, chosen ? chosen->name : std::string());
}

void LoginLoginView::OnLoginClick() {
    ILoginViewHost& host = ILoginViewHost::Current();
    const ServerVO* server = host.CurrentServer();
    if (!server) {
        Debugger::Log("server can not be null");
        return;
    }
    if (host.IsDevMode() && nameInput_) host.SetUserId(nameInput_->value());
    if (LoginData* login = host.Login()) login->serverId = server->uid;
    // Unticked, or without a check box, the login does not start and the AgreementMini menu opens
    // instead.
    if (agreement_ && agreement_->value())
        host.RaiseFlowEvent(EventID::Game_Login);
    else
        host.OpenMenu(Module::UI::MenuId(Module::UI::MenuType::AgreementMini));
}

void LoginLoginView::OnNameChanged() {
    if (nameInput_) ILoginViewHost::Current().SetUserId(WithoutBlanks(nameInput_->value()));
}

// Dev mode raises the switch event at once. Otherwise a logged-in player gets the account centre,
// if there is one and the platform account is logged in too, or else the SwitchAccount menu. A
// player who is not logged in is sent to the platform login.
void LoginLoginView::OnSwitchClick() {
    ILoginViewHost& host = ILoginViewHost::Current();
    if (host.IsDevMode()) {
        host.RaiseFlowEvent(EventID::Plat_Switch);
        return;
    }
    LoginData* login = host.Login();
    if (login && login->Current().status == Acc::LoggedIn) {
        if (host.HasAccountCentre() && login->Platform().status == Acc::LoggedIn)
            host.OpenAccountCentre("1", {}, {});
        else
            host.OpenMenu(Module::UI::MenuId(Module::UI::MenuType::SwitchAccount));
    } else {
        host.RaiseFlowEvent(EventID::Game_LoginPlat);
    }
}

void LoginLoginView::OnAgreementChanged() {
    if (agreement_) LoginAgreement(ILoginViewHost::Current()).Write(agreement_->value());
}

void LoginLoginView::ReadCheckBox() {
    if (agreement_) agreement_->Set(LoginAgreement(ILoginViewHost::Current()).IsChecked(), false);
}

} // namespace Vek::Core
