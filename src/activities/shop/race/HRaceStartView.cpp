/*
 * Keeps the start window in step with the race model that the service holds. Awake gathers the
 * cells and wires the buttons; Start finds the service, puts the horses in the cells and
 * subscribes to the model's signals, which from then on drive BetRefresh and StatusRefresh.
 * Touches and buttons send requests through the service, and the type given to SendRaceBetInfo
 * decides what the answer opens. The listeners capture the window, so OnDestroy takes them off
 * before the base class goes on.
 */
#include "activities/shop/race/HRaceStartView.h"

#include "activities/shop/race/HorseRacingService.h"
#include "activities/shop/race/RaceHorseModel.h"
#include "activities/shop/race/RaceLayout.h"
#include "activities/shop/race/RaceViewKit.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "ui/text/Localized.h"
#include "ui/text/TimeToString.h"
#include "ui/util/RuleManager.h"

namespace Vek::Module::HorseRacing {
namespace {

using RaceView::Child;
using RaceView::OnClick;
using RaceView::SetShown;
using RaceView::SetText;

} // namespace

// A trait or horse without a config row counts as an empty name, so the joining text still appears
// in the title.
std::string HorseTitle(const HorseRaceVO& horse) {
    const std::string trait = horse.traitConfig ? horse.traitConfig->name() : std::string();
    const std::string name = horse.horseConfig ? horse.horseConfig->name() : std::string();
    return trait + Utils::Localized::Instance().Replace(HRaceStartView::kTitleJoinText) + name;
}

// ---- cell ----

void HRaceCell::Awake() {
    OnClick(
        GetGameObject(), "",
        [this] {
            // An empty cell, or one the window has not yet given an onTouch, ignores the touch.
            if (!vo || !onTouch) return;
            PlayHorseState(figure_.Get(), "stand");
            onTouch(*vo);
        },
        this, "OnHorseClick");
}

// Passing nullopt empties the cell: the name is blanked, the old figure goes and nothing is
// loaded.
void HRaceCell::SetHorse(std::optional<HorseRaceVO> horse) {
    vo = std::move(horse);
    SetText(GetGameObject(), "Name", vo ? HorseTitle(*vo) : std::string());
    Engine::GameObject* container = Child(GetGameObject(), "Model");
    ClearHorseModels(container);
    // Dropped together with the old models, so a touch that comes before the new figure has loaded
    // does not address the previous one.
    figure_ = nullptr;
    if (!vo) return;
    // The callback holds a Ref instead of a bare this, so a load that ends after the cell is gone
    // finds null and does nothing.
    LoadHorseModel(container, vo->horseId, kStartCellPlace,
                   [self = Engine::Ref<HRaceCell>(this)](Engine::GameObject* model) {
                       if (HRaceCell* cell = self.Get()) {
                           cell->figure_ = model;
                           PlayHorseState(model, "idle");
                       }
                   });
}

void HRaceCell::OnEnable() { PlayHorseState(figure_.Get(), "idle"); }

void HRaceCell::SetStar(bool shown) { SetShown(GetGameObject(), "StarSp", shown); }

// ---- window ----

void HRaceStartView::Awake() {
    // The order of the children matters: Start puts the horse with id i into cells_[i]. A child
    // without an HRaceCell is skipped and moves the later cells down by one.
    if (Engine::GameObject* holder = Child(GetGameObject(), "Cells"))
        for (Engine::GameObject* child : holder->Children())
            if (auto* cell = child->GetComponent<HRaceCell>()) cells_.push_back(cell);
    OnClick(
        GetGameObject(), "BetRank",
        [this] {
            // Type 1 makes the answer open the bet-ranking window.
            if (service) service->SendRaceBetInfo(1);
        },
        this, "OnBetRankClick");
    OnClick(
        GetGameObject(), "Rule", [] { Rule::RuleManager::OpenRule(kRuleType); }, this, "OnRuleClick");
    OnClick(
        GetGameObject(), "Replay",
        [this] {
            if (!service) return;
            // Set before the request, because OnRaceDetail reads this flag to open the race window
            // directly, and then clears it.
            service->Model().isReplay = true;
            service->SendRaceDetail();
        },
        this, "OnReplayClick");
    // This can only act once Start has found the service; until then started_ is false.
    OnDeferShow.Add([this] {
        if (!started_ || !service) return;
        BetRefresh();
        StatusRefresh(service->Model().status);
    });
    Window::Awake();
}

void HRaceStartView::Start() {
    Window::Start();
    // A service set beforehand is preferred to the shared instance. With neither, started_ stays
    // false, so Update does nothing and OnDestroy skips OnExit.
    if (!service) service = HorseRacingService::instance;
    if (!service) return;
    started_ = true;
    HRModel& model = service->Model();
    // Type 2 opens no window: its answer only dispatches betInfoAct, which leads to BetRefresh.
    service->SendRaceBetInfo(2);
    for (int i = 0; i < kCells && i < static_cast<int>(cells_.size()); ++i) {
        HRaceCell* cell = cells_[static_cast<std::size_t>(i)];
        std::optional<HorseRaceVO> horse;
        // The match is by horse id, not by lane: a horse with id 3 running in lane 0 goes into
        // cells_[3]. horseDic is keyed by road, hence the search.
        for (const auto& [lane, vo] : model.horseDic)
            if (vo.horseId == i) horse = vo;
        if (horse) cell->SetHorse(std::move(horse));
        cell->onTouch = [this](const HorseRaceVO& touched) {
            // The touched horse is stored first, because the answer to type 0 opens the tip window
            // only when curRaceVO is set.
            service->Model().curRaceVO = touched;
            service->SendRaceBetInfo(0);
        };
    }
    bubbleLeft_ = kBubbleSeconds;
    ShowBubble();
    // The signals report later changes only, so the present state is drawn once by hand.
    BetRefresh();
    StatusRefresh(model.status);
    model_.emplace_back(&model.statusAct, model.statusAct.AddListener([this](int s) { StatusRefresh(s); }));
    model_.emplace_back(&model.betAct, model.betAct.AddListener([this](int) { BetRefresh(); }));
    model_.emplace_back(&model.betInfoAct, model.betInfoAct.AddListener([this](int) { BetRefresh(); }));
}

void HRaceStartView::Update() {
    if (!started_) return;
    bubbleLeft_ -= Engine::Time::DeltaTime();
    if (bubbleLeft_ > 0.f) return;
    // The wait starts again in full and the overshoot is dropped: a 0.3 second frame with 0.1 left
    // still gives ten seconds to the next bubble.
    bubbleLeft_ = kBubbleSeconds;
    ShowBubble();
}

void HRaceStartView::OnDestroy() {
    for (Engine::Subscription& subscription : model_) subscription.Remove();
    model_.clear();
    seconds_.Remove();
    cells_.clear();
    // Runs after the listeners are off, so nothing OnExit dispatches comes back to this window. A
    // window that never started, or one destroyed at the program's end, leaves the model alone.
    if (service && started_ && !quitting_) service->Model().OnExit();
    Window::OnDestroy();
}

// One slot picks both place and line: slot 3 moves the bubble to the fourth place and shows
// lines[3]. With only four lines, slot 5 still moves the bubble but keeps the text it had.
void HRaceStartView::ShowBubble() {
    if (!service) return;
    const int slot = randomSlot();
    Engine::GameObject* bubble = Child(GetGameObject(), "Bubble");
    const Engine::Vector3* place = RaceLayout::At(RaceLayout::BubblePos, slot);
    if (!bubble || !place) return;
    bubble->SetLocalPosition(*place);
    const std::vector<std::string> lines = service->HRaceBubble();
    auto* label = bubble->GetComponentAt<Engine::UILabel>("Label");
    if (label && static_cast<int>(lines.size()) > slot) label->text(lines[static_cast<std::size_t>(slot)]);
    // Measured after the text is set, so the back fits the new line: a label 120 wide gets a back
    // of 140.
    if (auto* back = bubble->GetComponent<Engine::UIWidget>(); back && label)
        back->width(label->width() + 20);
}

void HRaceStartView::BetRefresh() {
    if (!service) return;
    HRModel& model = service->Model();
    SetText(GetGameObject(), "BetCount",
            std::to_string(model.MyBetCount()) + "/" + std::to_string(service->HRaceBetCount()));
    for (HRaceCell* cell : cells_) cell->SetStar(cell->vo && model.HasBetOn(cell->vo->roadId));
}

// Called from Start, when the window is shown again and on each statusAct, so the same status may
// come several times in a row.
void HRaceStartView::StatusRefresh(int status) {
    if (!service) return;
    HRModel& model = service->Model();
    SetShown(GetGameObject(), "Replay", status == static_cast<int>(HRaceStatus::End));
    switch (static_cast<HRaceStatus>(status)) {
        case HRaceStatus::Matching:
            service->SendRaceDetail();
            break;
        case HRaceStatus::Betting:
            SetText(GetGameObject(), "Time", Utils::TimeToString::ToHHMMSS(model.lave_time));
            // Shows the time at once; the listener set by FollowSeconds rewrites it at the next
            // second.
            FollowSeconds();
            break;
        case HRaceStatus::End:
            SetText(GetGameObject(), "Time", Utils::Localized::Instance().Replace(kEndedText));
            // OnRaceInfo reads this flag: while it is "1", a further End report does not raise the
            // red point.
            service->hrPersist.persist = "1";
            service->hrPersist.Save();
            service->CalRePoint(false);
            break;
        default:
            break;
    }
}

void HRaceStartView::FollowSeconds() {
    if (!service) return;
    HRModel& model = service->Model();
    // The earlier listener goes first, so repeated Betting reports leave one listener and not a
    // growing pile.
    seconds_.Remove();
    seconds_ = Engine::Subscription(&model.onSecond, model.onSecond.AddListener([this](std::uint32_t left) {
        SetText(GetGameObject(), "Time", Utils::TimeToString::ToHHMMSS(left));
    }));
}

} // namespace Vek::Module::HorseRacing
