/*
 * Runs the stage-3 pop-ups: the register notice, the passage and champion window, and the list of
 * fight reports with its rows. The two notices take their type from the window parameters in
 * SetParameters, and InitView picks texts and panels by it on show, so the parameters must be set
 * first. Their buttons close the menu through the view ports and then, where needed, send a
 * request through the service. The report window reads the attacker and defender lists of the
 * model, keeps the fights of the chosen round and gives each pair to a row, which decodes result,
 * replay and time from the attacker's params.
 */
#include "pvp/tournament/view/GlobalPVPStage3Notices.h"

#include "core/CallUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "pvp/tournament/model/GlobalPVPService.h"
#include "pvp/tournament/view/TournamentStageRules.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "widgets/controls/TabButtonList.h"
#include "widgets/icons/CommonPlayer.h"

namespace Vek::Module::NationWar {

namespace {

constexpr long long kNoAgeText = 185, kDefenderText = 186, kWonText = 187, kLostText = 188;

void CloseMenu(int menu) {
    const TournamentViewPorts& ports = TournamentViewPorts::Current();
    if (ports.closeMenu) ports.closeMenu(menu);
}

// any_cast on a pointer gives null on a type mismatch, so a missing list, an empty one or a first
// value that is not exactly an int all yield 0.
int FirstInt(const UI::Parameters& values) {
    if (!values || values->empty()) return 0;
    const int* kind = std::any_cast<int>(&values->front());
    return kind ? *kind : 0;
}

} // namespace

// ---- register and round-result notice ----

void GlobalPVPStage3RegisterView::Awake() {
    Engine::UIEventListener::BindClicks(
        GetGameObject(), this,
        {{"blueBtn", [this] { OnBlueBtnClick(); }}, {"redBtn", [this] { OnRedBtnClick(); }}});
    OnDeferShow.Add([this] { InitView(); });
    Window::Awake();
}

void GlobalPVPStage3RegisterView::SetParameters(UI::Parameters values) {
    Window::SetParameters(values);
    mtype = FirstInt(values);
}

void GlobalPVPStage3RegisterView::InitView() {
    const auto notice = TournamentStageRules::RegisterNotice(mtype);
    // A type without a notice leaves the label and buttons as they are.
    if (!notice) return;
    Engine::GameObject* self = GetGameObject();
    SetLabel(Child(self, "label"), TournamentText(notice->text));
    SetShown(Child(self, "blueBtn"), notice->blueShown);
    SetShown(Child(self, "redBtn"), true);
}

void GlobalPVPStage3RegisterView::OnBlueBtnClick() { CloseMenu(kMenuId); }

void GlobalPVPStage3RegisterView::OnRedBtnClick() {
    CloseMenu(kMenuId);
    // The same rule that drew the notice is asked again, so the red button closes the window for
    // each type but registers just where redRegisters is set.
    const auto notice = TournamentStageRules::RegisterNotice(mtype);
    if (notice && notice->redRegisters)
        if (GlobalPVPService* service = TournamentService()) service->SendStage3Register();
}

// ---- passage and champion pop-up ----

void GlobalPVPStage3ResultView::Awake() {
    Engine::UIEventListener::BindClicks(GetGameObject(), this,
                                        {{"effectPanel3/button", [this] { OnButtonClick(); }}});
    OnDeferShow.Add([this] { InitView(); });
    Window::Awake();
}

void GlobalPVPStage3ResultView::SetParameters(UI::Parameters values) {
    Window::SetParameters(values);
    mtype = FirstInt(values);
    // Cleared first, so opening the window again without a player does not show the previous
    // champion.
    cp = nullptr;
    // The cast needs the exact type PlayerPtr; a second value of another type leaves cp null and
    // the name label empty.
    if (values && values->size() > 1)
        if (const auto* player = std::any_cast<PlayerPtr>(&(*values)[1])) cp = *player;
}

void GlobalPVPStage3ResultView::InitView() {
    if (mtype < 1 || mtype > 3) return;
    Engine::GameObject* self = GetGameObject();
    // Exactly one panel stays visible: type 2 shows effectPanel2 and hides 1 and 3.
    for (int panel = 1; panel <= 3; ++panel)
        SetShown(Child(self, "effectPanel" + std::to_string(panel)), panel == mtype);
    // Type 3 waits for its button and returns before the timer; types 1 and 2 close by themselves
    // after kPassageSeconds.
    if (mtype == 3) {
        SetLabel(Child(self, "effectPanel3/nameLabel"),
                 cp ? cp->serverShortName + "." + cp->name : std::string());
        return;
    }
    // The timer may fire after the window is destroyed, so it holds a Ref and looks the window up
    // instead of capturing this.
    Engine::Ref<GlobalPVPStage3ResultView> window(this);
    Core::CallUtil::Instance().SetTimeOut(
        [window] {
            if (GlobalPVPStage3ResultView* known = window.Get()) known->InvokeClose();
        },
        kPassageSeconds);
}

void GlobalPVPStage3ResultView::InvokeClose() { CloseMenu(kMenuId); }

void GlobalPVPStage3ResultView::OnButtonClick() {
    CloseMenu(kMenuId);
    if (GlobalPVPService* service = TournamentService()) service->SendStage1King();
}

// ---- reports ----

std::string GlobalPVPStage3ReportCell::ReportText(const CommonUI::CommonPlayer& attacker,
                                                  const CommonUI::CommonPlayer& defender, std::int64_t now) {
    // Bit 0 of params1 is the attacker's win and the bits above it are the round, which
    // OnTabSelect filters by: 5 means won (5 & 1 = 1) in round 2 (5 >> 1 = 2).
    const bool won = (attacker.params1 & 1u) != 0;
    const auto fightTime = static_cast<std::uint32_t>(attacker.params3 & 0xFFFFFFFFu);
    const std::string age = TournamentStageRules::ReportAge(fightTime, now);
    return Coloured("ffe11a", attacker.serverShortName + "." + attacker.name) +
           Coloured("d7bd70", age.empty() ? TournamentText(kNoAgeText) : age) +
           Coloured("ffe11a", defender.serverName + "." + defender.name + TournamentText(kDefenderText)) +
           (won ? Coloured("e88d21", TournamentText(kWonText))
                : Coloured("10afea", TournamentText(kLostText)));
}

void GlobalPVPStage3ReportCell::Awake() {
    Engine::UIEventListener::BindClicks(
        GetGameObject(), this,
        {{"playBtn", [this] { OnButtonClick(); }}, {"shareBtn", [this] { OnShareButtonClick(); }}});
}

void GlobalPVPStage3ReportCell::UpdateView() {
    // Without both players the row stays untouched. The fields filled below also serve the
    // buttons, which send replayId and isAttackerWin as last stored here.
    if (!Attacker || !Defender) return;
    isAttackerWin = (Attacker->params1 & 1u) != 0;
    replayId = Attacker->params2;
    timestamp = Attacker->params3;
    Engine::GameObject* self = GetGameObject();
    SetSprite(Child(self, "icon"), isAttackerWin ? "T_CommonUI_Win" : "T_CommonUI_Lost");
    const TournamentViewPorts& ports = TournamentViewPorts::Current();
    SetLabel(Child(self, "label"), ReportText(*Attacker, *Defender, ports.serverNow ? ports.serverNow() : 0));
}

void GlobalPVPStage3ReportCell::OnButtonClick() {
    const TournamentViewPorts& ports = TournamentViewPorts::Current();
    if (Attacker && Defender && ports.replayRequest)
        ports.replayRequest(static_cast<std::uint32_t>(replayId & 0xFFFFFFFFu));
}

void GlobalPVPStage3ReportCell::OnShareButtonClick() {
    const TournamentViewPorts& ports = TournamentViewPorts::Current();
    // The values are found by position and exact type, as FirstInt does above, so changing their
    // order or an integer's width changes what the receiving menu can read.
    if (Attacker && Defender && ports.openMenuWith)
        ports.openMenuWith(kShareMenu, {std::int32_t{kShareMessage}, Attacker, Defender,
                                        static_cast<std::uint32_t>(replayId & 0xFFFFFFFFu), isAttackerWin});
}

void GlobalPVPStage3ReportView::Awake() {
    Engine::UIEventListener::BindClicks(GetGameObject(), this, {{"CloseButton", [this] { Hide(); }}});
    OnDeferShow.Add([this] { InitView(); });
    Window::Awake();
}

void GlobalPVPStage3ReportView::InitView() {
    GlobalPVPService* service = TournamentService();
    if (!service) return;
    Engine::GameObject* tabs = Child(GetGameObject(), "tabList");
    // Tab 0 lists round 1 and tab 1 round 2; any stage3_round past the first opens on tab 1.
    const int tab = service->model.stage3_round > GlobalPVPModel::STAGE3_ROUND1 ? 1 : 0;
    if (auto* tabList = tabs ? tabs->GetComponent<Widgets::TabButtonList>() : nullptr) {
        tabList->InitTabButtonList();
        tabList->OnSelectHandler = [this](int idx) { OnTabSelect(idx); };
        tabList->SetSelect(tab);
    }
    // Called directly as well, so the list is filled even without a tab list. If SetSelect has
    // already run the handler, this just rebuilds the same rows.
    OnTabSelect(tab);
}

void GlobalPVPStage3ReportView::OnTabSelect(int idx) {
    GlobalPVPService* service = TournamentService();
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* panel = Child(self, "scrollPanel");
    Engine::GameObject* cellTemplate = Child(self, "cellTemplate");
    if (!service || !panel || !cellTemplate) return;
    for (Engine::GameObject* child : panel->Children()) Engine::Object::DestroyImmediate(child);
    const int round = idx + 1;
    // The old rows are already gone here, so an index other than 0 or 1 leaves the panel empty.
    if (round != 1 && round != 2) return;
    const auto& attackers = service->model.stage3_report_attackPlayers;
    const auto& defenders = service->model.stage3_report_defendPlayers;
    int made = 0;
    // The two lists are paired by index: entry i of both is one fight. Surplus entries in the
    // longer list are ignored.
    for (std::size_t i = 0; i < attackers.size() && i < defenders.size(); ++i) {
        if (!attackers[i] || !defenders[i] ||
            (attackers[i]->params1 >> 1) != static_cast<std::uint64_t>(round))
            continue;
        // Placed by the number of rows made, not by i, so skipped fights leave no gaps: if entries
        // 0 and 3 match, they become cell0 and cell1.
        Engine::GameObject* cell = ListRow(panel, *cellTemplate, made, kCellGap);
        cell->SetName("cell" + std::to_string(made));
        if (auto* row = cell->GetComponent<GlobalPVPStage3ReportCell>()) {
            row->Attacker = attackers[i];
            row->Defender = defenders[i];
        }
        // Activated after the players are set, so whatever runs on activation finds both.
        cell->SetActive(true);
        ++made;
    }
}

} // namespace Vek::Module::NationWar
