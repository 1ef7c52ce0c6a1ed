/*
 * Draws the entry window from the service's model and turns its clicks into requests or further
 * windows. Start tells the server that the player came in and hiding tells it that the player
 * left; a deferred show redraws the term, the schedule and the highlight. A click on a flag or the
 * sword is checked against the stage, leaves the chosen main group in the model and then opens the
 * bracket window, which reads it from there. No signal is followed here, so the texts change only
 * when UpdateView runs.
 */
#include "pvp/tournamentex/view/GlobalPVPExEntryView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "pvp/tournamentex/model/GlobalPVPExService.h"
#include "pvp/tournamentex/view/GlobalPVPExSchedule.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module::NationWar {

namespace {

// One highlight position, keyed by main group and measured in the space of the effect's parent.
// Main group 0 has no entry, and UpdateView relies on that when there is nothing to highlight.
struct FlagPlace {
    int mainGroup;
    float x, y;
};
// Where the highlight stands on each stage-1 flag, and on the final's sword.
constexpr FlagPlace kFlagPlaces[] = {
    {1, 165.6f, -90.9f}, {2, -142.2f, 56.7f}, {3, -143.6f, -146.8f}, {4, 83.5f, 96.2f}, {5, 5.7f, 0.f}};

GlobalPVPExViewPorts& Ports() { return GlobalPVPExViewPorts::Current(); }

} // namespace

void GlobalPVPExEntryView::Awake() {
    Engine::UIEventListener::BindClicks(GetGameObject(), this,
                                        {{"map/flagEast", [this] { OnFlagEastClick(); }},
                                         {"map/flagWest", [this] { OnFlagWestClick(); }},
                                         {"map/flagSouth", [this] { OnFlagSouthClick(); }},
                                         {"map/flagNorth", [this] { OnFlagNorthClick(); }},
                                         {"map/sword", [this] { OnSwordClick(); }},
                                         {"leftUIObj/kingHallBtn", [this] { OnKingHallBtnClick(); }},
                                         {"leftUIObj/rewardBtn", [this] { OnRewardBtnClick(); }},
                                         {"leftUIObj/ruleBtn", [this] { OnRuleBtnClick(); }},
                                         {"CloseButton", [this] { Hide(); }}});
    OnDeferShow.Add([this] { UpdateView(); });
    // The service is looked up at the moment of hiding and not kept, so a window that outlives it
    // sends nothing.
    OnHide.Add([] {
        if (GlobalPVPExService* service = GlobalPVPExViewService()) service->SendGlobalPVPExExit();
    });
    Window::Awake();
}

void GlobalPVPExEntryView::Start() {
    Window::Start();
    if (GlobalPVPExService* service = GlobalPVPExViewService()) service->SendGlobalPVPExEnter();
}

void GlobalPVPExEntryView::UpdateView() {
    const GlobalPVPExService* service = GlobalPVPExViewService();
    if (!service) return;
    const GlobalPVPExModel& model = service->model;
    Engine::GameObject* self = GetGameObject();
    SetLabel(Child(self, "titleLabel"), TournamentText(kTitleText) +
                                            Utils::StringUtils::ArabicToChinese(model.termCount, 1) +
                                            TournamentText(kTermText));
    const auto schedule = [](int row, long long prefix) {
        return GlobalPVPExSchedule::Text(GlobalPVPExActivityRow(row), TournamentText(prefix), true);
    };
    // Stays for a stage that is neither STAGE1 nor STAGE2.
    std::string time = TournamentText(kClosedText);
    int highlighted = 0;
    if (model.stage == GlobalPVPExModel::STAGE2) {
        highlighted = GlobalPVPExModel::MAIN_GROUP5;
        time = schedule(GlobalPVPExSchedule::kStage2Row, kStage2Prefix);
    } else if (model.stage == GlobalPVPExModel::STAGE1) {
        highlighted = model.myMainGroupId;
        time = schedule(GlobalPVPExSchedule::kStage1Row, kStage1Prefix);
    }
    SetLabel(Child(self, "timeLabel"), time);
    // The highlight shares the flags' map; without an own group it stays where the template put it.
    if (Engine::GameObject* effect = Child(self, "map/effect1"))
        for (const FlagPlace& place : kFlagPlaces)
            if (place.mainGroup == highlighted) effect->SetLocalPosition({place.x, place.y, 0.f});
    UIIPhoneXUpdate();
}

void GlobalPVPExEntryView::UIIPhoneXUpdate() {
    // An unset port counts as a screen without a notch.
    if (!Ports().notchedScreen || !Ports().notchedScreen()) return;
    if (Engine::GameObject* left = Child(GetGameObject(), "leftUIObj")) {
        const Engine::Vector3 at = left->LocalPosition();
        // UpdateView comes here on each redraw, so the inset is added to the remembered x and not
        // to the current one. A column at 20 goes to 80 and stays there; adding to at.x would put
        // it at 140 the second time.
        if (!leftX_) leftX_ = at.x; // nothing else moves the column
        left->SetLocalPosition({*leftX_ + kNotchInset, at.y, at.z});
    }
}

// A closed tournament and the sword in stage 1 answer with a message, while a flag in stage 2 is
// dropped silently. For main group 2 the last test reads true == false in stage 1, which lets it
// through, and false == false in stage 2, which returns.
void GlobalPVPExEntryView::OnGroupClick(int mainGroup) {
    if (!clickGuard_.Passes()) return;
    GlobalPVPExService* service = GlobalPVPExViewService();
    if (!service) return;
    const int stage = service->model.stage;
    const bool sword = mainGroup == GlobalPVPExModel::MAIN_GROUP5;
    if (stage == GlobalPVPExModel::NOT_OPEN) return GlobalPVPExSysmsg(kNotOpenMessage);
    if (stage == GlobalPVPExModel::STAGE1 && sword) return GlobalPVPExSysmsg(kFinalNotYetMessage);
    // Stage 1 opens the flags' brackets, stage 2 only the final's.
    if ((stage == GlobalPVPExModel::STAGE1) == sword) return;
    // Must be set before the menu opens: the bracket window and its cells take their main group
    // from the model, and a cell draws nothing while it is 0.
    service->model.selectMainGroupId = mainGroup;
    if (Ports().openMenu) Ports().openMenu(kBracketMenu);
}

void GlobalPVPExEntryView::OnKingHallBtnClick() {
    // Only asks for the history and opens no window itself; the answer reaches the service in
    // OnGlobalPVPExHistory.
    if (GlobalPVPExService* service = GlobalPVPExViewService()) service->SendGlobalPVPExHistory();
}

void GlobalPVPExEntryView::OnRewardBtnClick() {
    if (Ports().openMenuWith) Ports().openMenuWith(kRewardMenu, kRewardType);
}

void GlobalPVPExEntryView::OnRuleBtnClick() {
    if (Ports().openRule) Ports().openRule(kRuleType);
}

} // namespace Vek::Module::NationWar
