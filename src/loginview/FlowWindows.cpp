/*
 * Loads four windows through the template source and puts a hidden copy of each under the UI root.
 * The load callbacks and the hooks given to the flow view meet in one shared State: callbacks fill
 * in the windows, getters and hooks read them. The constructor asks for the start-up window and
 * the alert, LoadListedWindows for the other two. WhenNoticeLoaded queues its work until the
 * announcement panel's load has answered, so LoadListedWindows has to be called for that queue to
 * run.
 */
#include "loginview/FlowWindows.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "loginview/RevisionUpdatePanel.h"
#include "ui/framework/MenuServices.h"
#include "ui/sysmsg/AlertWithButtonView.h"
#include "ui/sysmsg/IndicumService.h"
#include "ui/sysmsg/SysmsgNoticePanel.h"

#include <vector>

namespace Vek::Core {

// Held by FlowWindows and by the hooks FillParts hands out, so it may outlive FlowWindows itself.
struct FlowWindows::State {
    Engine::Ref<Engine::GameObject> root;
    Engine::Ref<RevisionUpdatePanel> startup;
    Engine::Ref<Module::Sysmsg::AlertWithButtonView> alert;
    Engine::Ref<Module::SysmsgNotice::SysmsgNoticePanel> notice;
    bool listedRequested = false;
    // True once the load has called back, with or without a template; a panel still null after
    // that is not going to arrive.
    bool noticeAnswered = false;
    // What waits for the announcement panel to load.
    std::vector<std::function<void(Module::SysmsgNotice::SysmsgNoticePanel&)>> noticeWaiting;
};

namespace {

// A hidden copy of the template under `parent`, or null with a log line.
Engine::GameObject* Place(const std::string& name, Engine::GameObject* windowTemplate,
                          Engine::GameObject* parent) {
    // A parent that is gone ends here too, under the same message.
    if (!windowTemplate || !parent) {
        Debugger::LogError("The flow's window " + name + " has no template; it will not show");
        return nullptr;
    }
    Engine::GameObject* copy = Engine::Object::Instantiate(*windowTemplate, parent);
    copy->SetActive(false);
    return copy;
}

} // namespace

FlowWindows::FlowWindows(Module::UI::IWindowTemplateSource& templates, Engine::GameObject& uiRoot)
    : state_(std::make_shared<State>()) {
    state_->root = &uiRoot;
    Engine::Ref<Engine::GameObject> root = state_->root;
    // Weak, so a load that answers after the last owner is gone places nothing.
    std::weak_ptr<State> state = state_;
    templates.Load(kStartupWindow,
                   [root, state](const std::string& name, Engine::GameObject* windowTemplate) {
                       auto alive = state.lock();
                       if (!alive) return;
                       if (Engine::GameObject* copy = Place(name, windowTemplate, root.Get()))
                           alive->startup = copy->GetComponent<RevisionUpdatePanel>();
                   });
    templates.Load(kAlert, [root, state](const std::string& name, Engine::GameObject* windowTemplate) {
        auto alive = state.lock();
        if (!alive) return;
        if (Engine::GameObject* copy = Place(name, windowTemplate, root.Get()))
            alive->alert = copy->GetComponent<Module::Sysmsg::AlertWithButtonView>();
    });
}

void FlowWindows::LoadListedWindows(Module::UI::IWindowTemplateSource& templates) {
    if (state_->listedRequested) return;
    // Set before the loads, so a second call made while they are pending does not place the
    // windows twice.
    state_->listedRequested = true;
    Engine::Ref<Engine::GameObject> root = state_->root;
    std::weak_ptr<State> state = state_;
    templates.Load(kNotice, [root, state](const std::string& name, Engine::GameObject* windowTemplate) {
        auto alive = state.lock();
        if (!alive) return;
        alive->noticeAnswered = true;
        if (Engine::GameObject* copy = Place(name, windowTemplate, root.Get()))
            alive->notice = copy->GetComponent<Module::SysmsgNotice::SysmsgNoticePanel>();
        // Taken out of the state first, so a callback that reaches WhenNoticeLoaded again cannot
        // change the list being walked. Without a panel the taken list is dropped uncalled.
        auto waiting = std::move(alive->noticeWaiting);
        alive->noticeWaiting.clear();
        if (Module::SysmsgNotice::SysmsgNoticePanel* panel = alive->notice.Get())
            for (auto& use : waiting) use(*panel);
    });
    // Needs no State: the copy goes straight to the indicator service.
    templates.Load(kIndicator, [root](const std::string& name, Engine::GameObject* windowTemplate) {
        Engine::GameObject* copy = Place(name, windowTemplate, root.Get());
        if (Module::Indicum::IndicumService* indicum = FlowView::SharedIndicum(); copy && indicum)
            indicum->indicum = copy;
    });
}

RevisionUpdatePanel* FlowWindows::StartupWindow() const { return state_->startup.Get(); }

Module::Sysmsg::AlertWithButtonView* FlowWindows::Alert() const { return state_->alert.Get(); }

Module::SysmsgNotice::SysmsgNoticePanel* FlowWindows::NoticePanel() const { return state_->notice.Get(); }

// With the panel there, `use` runs before this returns. With no answer yet it is queued. With an
// answer but no panel, because the template or component was missing or the window is gone, an
// error is logged and `use` is dropped.
void FlowWindows::WhenNoticeLoaded(std::function<void(Module::SysmsgNotice::SysmsgNoticePanel&)> use) const {
    if (Module::SysmsgNotice::SysmsgNoticePanel* panel = state_->notice.Get()) {
        use(*panel);
    } else if (!state_->noticeAnswered) {
        state_->noticeWaiting.push_back(std::move(use));
    } else {
        Debugger::LogError("The announcement panel is not loaded; the notice does not show");
    }
}

void FlowWindows::FillParts(FlowView::Parts& parts) const {
    // The hooks look the window up at each call, so they may be handed out before the loads have
    // answered; until then they give null.
    parts.startupWindow = [state = state_] { return state->startup.Get(); };
    parts.alert = [state = state_] { return state->alert.Get(); };
}

} // namespace Vek::Core
