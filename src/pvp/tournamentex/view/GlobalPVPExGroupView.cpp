/*
 * Draws the bracket window around its cells: the title, the round times, the marker at the
 * player's own cell and the tips panel. While shown it follows the main-group signal, and each
 * change runs UpdateView, which stops a running countdown before choosing the texts of the stage.
 * In the final an approaching attack replaces the fixed time text with a countdown redrawn by the
 * time manager's second signal. The remaining time itself lives in the model; this window only
 * reads it. The cells draw and refresh themselves.
 */
#include "pvp/tournamentex/view/GlobalPVPExGroupView.h"

#include "activities/schedule/ActControlConfig.h"
#include "activities/schedule/ActControlService.h"
#include "core/TimeManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIWidget.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "pvp/tournamentex/model/GlobalPVPExService.h"
#include "pvp/tournamentex/model/GlobalPVPExSignal.h"
#include "pvp/tournamentex/view/GlobalPVPExGroupCell.h"
#include "pvp/tournamentex/view/GlobalPVPExSchedule.h"
#include "pvp/tournamentex/view/GlobalPVPExViewPorts.h"
#include "ui/text/StringUtils.h"

#include <cstdio>

namespace Vek::Module::NationWar {

namespace {

GlobalPVPExViewPorts& GroupPorts() { return GlobalPVPExViewPorts::Current(); }

const Activity::ActControlConfig* Row(int row) { return GlobalPVPExActivityRow(row); }

// A missing row gives an empty name, so the text built from it just lacks that part.
std::string RowName(int row) {
    const Activity::ActControlConfig* config = Row(row);
    return config ? config->name() : std::string();
}

// Whether the attacks begin within the row's duration (a countdown is worth showing).
bool AttackWithin(std::uint32_t seconds, int row) {
    // The duration is in minutes and the remaining time in seconds: a row of 30 minutes allows a
    // countdown from 1800 seconds down, and 1801 is still too early. 0 means that no attack is
    // pending, and a missing row allows none.
    const Activity::ActControlConfig* config = Row(row);
    return seconds != 0 && config && seconds <= static_cast<std::uint32_t>(config->durationMinutes()) * 60u;
}

std::string Schedule(int row, long long prefix) {
    return GlobalPVPExSchedule::Text(Row(row), TournamentText(prefix), true);
}

// The first valid weekday's name and the open time of a row ("hh:mm"); empty without a weekday.
std::string StartOf(int row) {
    const Activity::ActControlConfig* config = Row(row);
    if (!config) return {};
    const auto weekdays = Activity::ValidWeekDays(*config);
    if (!weekdays || weekdays->empty()) return {};
    char clock[8];
    // Hour 9 and minute 5 give "09:05"; the five characters and the terminator fit the buffer.
    std::snprintf(clock, sizeof clock, "%02d:%02d", Activity::OpenHour(*config),
                  Activity::OpenMinute(*config));
    return Activity::ActControlService::ConvertWeekDayToString(weekdays->front()) + clock;
}

// Where the head marker stands beside a cell: above the final's, outside a half's.
Engine::Vector3 MarkerOffset(const GlobalPVPExGroupCell& cell) {
    // All cells get 10 in y. In x the final's cell gets nothing, a left-half cell +40 and a
    // right-half cell -40, in the space of the marker's parent.
    if (cell.groupId == GlobalPVPExGroupCell::kSubGroups) return {0.f, 10.f, 0.f};
    return {cell.isLeft ? 40.f : -40.f, 10.f, 0.f};
}

} // namespace

void GlobalPVPExGroupView::Awake() {
    Engine::GameObject* self = GetGameObject();
    // The cells are collected once here, so PlaceHeadMarker can search them without walking the
    // container on each redraw.
    if (Engine::GameObject* container = Child(self, "groupCellContainer"))
        for (GlobalPVPExGroupCell* cell : container->GetComponentsInChildren<GlobalPVPExGroupCell>(true))
            groupCells_.emplace_back(cell);
    Engine::UIEventListener::BindClicks(
        self, this, {{"tipsPanel", [this] { OnTipsPanelClick(); }}, {"CloseButton", [this] { Hide(); }}});
    OnDeferShow.Add([this] {
        listener_ = Engine::Subscription(
            &GlobalPVPExSignal::mainGroupChangeSignal,
            GlobalPVPExSignal::mainGroupChangeSignal.AddListener([this] { UpdateView(); }));
        UpdateView();
    });
    // Both subscriptions capture this and hang on signals that live on without the window, so
    // hiding has to drop both.
    OnHide.Add([this] {
        listener_.Remove();
        StopCountdown();
    });
    Window::Awake();
}

void GlobalPVPExGroupView::OnDestroy() {
    // Repeats what hiding does, for a window destroyed without having been hidden first.
    listener_.Remove();
    StopCountdown();
    Window::OnDestroy();
}

void GlobalPVPExGroupView::UpdateView() {
    // Has to come first: a countdown left from the previous state would overwrite timeLabel1 on
    // its next tick. If the countdown is still due, ShowStage2Times starts it again.
    StopCountdown();
    const GlobalPVPExService* service = GlobalPVPExViewService();
    // ShowStage2Times, ShowStage1Times and PlaceHeadMarker use the service without a check of
    // their own and rely on this one.
    if (!service) return;
    const GlobalPVPExModel& model = service->model;
    if (model.stage == GlobalPVPExModel::STAGE2)
        ShowStage2Times();
    else if (model.stage == GlobalPVPExModel::STAGE1)
        ShowStage1Times();
    PlaceHeadMarker();
    Engine::GameObject* tips = Child(GetGameObject(), "tipsPanel");
    // The tips need three things: the final, a panel not yet clicked away, and a player whose own
    // main group is the one on view.
    const bool showTips = model.stage == GlobalPVPExModel::STAGE2 && model.isStage2ShowTip &&
                          model.myMainGroupId == model.selectMainGroupId;
    SetShown(tips, showTips);
    if (showTips) SetLabel(Child(tips, "tipsLabel"), service->TipsInfo());
}

// Chooses the text by round. Round 1 has three cases (not yet fighting, running, attack near),
// round 2 has two, round 3 only runs, and any other round reads as finished.
void GlobalPVPExGroupView::ShowStage2Times() {
    const GlobalPVPExModel& model = GlobalPVPExViewService()->model;
    Engine::GameObject* self = GetGameObject();
    SetLabel(Child(self, "titleLabel"), TournamentText(kFinalTitleText));
    if (auto* info = Child(self, "timeInfoBG"))
        if (auto* widget = info->GetComponent<Engine::UIWidget>()) widget->height(kStage2InfoHeight);
    // The final uses one time line only, so the texts stage 1 may have left in the other two
    // labels are cleared.
    SetLabel(Child(self, "roundNameLabel"), "");
    SetLabel(Child(self, "timeLabel2"), "");
    const std::uint32_t attack = model.stage2AttackBeginTime;
    std::string time = TournamentText(kFinishedText);
    if (model.round == GlobalPVPExModel::ROUND1 && model.isBattleStatus) {
        // The countdown runs under the name of the following round. It writes timeLabel1 itself,
        // so the return skips the fixed text below.
        if (AttackWithin(attack, kFinalRound1AttackRow)) return StartCountdown(RowName(kFinalRound2Row));
        time = RowName(kFinalRound1Row) + TournamentText(kRunningText);
    } else if (model.round == GlobalPVPExModel::ROUND1) {
        // Round 1 without battle status has not begun, so its weekday and opening time are shown
        // instead, such as the day's name followed by "20:30".
        time = RowName(kFinalRound1Row) + TournamentText(kStartsOnText) + StartOf(kFinalRound1Row);
    } else if (model.round == GlobalPVPExModel::ROUND2) {
        if (AttackWithin(attack, kFinalRound2AttackRow)) return StartCountdown(RowName(kFinalRound3Row));
        time = RowName(kFinalRound2Row) + TournamentText(kRunningText);
    } else if (model.round == GlobalPVPExModel::ROUND3) {
        time = RowName(kFinalRound3Row) + TournamentText(kRunningText);
    }
    SetLabel(Child(self, "timeLabel1"), time);
}

void GlobalPVPExGroupView::ShowStage1Times() {
    const GlobalPVPExService* service = GlobalPVPExViewService();
    const GlobalPVPExModel& model = service->model;
    Engine::GameObject* self = GetGameObject();
    const auto names = service->MainGroupNames();
    const int main = model.selectMainGroupId;
    // Main groups count from 1 and the names from 0; a group without a name leaves the title
    // empty.
    SetLabel(Child(self, "titleLabel"), main >= 1 && static_cast<std::size_t>(main) <= names.size()
                                            ? names[main - 1] + TournamentText(kBracketTitleText)
                                            : std::string());
    if (auto* info = Child(self, "timeInfoBG"))
        if (auto* widget = info->GetComponent<Engine::UIWidget>()) widget->height(kStage1InfoHeight);
    SetLabel(Child(self, "roundNameLabel"), TournamentText(kRoundText) +
                                                Utils::StringUtils::ArabicToChinese(model.round, 1) +
                                                TournamentText(kRoundSuffixText));
    // Each round owns two neighbouring activity rows, an even one for the start and an odd one for
    // the end: round 1 uses 22 and 23, round 4 uses 28 and 29.
    SetLabel(Child(self, "timeLabel1"), Schedule(20 + 2 * model.round, kStage1StartPrefix));
    SetLabel(Child(self, "timeLabel2"), Schedule(21 + 2 * model.round, kStage1EndPrefix));
}

// Finds the player's own cell in the bracket on view and moves the marker beside it; without such
// a cell the marker is hidden.
void GlobalPVPExGroupView::PlaceHeadMarker() {
    const GlobalPVPExService* service = GlobalPVPExViewService();
    const GlobalPVPExModel& model = service->model;
    Engine::GameObject* marker = Child(GetGameObject(), "headIconContainer");
    if (!marker) return;
    const GlobalPVPExGroupCell* own = nullptr;
    // Main group 0 means that the player has none, and another main group's bracket has the same
    // sub-group numbers, so both must be ruled out before cells are compared.
    if (model.myMainGroupId != 0 && model.myMainGroupId == model.selectMainGroupId)
        for (const Engine::Ref<GlobalPVPExGroupCell>& cell : groupCells_)
            if (cell && cell->groupId == model.mySubGroupId) own = cell.Get();
    // In the final the marker goes once the last two rounds are reached.
    const bool late = model.stage == GlobalPVPExModel::STAGE2 && model.round >= GlobalPVPExModel::ROUND3;
    SetShown(marker, own && !late);
    if (!own || late) return;
    Engine::GameObject* cellObject = own->GetGameObject();
    // Cell and marker may hang under different parents, so the cell's origin goes through world
    // space into the space of the marker's parent. The offset is added after that, in the units
    // SetLocalPosition takes.
    const Engine::Vector3 world = cellObject->TransformPoint({0.f, 0.f, 0.f});
    const Engine::Vector3 local = marker->Parent() ? marker->Parent()->InverseTransformPoint(world) : world;
    const Engine::Vector3 offset = MarkerOffset(*own);
    marker->SetLocalPosition({local.x + offset.x, local.y + offset.y, local.z});
    const int sex = GroupPorts().ownSex ? GroupPorts().ownSex() : 0;
    SetSprite(Child(marker, "headIcon"), sex != 0 ? "T_PlayerIcon_1" : "T_PlayerIcon_0");
}

void GlobalPVPExGroupView::OnTipsPanelClick() {
    // The flag is kept in the model, so the panel stays away on later redraws too. No signal is
    // raised for it, which is why the panel is also hidden directly.
    if (GlobalPVPExService* service = GlobalPVPExViewService()) service->model.isStage2ShowTip = false;
    SetShown(Child(GetGameObject(), "tipsPanel"), false);
}

void GlobalPVPExGroupView::StartCountdown(const std::string& prefix) {
    // The prefix must be stored before the first draw, which reads it. That draw comes at once, so
    // the label does not wait a second for the first tick.
    timeLabel1Prefix_ = prefix;
    OnTimeLabel1Counter();
    const GlobalPVPExService* service = GlobalPVPExViewService();
    // Without a time manager the label keeps the text just drawn and does not tick.
    if (!service || !service->timeManager || service->model.stage2AttackBeginTime == 0) return;
    Engine::Signal<>& second = service->timeManager->OnSecond;
    countdown_ = Engine::Subscription(&second, second.AddListener([this] { OnTimeLabel1Counter(); }));
    countdownHooked_ = true;
}

// Also called when nothing is hooked, as on the first UpdateView.
void GlobalPVPExGroupView::StopCountdown() {
    countdown_.Remove();
    countdownHooked_ = false;
}

void GlobalPVPExGroupView::OnTimeLabel1Counter() {
    const GlobalPVPExService* service = GlobalPVPExViewService();
    const std::uint32_t left = service ? service->model.stage2AttackBeginTime : 0;
    // The tick that finds the time spent unhooks itself and leaves the last text in place until
    // the next UpdateView.
    if (left == 0) return StopCountdown();
    char clock[16];
    // Minutes are not split into hours, and whole days are dropped: 3725 seconds read as "62:05".
    // The longest result, "1439:59", fits the buffer.
    std::snprintf(clock, sizeof clock, "%02u:%02u", left % 86400u / 60u, left % 60u);
    SetLabel(Child(GetGameObject(), "timeLabel1"),
             timeLabel1Prefix_ + TournamentText(kCountdownText) + clock);
}

} // namespace Vek::Module::NationWar
