/*
 * Lists the viewed sub-group's players by support received, with a tab for each kind of support
 * and a line telling how many bets or flowers are left. Awake builds the tabs and subscribes to
 * the support list signal, and each show rebuilds the rows from the model. The signal itself
 * refreshes just the info line here, as the cells listen to it on their own. Choosing a tab sends
 * a request and changes nothing locally.
 */
#include "pvp/tournamentex/view/GlobalPVPExSupportRankView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "pvp/tournamentex/model/GlobalPVPExService.h"
#include "pvp/tournamentex/model/GlobalPVPExSignal.h"
#include "pvp/tournamentex/view/GlobalPVPExSupportRankCell.h"
#include "pvp/tournamentex/view/GlobalPVPExViewPorts.h"
#include "widgets/controls/TabButton.h"
#include "widgets/controls/TabButtonList.h"

#include <string>

namespace Vek::Module::NationWar {

namespace {

// Null when either the child or its component is missing, so a tab may lack one of its parts.
template <class T>
T* PartOf(Engine::GameObject* root, std::string_view path) {
    Engine::GameObject* part = Child(root, path);
    return part ? part->GetComponent<T>() : nullptr;
}

} // namespace

void GlobalPVPExSupportRankView::Awake() {
    Engine::UIEventListener::BindClicks(
        GetGameObject(), this,
        {{"CloseButton", [this] { Hide(); }}, {"ruleButton", [this] { OnRuleButtonClick(); }}});
    MakeTabs();
    // Held from Awake to OnDestroy, so the info line follows the model even while the window is
    // hidden.
    listener_ = Engine::Subscription(
        &GlobalPVPExSignal::supportListChangeSignal,
        GlobalPVPExSignal::supportListChangeSignal.AddListener([this] { UpdateInfoLabel(); }));
    OnDeferShow.Add([this] { InitView(); });
    Window::Awake();
}

void GlobalPVPExSupportRankView::OnDestroy() {
    listener_.Remove();
    Window::OnDestroy();
}

// Tab 0 ranks by quiz bets, tab 1 by flowers; the selection is bound after the first
// tab is chosen, so opening the window asks the server nothing.
void GlobalPVPExSupportRankView::MakeTabs() {
    Engine::GameObject* tabs = Child(GetGameObject(), "tabList");
    if (!tabs) return;
    auto* list = tabs->GetComponent<Widgets::TabButtonList>();
    if (!list) list = tabs->AddComponent<Widgets::TabButtonList>();
    // Emptied before filling, so the list holds just the tabs found below, without repeats.
    list->buttonList.clear();
    for (int k = 0; k < kTabs; ++k) {
        // The tab objects are named "0" and "1". A missing one is skipped, and the other keeps its
        // own number as id.
        Engine::GameObject* object = Child(tabs, std::to_string(k));
        if (!object) continue;
        auto* tab = object->GetComponent<Widgets::TabButton>();
        if (!tab) tab = object->AddComponent<Widgets::TabButton>();
        tab->id = k;
        tab->lightBg = PartOf<Engine::UISprite>(object, "Light");
        tab->darkBg = PartOf<Engine::UISprite>(object, "Dark");
        tab->label = PartOf<Engine::UILabel>(object, "Label");
        list->buttonList.push_back(tab);
    }
    list->InitTabButtonList();
    list->SetSelect(0);
    list->OnSelectHandler = [this](int tab) { OnTabSelect(tab); };
    tabList_ = list;
}

void GlobalPVPExSupportRankView::InitView() {
    const GlobalPVPExService* service = GlobalPVPExViewService();
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* panel = Child(self, "scrollView/scrollPanel");
    Engine::GameObject* cellTemplate = Child(self, "rankCell");
    if (!service || !panel || !cellTemplate) return;
    // Destroyed at once rather than at the end of the frame, so old rows do not share the panel
    // with the new ones.
    for (Engine::GameObject* child : panel->Children()) Engine::Object::DestroyImmediate(child);
    const auto& players = service->model.supportRankPlayers;
    for (std::size_t i = 0; i < players.size(); ++i) {
        Engine::GameObject* cell = ListRow(panel, *cellTemplate, static_cast<int>(i), kCellGap);
        if (auto* rank = cell->GetComponent<GlobalPVPExSupportRankCell>()) {
            // Rank and player go in before UpdateView, which draws nothing without a player.
            rank->Idx = static_cast<int>(i);
            rank->GPPlayer = players[i];
            rank->UpdateView();
        }
        // Shown after it is filled, so the cell's own redraw on show already finds its player.
        SetShown(cell, true);
    }
    UpdateInfoLabel();
}

void GlobalPVPExSupportRankView::UpdateInfoLabel() {
    const GlobalPVPExService* service = GlobalPVPExViewService();
    if (!service) return;
    const GlobalPVPExModel& model = service->model;
    const bool flowers = model.supportRankType != GlobalPVPExModel::SUPPORT_TYPE_QUIZ;
    // The limit less the supports already given: a limit of 3 with 1 used leaves 2. The quiz limit
    // depends on the stage, the flower limit does not. The sizes are cast to int so the
    // subtraction stays signed; the result is not held at 0.
    const int left =
        flowers ? service->FlowerMaxCount() - static_cast<int>(model.myFlowerPlayerIds.size())
                : service->QuizMaxCount(model.stage) - static_cast<int>(model.myQuizPlayerIds.size());
    SetLabel(Child(GetGameObject(), "infoLabel"),
             Coloured("d7bd70", TournamentText(flowers ? kFlowersLeftText : kBetsLeftText)) +
                 Coloured("11d311", std::to_string(left)));
}

// The tab number is sent as the support type itself, so the order of the tabs must match the type
// constants.
void GlobalPVPExSupportRankView::OnTabSelect(int tab) {
    GlobalPVPExService* service = GlobalPVPExViewService();
    if (!service) return;
    service->SendGlobalPVPExSupportRank(
        static_cast<std::uint32_t>(tab),
        GlobalPVPExGroup{service->model.currentMainGroupId, service->model.currentSubGroupId}.Word());
}

void GlobalPVPExSupportRankView::OnRuleButtonClick() {
    if (GlobalPVPExViewPorts::Current().openRule) GlobalPVPExViewPorts::Current().openRule(kRuleType);
}

} // namespace Vek::Module::NationWar
