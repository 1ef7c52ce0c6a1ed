/*
 * Turns login signals into steps of the login panel. Registering wraps each handler in a readiness
 * check and records its subscription, so a dispatch reaches the panel only while it exists and has
 * started. Removal detaches the recorded subscriptions and also runs from the destructor, because
 * the wrappers hold a pointer to this object.
 */
#include "loginview/LoginPanelMediator.h"

#include "engine/inject/Injector.h"
#include "loginview/LoginAgreement.h"
#include "loginview/LoginLoginView.h"
#include "loginview/LoginPanelView.h"
#include "loginview/LoginSignal.h"
#include "loginview/LoginViewHost.h"

namespace Vek::Core {

LoginPanelMediator::~LoginPanelMediator() { OnRemove(); }

void LoginPanelMediator::Inject(Engine::Injector& injector) { view = injector.Get<LoginPanelView>().get(); }

bool LoginPanelMediator::Ready() const {
    LoginPanelView* panel = view.Get();
    return panel && panel->IsHadStarted();
}

template <class Signal, class Handler>
void LoginPanelMediator::Listen(Signal& signal, Handler handler) {
    listeners_.emplace_back(&signal, signal.AddListener([this, handler](auto... args) {
        // A signal sent before the panel has started is dropped, not kept for later.
        if (Ready()) handler(*view.Get(), args...);
    }));
}

// The ownership test keeps Mediated(true) away from the panel's own mediator, because that call
// would destroy the object whose OnRegister is still running.
void LoginPanelMediator::OnRegister() {
    // The panel's own mediator is this one when it made it; a paired one replaces it.
    if (LoginPanelView* owner = view.Get(); owner && !owner->OwnsMediator(this)) owner->Mediated(true);
    Listen(LoginSignal::showLoginViewSignal, [](LoginPanelView& panel) { panel.ShowLoginView(); });
    Listen(LoginSignal::platformLoginSignal, [](LoginPanelView& panel) { panel.ShowLoginView(); });
    Listen(LoginSignal::showServerListViewSignal, [](LoginPanelView& panel) { panel.ShowServerList(false); });
    Listen(LoginSignal::showMyServerListViewSignal,
           [](LoginPanelView& panel) { panel.ShowServerList(true); });
    Listen(LoginSignal::showChoosePlatformViewSignal,
           [](LoginPanelView& panel) { panel.ShowChoosePlatform(); });
    Listen(LoginSignal::showSwitchAccountViewSignal,
           [](LoginPanelView& panel) { panel.ShowSwitchAccount(); });
    Listen(LoginSignal::showSwitchGameViewSignal, [](LoginPanelView& panel) { panel.ShowSwitchGame(); });
    Listen(LoginSignal::refreshServerListSgianl, [](LoginPanelView& panel) { panel.RefreshLists(); });
    Listen(LoginSignal::serverListInitSignal, [](LoginPanelView& panel) { panel.RefreshLists(); });
    Listen(LoginSignal::serverOpenSignal, [](LoginPanelView& panel, int) { panel.RefreshLists(); });
    // Builds one handler per value. The preference is stored first because ReadCheckBox shows what
    // is stored.
    auto setBox = [](bool checked) {
        return [checked](LoginPanelView& panel) {
            LoginAgreement(ILoginViewHost::Current()).Store(checked);
            if (panel.loginView) panel.loginView->ReadCheckBox();
        };
    };
    Listen(LoginSignal::refreshLoginCheckBox, setBox(true));
    Listen(LoginSignal::cancelLoginCheckBox, setBox(false));
}

void LoginPanelMediator::OnRemove() {
    for (Engine::Subscription& subscription : listeners_) subscription.Remove();
    // Emptying the list leaves nothing to remove on a second call, as when the destructor follows
    // an explicit removal.
    listeners_.clear();
}

} // namespace Vek::Core
