#pragma once
// What the game flow shows, over the built screens: the shared alert (one OK
// button, kept when replaced so the flow's continuation is never lost), the start-up
// window, the login window (menu 2) of the window manager, the notice panel, the
// server-list refresh and the network-wait indicator.

#include "core/Hook.h"
#include "flow/FlowPorts.h"

#include <functional>

namespace Vek::Module::UI {
class MenuManager;
}
namespace Vek::Module::Sysmsg {
class AlertWithButtonView;
}
namespace Vek::Module::Indicum {
class IndicumService;
}

namespace Vek::Core {

class RevisionUpdatePanel;

class FlowView final : public IFlowView {
public:
    // The single instances of the window manager and the indicator, and the notice
    // manager's panel: what the parts answer unless the program says otherwise.
    static Module::UI::MenuManager* SharedMenus();
    static Module::Indicum::IndicumService* SharedIndicum();
    static void OpenSharedNoticePanel();

    // Where the parts are; each answers null while its part does not exist.
    struct Parts {
        Core::Hook<Module::UI::MenuManager*()> menus{&SharedMenus};
        Core::Hook<Module::Sysmsg::AlertWithButtonView*()> alert{"FlowView.alert"};
        Core::Hook<RevisionUpdatePanel*()> startupWindow{"FlowView.startupWindow"};
        Core::Hook<Module::Indicum::IndicumService*()> indicum{&SharedIndicum};
        Core::Hook<void()> openNoticePanel{&OpenSharedNoticePanel};
    };

    explicit FlowView(Parts parts);

    void Alert(const std::string& text, std::function<void()> onOk) override;
    void AlertOff() override;
    void StartupWindow(const std::string& text, bool progressBar) override;
    void StartupWindowOff() override;
    void StartupWindowOnShow() override;
    void ShowLoginWindow() override;
    bool LoginWindowOpen() const override;
    void CloseLoginWindow() override;
    void OpenNoticePanel() override;
    void RefreshServerList() override;
    void IndicumOpened(bool open) override;
    void IndicumChange(int value, int mask) override;
    void IndicumReconn(int attempt, int attempts) override;
    bool WindowsReady() const override;

private:
    Parts parts_;
};

} // namespace Vek::Core
