/*
 * Switches the login window between the login view, the server list and the platform choice. A
 * deferred show leads to UpdateView, which picks the first view from the host's state; later
 * switches come through the mediator. The sub-view pointers are looked up once in Init, and the
 * steps tolerate a missing one. The panel makes a mediator of its own in Start unless one was
 * paired before.
 */
#include "loginview/LoginPanelView.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "loginview/LoginChoosePlatformView.h"
#include "loginview/LoginLoginView.h"
#include "loginview/LoginPanelMediator.h"
#include "loginview/LoginServerListView.h"
#include "loginview/LoginSwitchGameView.h"
#include "loginview/LoginTexts.h"
#include "loginview/LoginViewHost.h"
#include "loginview/RevisionUpdatePanel.h"
#include "loginview/ViewParts.h"

namespace Vek::Core {

using namespace ViewParts;

namespace {

bool IsActive(const Engine::Component* view) {
    return view && view->GetGameObject() && view->GetGameObject()->ActiveSelf();
}

void ShowView(Module::UI::MView* view, bool shown) {
    if (!view) return;
    if (shown)
        view->Show();
    else
        view->Hide();
}

} // namespace

// A copy is a fresh window: it finds its own sub-views in Init.
LoginPanelView::LoginPanelView(const LoginPanelView& other) : CloneableComponent(other) {}

// Defined here because the unique_ptr needs the complete mediator type, which the header only
// declares.
LoginPanelView::~LoginPanelView() = default;

void LoginPanelView::Init() {
    Window::Init();
    Engine::GameObject* self = GetGameObject();
    // Sub-views may start hidden, so they are looked up on inactive children too.
    loginView = Find<LoginLoginView>(self, kLoginView);
    serverListView = Find<LoginServerListView>(self, kServerListView);
    choosePlatformView = Find<LoginChoosePlatformView>(self, kChoosePlatformView);
    switchGameView = Find<LoginSwitchGameView>(self, kSwitchGameView);
    versionLabel = Find<Engine::UILabel>(self, kVersionLabel);
    background = Find<Engine::UITexture>(self, kBackground);
    OnDeferShow.Add([this] { UpdateView(); });
}

void LoginPanelView::Mediated(bool paired) {
    mediated_ = paired;
    // Destroying the own mediator also removes its listeners; otherwise both mediators would
    // handle each signal.
    if (paired) ownMediator_.reset();
}

void LoginPanelView::Start() {
    if (!mediated_) {
        ownMediator_ = std::make_unique<LoginPanelMediator>();
        // The view must be set, and ownMediator_ assigned, before OnRegister: it asks the panel
        // whether this mediator is its own.
        ownMediator_->view = this;
        ownMediator_->OnRegister();
    }
    Window::Start();
}

void LoginPanelView::OnDestroy() {
    ownMediator_.reset();
    Window::OnDestroy();
}

void LoginPanelView::UpdateView() {
    ILoginViewHost& host = ILoginViewHost::Current();
    LoginData* login = host.Login();
    const bool accountKnown = login && login->Current().status != Acc::None;
    // The platform choice appears only when all four tests fail. With guests supported, no dev
    // mode, no known account and "platform_login" at 0 the choice is shown; with the preference at
    // 1 the login view is shown instead.
    if (host.IsDevMode() || accountKnown || !host.SupportsGuest() || host.PrefInt("platform_login", 0) != 0)
        ShowLoginView();
    else
        ShowChoosePlatform();
    SetText(versionLabel, LoginText(kVersionText) + host.FullRevisionText());
}

void LoginPanelView::ShowLoginView() {
    LoginData* login = ILoginViewHost::Current().Login();
    ShowLoginBackground(background, login && login->isNostalgic);
    if (loginView) {
        const bool wasActive = IsActive(loginView);
        loginView->Show();
        // A view that was already showing gets no show hook: refresh it here.
        if (wasActive && loginView->IsHadStarted()) loginView->RefreshView();
    }
    ShowView(serverListView, false);
    ShowView(choosePlatformView, false);
}

void LoginPanelView::ShowServerList(bool myServers) {
    ShowView(loginView, false);
    ShowView(choosePlatformView, false);
    if (!serverListView) return;
    const bool wasActive = IsActive(serverListView);
    serverListView->Show();
    if (wasActive && serverListView->IsHadStarted()) serverListView->Refresh();
    // Must follow the refresh, which turns on the first group and would put that group's servers
    // back in place of the account's own.
    if (myServers) serverListView->ShowMyServers();
}

void LoginPanelView::ShowChoosePlatform() {
    ShowView(loginView, false);
    ShowView(serverListView, false);
    ShowView(choosePlatformView, true);
}

// Unlike ShowLoginView, this neither sets the background nor refreshes a login view that is
// already showing.
void LoginPanelView::ShowSwitchAccount() {
    ShowView(loginView, true);
    ShowView(serverListView, false);
    ShowView(choosePlatformView, false);
}

void LoginPanelView::ShowSwitchGame() {
    if (switchGameView) switchGameView->ShowActions();
}

void LoginPanelView::RefreshLists() {
    // Hidden lists are skipped, since showing them again refreshes them.
    if (IsActive(loginView) && loginView->IsHadStarted()) loginView->RefreshView();
    if (IsActive(serverListView) && serverListView->IsHadStarted()) serverListView->Refresh();
}

} // namespace Vek::Core
