/*
 * Runs the report window and holds the static helpers its rows draw with. Opening requests the
 * reports, hooks the model's change callback and selects tab 0. A tab click and a model change
 * both end in UpdateView, which hands the reports of side_ to the list.
 */
#include "pvp/nobility/NobilityReplayView.h"

#include "engine/scene/GameObject.h"
#include "pvp/arena/LadderViewKit.h"
#include "pvp/nobility/NobilityManager.h"
#include "pvp/nobility/NobilityReplayList.h"
#include "pvp/nobility/NobilityViewPorts.h"
#include "ui/text/StringUtils.h"
#include "widgets/icons/CommonPlayer.h"

namespace Vek::Module::NationWar {

namespace LV = LadderView;

namespace {
constexpr int kWonText = 548, kLostText = 549, kNoRankText = 547, kNoRankColour = 5;
// SideReports returns a reference, so its fallback has to be an object that outlives the call. A
// missing model or a side other than 0 and 1 yields this empty list.
const Reports kNone;
const Reports& SideReports(int side) {
    NobilityModel* model = NobilityViewPorts::Current().model;
    return model && (side == 0 || side == 1) ? model->replayLists[static_cast<std::size_t>(side)] : kNone;
}
} // namespace

std::string NobilityReplayView::FlagOf(std::uint32_t faction) {
    return "T_CommonUI_SmallCountryFlag" + std::to_string(faction <= 1 ? faction : 2);
}

std::string NobilityReplayView::PositionOf(const Battle::CommonReplayVO& report, const NobilityModel& model) {
    // A missing player counts as lord 0 and leaves through the next line, so the later reads of
    // report.player's faction are reached with a player present.
    const std::uint32_t lord = report.player ? static_cast<std::uint32_t>(report.player->params3) : 0;
    if (lord == 0) return Utils::StringUtils::AddColor(LV::Text(kNoRankText), kNoRankColour);
    const NobilityConfig* row = model.GetNobilityRow(lord);
    const std::string outcome = LV::Text(report.isWin ? kWonText : kLostText);
    // A rank without a row names nothing beyond the outcome.
    if (!row) return outcome;
    return Utils::StringUtils::AddColor(outcome + GetLordName(*row, report.player->faction), row->color());
}

void NobilityReplayView::Awake() {
    Engine::GameObject* root = GetGameObject();
    LV::OnClick(
        root, "closeBtn", [this] { Hide(); }, this, "Hide");
    LV::OnClick(
        root, "tab0", [this] { OnToggleHandler(0); }, this, "OnToggleHandler");
    LV::OnClick(
        root, "tab1", [this] { OnToggleHandler(1); }, this, "OnToggleHandler");
    OnDeferShow.Add([this] {
        NobilityViewPorts& ports = NobilityViewPorts::Current();
        if (!ports.nobilityManager || !ports.model) return;
        ports.nobilityManager->SendNobilityReplayList();
        // The callback captures this window, which is why OnDisable clears it. The toggle below
        // draws what the model already holds, and later changes arrive through the callback.
        ports.model->OnReplayChanged = [this] { UpdateView(); };
        OnToggleHandler(0);
    });
    Window::Awake();
}

void NobilityReplayView::OnDisable() {
    if (NobilityModel* model = NobilityViewPorts::Current().model) model->OnReplayChanged = nullptr;
    Window::OnDisable();
}

void NobilityReplayView::OnToggleHandler(int tab) {
    LV::MarkTab(GetGameObject(), kTabs, tab);
    // Tabs and sides run in opposite order: tab 0 selects side 1 and tab 1 selects side 0.
    side_ = 1 - tab;
    UpdateView();
}

void NobilityReplayView::UpdateView() {
    if (auto* list = GetGameObject()->GetComponentAt<NobilityReplayList>("list"))
        list->source(SideReports(side_));
}

} // namespace Vek::Module::NationWar
