#pragma once
// The windows of the flow that are no menus, the start-up window, the shared alert,
// the announcement panel and the network-wait indicator: loaded once through the window
// templates and placed under the UI root (hidden until the flow shows them), and
// answered to the flow's view; the indicator becomes the indicator service's object.
// The start-up window and the alert are built with the flow; the announcement panel and
// the indicator, whose sprites come from the listed atlases, once the asset list is in,
// or when the announcement is asked for before (a server list that demands an update of
// the client comes with no asset list).
//
//   auto windows = std::make_shared<Vek::Core::FlowWindows>(templates, *uiRoot);
//   windows->FillParts(links.flowView);   // before PlugLoginViews
//   windows->LoadListedWindows(templates);  // once the asset list is in
//   windows->WhenNoticeLoaded(show);        // the announcement, now or once loaded
//
// The parts keep what they need alive; the windows themselves go with the UI root.

#include "loginview/FlowView.h"

#include <functional>
#include <memory>

namespace Vek::Engine {
class GameObject;
}
namespace Vek::Module::UI {
class IWindowTemplateSource;
}
namespace Vek::Module::SysmsgNotice {
class SysmsgNoticePanel;
}

namespace Vek::Core {

class FlowWindows {
public:
    static constexpr const char* kStartupWindow = "StartupWindow";
    static constexpr const char* kAlert = "AlertWithButtonView";
    static constexpr const char* kNotice = "SysmsgNoticePanel";
    static constexpr const char* kIndicator = "Indicum";

    FlowWindows(Module::UI::IWindowTemplateSource& templates, Engine::GameObject& uiRoot);
    // The announcement panel and the network-wait indicator; loaded once, later calls do nothing.
    void LoadListedWindows(Module::UI::IWindowTemplateSource& templates);
    // Runs `use` on the announcement panel now when it is loaded, else once it is.
    void WhenNoticeLoaded(std::function<void(Module::SysmsgNotice::SysmsgNoticePanel&)> use) const;

    // Null until loaded, or when the template is missing or the window is gone.
    RevisionUpdatePanel* StartupWindow() const;
    Module::Sysmsg::AlertWithButtonView* Alert() const;
    Module::SysmsgNotice::SysmsgNoticePanel* NoticePanel() const;
    void FillParts(FlowView::Parts& parts) const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace Vek::Core
