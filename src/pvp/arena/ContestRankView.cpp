#include "pvp/arena/ContestRankView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "proto/ItemNum.h"
#include "pvp/arena/ContestRankDigits.h"
#include "pvp/arena/LadderViewKit.h"
#include "ui/text/StringUtils.h"
#include "ui/util/RuleManager.h"

namespace Vek::Module::NationWar {

namespace LV = LadderView;

namespace {
constexpr int kNotRanked = 119, kScoreText = 118, kBattlePointText = 499, kMyScoreText = 114,
              kMyRankText = 109;
// The arena's page of the rules table.
constexpr std::int32_t kArenaRule = 1;
// The digit sprites are drawn at one width; the atlas has no other.
constexpr int kDigitWidth = 20;
std::string RowPath(std::size_t row) { return "list/row" + std::to_string(row); }
} // namespace

void ContestRankView::Awake() {
    Engine::GameObject* root = GetGameObject();
    LV::OnClick(
        root, "closeBtn", [this] { Hide(); }, this, "Hide");
    LV::OnClick(
        root, "ruleBtn", [] { Rule::RuleManager::OpenRule(kArenaRule); }, this, "OpenRulePanel");
    for (int team = 0; team < 3; ++team)
        LV::OnClick(
            root, "tab" + std::to_string(team), [this, team] { SelectTab(team); }, this, "OnToggle");
    OnDeferShow.Add([this] {
        ContestService* service = ContestService::instance;
        if (!service) return;
        _index = service->model().myTeam;
        const Engine::Ref<Engine::GameObject> window = GetGameObject();
        service->RequestRank(
            [window](const PlayerList& players) {
                auto* view = window ? window->GetComponent<ContestRankView>() : nullptr;
                if (view) view->UpdateView(players);
            },
            _index);
        if (!preliminary()) refreshItems();
    });
    Window::Awake();
}

void ContestRankView::SelectTab(int team) {
    ContestService* service = ContestService::instance;
    if (!service || team == _index) return;
    _index = team;
    UpdateView(service->RanksOfTeam(team));
}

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
    for (std::size_t row = 0; row < kRows; ++row)
        DrawRow(row, row < players.size() ? players[row].get() : nullptr);
}

void ContestRankView::DrawRow(std::size_t row, const CommonUI::CommonPlayer* player) {
    Engine::GameObject* at = GetGameObject()->FindChild(RowPath(row));
    if (!at) return;
    at->SetActive(player != nullptr);
    if (!player) return;
    const int rank = static_cast<int>(player->params1);
    LV::SetLabel(at, "playerName", player->name);
    LV::SetLabel(at, "trialLevelLabel",
                 preliminary() ? LV::Text(kScoreText) + ":" + std::to_string(player->params2 >> 2)
                               : LV::Text(kBattlePointText) + ": " + std::to_string(player->battlePoint));
    LV::SetSprite(at, "background", ContestRankDigits::Background(rank));
    const std::vector<RankSprite> sprites =
        ContestRankDigits::Sprites(rank, [](const std::string&) { return kDigitWidth; });
    for (std::size_t d = 0; d < kDigits; ++d) {
        Engine::GameObject* digit = at->FindChild("digit" + std::to_string(d));
        if (!digit) continue;
        digit->SetActive(d < sprites.size());
        if (d >= sprites.size()) continue;
        LV::SetSprite(digit, "", sprites[d].name);
        const Engine::Vector3 pos = digit->LocalPosition();
        digit->SetLocalPosition({static_cast<float>(sprites[d].x), pos.y, pos.z});
    }
}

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
