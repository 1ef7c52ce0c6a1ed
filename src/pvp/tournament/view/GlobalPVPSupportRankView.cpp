/*
 * Builds a row for each entry of the model's supportRankPlayers whenever the window is shown; the
 * row component then draws itself from its own Idx and GPPlayer. Window and rows subscribe
 * separately to supportPlayerChangeSignal: a row redraws itself, star included, while the window
 * only recomputes the supports left. The signal doesn't rebuild the list, so the order of the rows
 * stays as it was until the window is shown again. The handlers capture this, which is why the
 * subscriptions are dropped on hide or disable and again on destroy.
 */
#include "pvp/tournament/view/GlobalPVPSupportRankView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "pvp/tournament/model/GlobalPVPService.h"
#include "pvp/tournament/model/GlobalPVPSignal.h"
#include "pvp/tournament/view/TournamentStageRules.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "ui/util/RuleManager.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerWidgets.h"

#include <algorithm>

namespace Vek::Module::NationWar {

namespace {

// Indexed by the zero-based Idx, so entry 0 belongs to rank 1 and entry 2 to rank 3.
constexpr const char* kBackgrounds[] = {"T_CommonUI_List_ItemBg2", "T_CommonUI_List_ItemBg1",
                                        "T_CommonUI_List_ItemBg3"};
constexpr const char* kPlainBackground = "T_CommonUI_List_ItemBg0";

} // namespace

// ---- cell ----

void GlobalPVPSupportRankCell::OnEnable() {
    // Dropping the old subscription first keeps one handler per row, however often the row is
    // enabled.
    supportListener_.Remove();
    Engine::Signal<>& support = GlobalPVPSignal::supportPlayerChangeSignal;
    supportListener_ = Engine::Subscription(&support, support.AddListener([this] { UpdateView(); }));
    // Changes made while the row was disabled went unheard, so it draws from the current model at
    // once.
    UpdateView();
}

// Redraws the whole row from GPPlayer and the model, so it can run any number of times. Without a
// player or a service it returns before touching anything, and the row keeps its former look.
void GlobalPVPSupportRankCell::UpdateView() {
    GlobalPVPService* service = TournamentService();
    if (!GPPlayer || !service) return;
    const GlobalPVPModel& model = service->model;
    Engine::GameObject* self = GetGameObject();
    // The range check guards the array access: Idx 2 takes the last special background, Idx 3
    // already the plain one.
    SetSprite(Child(self, "bg"), Idx >= 0 && Idx < 3 ? kBackgrounds[Idx] : kPlainBackground);
    Engine::GameObject* rank = Child(self, "rankLabel");
    SetLabel(rank, std::to_string(Idx + 1));
    // Ranks 1 to 3 (Idx 0 to 2) use numberFont2, the rest numberFont1.
    if (auto* label = rank ? rank->GetComponent<Engine::UILabel>() : nullptr)
        label->trueTypeFont = Idx < 3 ? numberFont2 : numberFont1;
    if (CommonUI::PlayerIcon* portrait = CommonUI::PlayerIcon::On(Child(self, "playerIcon")))
        portrait->source(GPPlayer);
    SetLabel(Child(self, "serverLabel"), ServerLine(GPPlayer->serverShortName));
    Engine::GameObject* flag = Child(self, "countryIcon");
    SetSprite(flag, SmallCountryFlag(GPPlayer->faction));
    Engine::GameObject* name = Child(self, "nameLabel");
    SetLabel(name, GPPlayer->name);
    // The name starts where the flag ends: a flag at x 40 with a width of 30 puts the name at x
    // 70. The flag's sprite is set before its width is read. Only x changes, and a flag without a
    // widget counts as zero wide.
    if (flag && name) {
        auto* widget = flag->GetComponent<Engine::UIWidget>();
        Engine::Vector3 at = name->LocalPosition();
        at.x = flag->LocalPosition().x + (widget ? static_cast<float>(widget->width()) : 0.f);
        name->SetLocalPosition(at);
    }
    SetLabel(Child(self, "battleLabel"), TournamentText(kBattleText) + std::to_string(GPPlayer->battlePoint));
    // Membership is decided by player id, not by pointer, so a separate object for the same player
    // still gets the star.
    const bool supported = std::find(model.supportPlayerIds.begin(), model.supportPlayerIds.end(),
                                     GPPlayer->playerId) != model.supportPlayerIds.end();
    SetSprite(Child(self, "starIcon"), supported ? kSupportedStar : kStar);
    SetLabel(Child(self, "countLabel"), TournamentStageRules::SupportCount(GPPlayer->params2));
}

// ---- window ----

void GlobalPVPSupportRankView::Awake() {
    Engine::UIEventListener::BindClicks(
        GetGameObject(), this,
        {{"CloseButton", [this] { Hide(); }}, {"ruleButton", [this] { OnRuleButtonClick(); }}});
    OnDeferShow.Add([this] {
        supportListener_.Remove();
        Engine::Signal<>& support = GlobalPVPSignal::supportPlayerChangeSignal;
        supportListener_ = Engine::Subscription(&support, support.AddListener([this] { UpdateInfoLabel(); }));
        InitView();
    });
    OnDeferHide.Add([this] { supportListener_.Remove(); });
    Window::Awake();
}

void GlobalPVPSupportRankView::OnDestroy() {
    supportListener_.Remove();
    Window::OnDestroy();
}

// Rebuilds every row from scratch. It returns before removing anything if the service, the panel
// or the template is missing, so the old rows stay in that case.
void GlobalPVPSupportRankView::InitView() {
    GlobalPVPService* service = TournamentService();
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* panel = Child(self, "scrollPanel");
    Engine::GameObject* cellTemplate = Child(self, "cellTemplate");
    if (!service || !panel || !cellTemplate) return;
    // Immediate destruction takes the old rows out before the new ones are laid out in the same
    // panel.
    for (Engine::GameObject* child : panel->Children()) Engine::Object::DestroyImmediate(child);
    const std::vector<PlayerPtr>& ranking = service->model.supportRankPlayers;
    for (std::size_t i = 0; i < ranking.size(); ++i) {
        Engine::GameObject* cell = ListRow(panel, *cellTemplate, static_cast<int>(i), kCellGap);
        cell->SetName("cell" + std::to_string(i));
        // Idx and GPPlayer are filled in before the row is activated below, because OnEnable draws
        // straight away and UpdateView gives up without a player.
        if (auto* row = cell->GetComponent<GlobalPVPSupportRankCell>()) {
            row->Idx = static_cast<int>(i);
            row->GPPlayer = ranking[i];
        }
        cell->SetActive(true);
    }
    UpdateInfoLabel();
}

// Recomputes the number from the model on each call instead of counting down, so InitView and the
// signal handler can both use it.
void GlobalPVPSupportRankView::UpdateInfoLabel() {
    GlobalPVPService* service = TournamentService();
    if (!service) return;
    const std::uint32_t left = TournamentStageRules::SupportsLeft(service->model, service->ports.constant);
    SetLabel(Child(GetGameObject(), "infoLabel"),
             Coloured("d7bd70", TournamentText(kLeftText)) + Coloured("11d311", std::to_string(left)));
}

void GlobalPVPSupportRankView::OnRuleButtonClick() { Rule::RuleManager::OpenRule(kRulePage); }

} // namespace Vek::Module::NationWar
