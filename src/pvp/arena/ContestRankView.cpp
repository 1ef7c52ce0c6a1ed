/*
 * Drives the arena's rank window for both the final and the preliminary list, with preliminary()
 * choosing the list type, the score label and the reward cells. Showing the window selects the own
 * team's tab and asks ContestService for the ranks; the reply comes back through UpdateView().
 * Later tab changes send nothing and only filter the list the service already holds.
 */
#include "pvp/arena/ContestRankView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "proto/ItemNum.h"
#include "pvp/arena/ContestRankList.h"
#include "pvp/arena/LadderViewKit.h"
#include "ui/text/StringUtils.h"
#include "ui/util/RuleManager.h"

namespace Vek::Module::NationWar {

namespace LV = LadderView;

namespace {
constexpr int kNotRanked = 119, kMyScoreText = 114, kMyRankText = 109;
// The arena's page of the rules table.
constexpr std::int32_t kArenaRule = 1;
constexpr int kTeamTabs = static_cast<int>(ContestModel::kTeams);
// The list component's type differs between the two views, so the caller names it; a window
// without that component at "list" is left as it is.
template <class List>
void ShowList(Engine::GameObject* root, const PlayerList& players) {
    if (auto* list = root->GetComponentAt<List>("list")) list->source(players);
}
} // namespace

void ContestRankView::Awake() {
    Engine::GameObject* root = GetGameObject();
    LV::OnClick(
        root, "closeBtn", [this] { Hide(); }, this, "Hide");
    LV::OnClick(
        root, "ruleBtn", [] { Rule::RuleManager::OpenRule(kArenaRule); }, this, "OpenRulePanel");
    for (int team = 0; team < kTeamTabs; ++team)
        LV::OnClick(
            root, "tab" + std::to_string(team), [this, team] { SelectTab(team); }, this, "OnToggle");
    OnDeferShow.Add([this] {
        ContestService* service = ContestService::instance;
        if (!service) return;
        // Starts on the own team at each showing, whichever tab was chosen before.
        _index = service->model().myTeam;
        LV::MarkTab(GetGameObject(), kTeamTabs, _index);
        // The reply can arrive after the window is gone, so the callback holds a reference it can
        // test and finds the view again through it, instead of capturing this.
        const Engine::Ref<Engine::GameObject> window = GetGameObject();
        service->RequestRank(
            [window](const PlayerList& players) {
                auto* view = window ? window->GetComponent<ContestRankView>() : nullptr;
                if (view) view->UpdateView(players);
            },
            _index);
        // Needs only the model and the rank table, so the rewards are drawn without waiting for
        // the rank reply.
        if (!preliminary()) refreshItems();
    });
    Window::Awake();
}

// A click on the tab already marked does nothing, so the list is not assigned again.
void ContestRankView::SelectTab(int team) {
    ContestService* service = ContestService::instance;
    if (!service || team == _index) return;
    _index = team;
    LV::MarkTab(GetGameObject(), kTeamTabs, _index);
    UpdateView(service->RanksOfTeam(team));
}

// The labels come from the model, not from the players passed in, so they describe the own player
// on whichever team's tab is open. Rank 100 is still shown as a number; 101 reads as not ranked.
void ContestRankView::UpdateView(const PlayerList& players) {
    ContestService* service = ContestService::instance;
    if (!service) return;
    const ContestModel& m = service->model();
    Engine::GameObject* root = GetGameObject();
    LV::SetLabel(
        root, "myRank",
        m.myRank <= kOwnRankShown ? LV::Text(kMyRankText) + std::to_string(m.myRank) : LV::Text(kNotRanked));
    LV::SetShown(root, "myScore", preliminary());
    if (preliminary()) LV::SetLabel(root, "myScore", LV::Text(kMyScoreText) + std::to_string(m.myScore));
    if (preliminary())
        ShowList<ContestPreRankList>(root, players);
    else
        ShowList<ContestRankList>(root, players);
}

// Without a service, a table or a matching band, band stays null and all cells are hidden. A band
// with two items fills cells 0 and 1 and hides cell 2; items past the third are not shown.
void ContestRankView::refreshItems() {
    ContestService* service = ContestService::instance;
    const ContestRankTable* table = service ? service->rankConfig() : nullptr;
    const ContestModel* m = service ? &service->model() : nullptr;
    const ContestRankConfig* band = table && m ? FindRewardBand(*table, m->myTeam, m->myRank) : nullptr;
    for (std::size_t cell = 0; cell < kRewardCells; ++cell) {
        const std::string path = "itemCell" + std::to_string(cell);
        const bool shown = band && cell < band->itemsconfig.size();
        LV::SetShown(GetGameObject(), path, shown);
        if (shown)
            LV::SetItem(GetGameObject(), path, band->itemsconfig[cell].id(), band->itemsconfig[cell].num());
    }
}

} // namespace Vek::Module::NationWar
