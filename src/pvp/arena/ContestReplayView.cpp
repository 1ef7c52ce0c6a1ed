/*
 * Shows the arena's battle reports by side, reading them from the service's model. On showing, it
 * requests fresh reports, subscribes to list changes and draws what is already held; the reply
 * then redraws the chosen side through the same UpdateView().
 */
#include "pvp/arena/ContestReplayView.h"

#include "engine/scene/GameObject.h"
#include "pvp/arena/ContestReplayList.h"
#include "pvp/arena/ContestService.h"
#include "pvp/arena/LadderViewKit.h"

namespace Vek::Module::NationWar {

namespace LV = LadderView;

namespace {
// Tab 0 the reports of side 1, tab 1 those of side 0.
constexpr int kTabs = 2;
// SideReports() returns a reference, so its empty fallback has to outlive the call.
const Reports kNone;
const Reports& SideReports(int side) {
    ContestService* service = ContestService::instance;
    return service && (side == 0 || side == 1)
               ? service->model().ContestReportVOs[static_cast<std::size_t>(side)]
               : kNone;
}
} // namespace

void ContestReplayView::Awake() {
    Engine::GameObject* root = GetGameObject();
    LV::OnClick(
        root, "closeBtn", [this] { Hide(); }, this, "Hide");
    LV::OnClick(
        root, "tab0", [this] { OnToggleHandler(0); }, this, "OnToggleHandler");
    LV::OnClick(
        root, "tab1", [this] { OnToggleHandler(1); }, this, "OnToggleHandler");
    OnDeferShow.Add([this] {
        ContestService* service = ContestService::instance;
        if (!service) return;
        service->RequestReport();
        // The window can be shown repeatedly; the earlier subscription goes before a new one is
        // taken.
        listener_.Remove();
        listener_ = Engine::Subscription(&service->ReplayListChange,
                                         service->ReplayListChange.AddListener([this] { UpdateView(); }));
        OnToggleHandler(0);
        // Cleared before the dispatch, so listeners that read the flag see the new value.
        service->model().hasNewReport = false;
        service->NewReplayChange.Dispatch();
    });
    Window::Awake();
}

// A disabled window stops following list changes until the next showing subscribes again.
void ContestReplayView::OnDisable() {
    listener_.Remove();
    Window::OnDisable();
}

void ContestReplayView::OnToggleHandler(int tab) {
    LV::MarkTab(GetGameObject(), kTabs, tab);
    _side = 1 - tab;
    UpdateView();
}

void ContestReplayView::UpdateView() {
    if (auto* list = GetGameObject()->GetComponentAt<ContestReplayList>("list"))
        list->source(SideReports(_side));
}

} // namespace Vek::Module::NationWar
