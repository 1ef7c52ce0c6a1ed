/*
 * Connects the login screens to the running client and registers their components by name.
 * Plugging builds a host over the links, installs it for the screens, relays outside signals into
 * LoginSignal and hands the flow its view. The host and the relay subscriptions sit in one static
 * record, which unplugging empties. The two registration functions touch none of that state.
 */
#include "loginview/LoginViewsPlug.h"

#include "core/GameFlow.h"
#include "engine/inject/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "flow/FlowServices.h"
#include "loginview/AlertTemplateViews.h"
#include "loginview/CreateRoleMediator.h"
#include "loginview/CreateRoleView.h"
#include "loginview/LinkedLoginViewHost.h"
#include "loginview/LoginChoosePlatformView.h"
#include "loginview/LoginLoadingView.h"
#include "loginview/LoginLoginView.h"
#include "loginview/LoginPanelMediator.h"
#include "loginview/LoginPanelView.h"
#include "loginview/LoginServerCells.h"
#include "loginview/LoginServerListView.h"
#include "loginview/LoginSignal.h"
#include "loginview/LoginSwitchAccountView.h"
#include "loginview/LoginSwitchGameView.h"
#include "loginview/LoginTexts.h"
#include "loginview/MainLoadingWindow.h"
#include "loginview/NoticeTemplateView.h"
#include "loginview/RevisionUpdatePanel.h"
#include "loginview/ViewToggle.h"
#include "platform/PlatformManager.h"
#include "startup/AppPorts.h"
#include "ui/template/SharedTemplateComponent.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/controls/ColorEffect.h"

namespace Vek::Core {

namespace {

// The host is owned here while ILoginViewHost holds only a bare pointer to it, so the pointer has
// to be cleared before the host is destroyed.
struct Plugged {
    std::unique_ptr<LinkedLoginViewHost> host;
    std::vector<Engine::Subscription> relays;
};

Plugged& Current() {
    static Plugged plugged;
    return plugged;
}

void Relay(Engine::Signal<>* from, Engine::Signal<>& to) {
    // An unplugged source is skipped. The target is captured by reference and must outlive the
    // subscription, which the static LoginSignal members do.
    if (from) Current().relays.emplace_back(from, from->AddListener([&to] { to.Dispatch(); }));
}

template <class T>
void Register(const char* fullName) {
    // The factory has no captures; it adds a T to the node being built and returns the new
    // component.
    Module::UI::RegisterTemplateComponent(
        fullName, [](Engine::GameObject& node) { return node.template AddComponent<T>(); });
}

} // namespace

void LoginViewLinks::GameFlowEvent(int eventId) {
    // Events raised while no game flow exists are dropped.
    if (GameFlow::instance) GameFlow::instance->HandleEvent(eventId);
}

std::shared_ptr<Engine::Texture2D> LoginViewLinks::TemplateTexture(const std::string& name) {
    return Module::UI::TemplateTexture(name);
}

void PlugLoginViews(FlowServices& services, LoginViewLinks links) {
    // Clearing first means a second call does not leave two relays on the same signal, each
    // dispatching once per event.
    UnplugLoginViews(services);
    // The parts are copied out here because links is moved into the host further down; everything
    // that reads links has to come before that move.
    FlowView::Parts parts = links.flowView;
    Relay(links.realNameSignal, LoginSignal::realNameSignal);
    Relay(links.platformLoginSignal, LoginSignal::platformLoginSignal);
    if (PlatformManager* platform = links.platform) {
        // The capture is evaluated before the assignment, so it holds the callback that was
        // plugged until now and not this lambda. That callback runs first, then the screens are
        // told the server's id.
        platform->serverOpened = [previous = platform->serverOpened.Plugged()](int serverId) {
            if (previous) previous(serverId);
            LoginSignal::serverOpenSignal.Dispatch(serverId);
        };
    }
    Current().host = std::make_unique<LinkedLoginViewHost>(std::move(links));
    ILoginViewHost::Install(Current().host.get());
    auto view = std::make_shared<FlowView>(std::move(parts));
    services.view = view;
    // The application commands' revision-update panel is the flow's start-up window.
    AppPorts& ports = AppPorts::Current();
    // The port holds the view weakly: services.view owns it, and once the view is gone the call
    // does nothing instead of reaching a dead object. Hiding the panel works the same way.
    ports.showRevisionPanel = [weak = std::weak_ptr<FlowView>(view)](int textId, bool progressBar) {
        if (auto shown = weak.lock()) shown->StartupWindow(LoginText(textId), progressBar);
    };
    ports.hideRevisionPanel = [weak = std::weak_ptr<FlowView>(view)] {
        if (auto shown = weak.lock()) shown->StartupWindowOff();
    };
}

void UnplugLoginViews(FlowServices& services) {
    services.view = nullptr;
    // The neutral host is put back before the real one is destroyed at the end, so Current never
    // returns a dangling reference. With nothing plugged these steps do no harm: the relay list is
    // empty and the host pointer null.
    ILoginViewHost::Install(nullptr);
    // Removed by hand while the source signals still exist; the relays would otherwise go on
    // dispatching into LoginSignal.
    for (Engine::Subscription& relay : Current().relays) relay.Remove();
    Current().relays.clear();
    Current().host.reset();
}

// Components are found by these strings, not by their C++ names. MainLoadingWindow, for one, is
// registered as MainLoadingPanelView, so renaming a class must leave its string alone.
void RegisterLoginViewComponents() {
    Register<LoginPanelView>("Vek.Core.LoginPanelView");
    Register<LoginLoginView>("Vek.Core.LoginLoginView");
    Register<LoginServerListView>("Vek.Core.LoginServerListView");
    Register<LoginServerGroupCell>("Vek.Core.LoginServerGroupCell");
    Register<LoginServerCell>("Vek.Core.LoginServerCell");
    Register<MyLoginServerCell>("Vek.Core.MyLoginServerCell");
    Register<LoginChoosePlatformView>("Vek.Core.LoginChoosePlatformView");
    Register<LoginSwitchGameView>("Vek.Core.LoginSwitchGameView");
    Register<SwitchGameCell>("Vek.Core.SwitchGameCell");
    Register<LoginLoadingView>("Vek.Core.LoginLoadingView");
    Register<Module::Loading::MainLoadingWindow>("Vek.Module.Loading.MainLoadingPanelView");
    Register<LoginSwitchAccountView>("Vek.Core.LoginSwitchAccountView");
    Register<CreateRoleView>("Vek.Core.CreateRoleView");
    Register<RevisionUpdatePanel>("Vek.Core.RevisionUpdatePanel");
    Register<ViewToggle>("Vek.Core.ViewToggle");
    Register<AlertPanelTemplateView>("Vek.Core.AlertPanelTemplateView");
    Register<AlertWithButtonTemplateView>("Vek.Core.AlertWithButtonTemplateView");
    Register<NoticeTemplateView>("Vek.Module.SysmsgNotice.SysmsgNoticePanel");
    Module::UI::RegisterSharedTemplateComponent<Module::Widgets::ColorEffect>(
        "Vek.Module.Widgets.ColorEffect");
}

// The three views listed here are also template components under the same strings, so a changed
// name has to be changed in both functions.
void RegisterLoginViewInjectables(Engine::TypeRegistry& registry) {
    registry.Add<LoginPanelView>("Vek.Core.LoginPanelView");
    registry.Add<LoginPanelMediator>("Vek.Core.LoginPanelMediator");
    registry.Add<CreateRoleView>("Vek.Core.CreateRoleView");
    registry.Add<CreateRoleMediator>("Vek.Core.CreateRoleMediator");
    registry.Add<LoginSwitchAccountView>("Vek.Core.LoginSwitchAccountView");
}

} // namespace Vek::Core
