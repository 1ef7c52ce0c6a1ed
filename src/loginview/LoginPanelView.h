#pragma once
// The login window (menu 2): the background of the running edition, the login view,
// the server list, the guest-or-platform choice, the edition switch, the loading bar
// and the version label. Which sub-view shows is the mediator's business; the panel
// offers the steps.

#include "ui/framework/Window.h"

#include <memory>
#include <string_view>

namespace Vek::Engine {
class UILabel;
class UITexture;
} // namespace Vek::Engine

namespace Vek::Core {

class LoginChoosePlatformView;
class LoginLoginView;
class LoginPanelMediator;
class LoginServerListView;
class LoginSwitchGameView;

class LoginPanelView : public Engine::CloneableComponent<LoginPanelView, Module::UI::Window> {
public:
    static constexpr int kVersionText = 291;
    static constexpr std::string_view kBackground = "BG";
    static constexpr std::string_view kLoginView = "LoginView";
    static constexpr std::string_view kServerListView = "ServerListView";
    static constexpr std::string_view kChoosePlatformView = "ChoosePlatformView";
    static constexpr std::string_view kSwitchGameView = "SwitchGameView";
    static constexpr std::string_view kVersionLabel = "VersionLabel";

    LoginPanelView() = default;
    LoginPanelView(const LoginPanelView& other);
    ~LoginPanelView() override;

    LoginLoginView* loginView = nullptr;
    LoginServerListView* serverListView = nullptr;
    LoginChoosePlatformView* choosePlatformView = nullptr;
    LoginSwitchGameView* switchGameView = nullptr;
    Engine::UILabel* versionLabel = nullptr;
    Engine::UITexture* background = nullptr;

    void Init() override;
    // The on-show steps again (the login flow's refresh of an open panel).
    void UpdateView();

    // Sub-view steps the mediator runs.
    void ShowLoginView();
    void ShowServerList(bool myServers);
    void ShowChoosePlatform();
    void ShowSwitchAccount();
    void ShowSwitchGame();
    void RefreshLists();

    // A mediator paired by the application context; without one the panel makes its own
    // when it starts (and drops it if the context pairs one later).
    void Mediated(bool paired);
    bool OwnsMediator(const LoginPanelMediator* mediator) const { return ownMediator_.get() == mediator; }

    std::string_view TypeName() const override { return "LoginPanelView"; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool mediated_ = false;
    std::unique_ptr<LoginPanelMediator> ownMediator_;
};

} // namespace Vek::Core
