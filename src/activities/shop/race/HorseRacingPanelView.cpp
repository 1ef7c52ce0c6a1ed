/*
 * Replays a race from the service's model, paced by the time manager's counter and not by frames.
 * Awake finds the map and the lane views, and Start hands the horses over, plays the intro and
 * subscribes. Each tick then runs updateInfo, which waits for the intro, calls RaceStart once, and
 * afterwards moves the race clock, sorts the runners and refreshes map and side list. Arrivals
 * come separately through the model's endRace signal into EndRace, which puts the server's places
 * above the order on the track. The item pointers kept here are borrowed from the scene.
 */
#include "activities/shop/race/HorseRacingPanelView.h"

#include "activities/shop/race/HRItem.h"
#include "activities/shop/race/HRMap.h"
#include "activities/shop/race/HRSpeedRankItem.h"
#include "activities/shop/race/HorseRacingService.h"
#include "activities/shop/race/RaceViewKit.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UITweener.h"

#include <algorithm>

namespace Vek::Module::HorseRacing {
namespace {

using RaceView::Child;

// Finds the intro's animator, adding the component and its held state where they are absent.
// Without an "Intro" child it gives null, and updateInfo then stays in status 0.
Engine::Animator* IntroAnimator(Engine::GameObject* self) {
    Engine::GameObject* intro = Child(self, "Intro");
    if (!intro) return nullptr;
    auto* animator = intro->GetComponent<Engine::Animator>();
    if (!animator) animator = intro->AddComponent<Engine::Animator>();
    const int hash = Engine::Animator::StringToHash(HorseRacingPanelView::kIntroState);
    // updateInfo comes here on each tick of the intro, so the state is added only if it is not
    // there yet.
    if (!animator->states.count(hash))
        animator->AddHeldState(HorseRacingPanelView::kIntroState, HorseRacingPanelView::kIntroSeconds);
    return animator;
}

} // namespace

void HorseRacingPanelView::Awake() {
    Engine::GameObject* self = GetGameObject();
    if (Engine::GameObject* mapObject = Child(self, "map")) map = mapObject->GetComponent<HRMap>();
    // The index is the lane number in the child's name. A lane without a view stays null, which is
    // why later loops test the pointer.
    for (std::size_t lane = 0; lane < horses.size(); ++lane)
        if (Engine::GameObject* view = Child(self, "map/Lanes/" + std::to_string(lane)))
            horses[lane] = view->GetComponent<HRItem>();
    RaceView::OnClick(
        self, "Close",
        [this] {
            if (service) service->Model().OnFormRaceClose();
        },
        this, "OnCloseClick");
    Window::Awake();
}

void HorseRacingPanelView::Start() {
    Window::Start();
    if (!service) service = HorseRacingService::instance;
    if (!service) return;
    HRModel& model = service->Model();
    for (std::size_t lane = 0; lane < horses.size(); ++lane) {
        if (!horses[lane]) continue;
        // Given to each view, even when its lane has no horse in horseDic.
        horses[lane]->model = &model;
        if (const auto horse = model.horseDic.find(static_cast<int>(lane)); horse != model.horseDic.end())
            horses[lane]->SetHorse(horse->second);
    }
    // Clears rows already under the parent but keeps the template, which RaceStart clones.
    if (Engine::GameObject* parent = Child(GetGameObject(), "cell_parent"))
        for (Engine::GameObject* cell : parent->Children())
            if (cell->Name() != "CellTemplate") Engine::Object::Destroy(cell);
    // The rows were just destroyed, so their pointers must go as well.
    cells.clear();
    if (Engine::Animator* intro = IntroAnimator(GetGameObject()))
        intro->Play(Engine::Animator::StringToHash(kIntroState));
    arrivals_ =
        Engine::Subscription(&model.endRace, model.endRace.AddListener([this](int n) { EndRace(n); }));
    // Lays out the map tiles without waiting for the first tick. disItems is still empty, so the
    // leader and the side list have nothing to do yet.
    updateInfo();
    if (Core::TimeManager* time = service->timeManager.Get())
        counter_ = Engine::Subscription(&time->OnCounter,
                                        time->OnCounter.AddListener([this](std::uint32_t) { updateInfo(); }));
}

// Both listeners capture this, so they come off before the borrowed pointers are cleared.
void HorseRacingPanelView::OnDestroy() {
    arrivals_.Remove();
    counter_.Remove();
    disItems.clear();
    firstHorse = nullptr;
    Window::OnDestroy();
}

void HorseRacingPanelView::updateInfo() {
    if (!service) return;
    HRModel& model = service->Model();
    if (status == 0) {
        const Engine::Animator* intro = IntroAnimator(GetGameObject());
        // A value above 1 means the 1.5 second intro has run through once. The test is made only
        // on ticks, so the start falls on the first tick after that.
        if (intro && intro->normalizedTime() > 1.f) {
            status = 1;
            // Set before RaceStart, so the horses' StartRun calls find the clock at 1. The next
            // tick makes it 2.
            model.upSec = 1;
            RaceStart();
        }
    } else {
        // One race second per tick, however long the tick was.
        ++model.upSec;
    }
    // This has to come before SideList, which pairs the rows with disItems in sorted order.
    LeaderAndMap();
    SideList();
    if (map) map->UpdateTiles(static_cast<int>(map->GetGameObject()->LocalPosition().x));
}

void HorseRacingPanelView::RaceStart() {
    HRModel& model = service->Model();
    disItems.clear();
    model.endIdList.clear();
    Engine::GameObject* parent = Child(GetGameObject(), "cell_parent");
    Engine::GameObject* templ = Child(parent, "CellTemplate");
    if (parent) parent->SetActive(true);
    // Counts the rows made, not the lanes: horses in lanes 0, 2 and 5 get slots 0, 1 and 2, so the
    // list has no gaps.
    int slot = 0;
    for (const auto& [lane, horse] : model.horseDic) {
        HRItem* view = lane >= 0 && lane < static_cast<int>(horses.size())
                           ? horses[static_cast<std::size_t>(lane)]
                           : nullptr;
        if (!view) continue;
        view->StartRun();
        disItems.push_back(view);
        // Without a template the horse still runs; it just gets no row in the side list.
        if (!templ) continue;
        Engine::GameObject* cell = Engine::Object::Instantiate(*templ, parent);
        cell->SetName(std::to_string(slot));
        cell->SetActive(true);
        // Slot 0 sits at 195 and slot 2 at 195 - 2 * 80 = 35.
        const float y = kCellTopY - kCellStep * static_cast<float>(slot);
        Engine::TweenPosition* slide = Engine::TweenPosition::Begin(cell, kCellSlide, {kCellToX, y, 0.f});
        // Begin receives only the goal, so start and delay are set afterwards and ResetToBeginning
        // applies them. Slot 2 slides from x -400 to -480 after 0.1 seconds.
        slide->from = {kCellFromX, y, 0.f};
        slide->delay = kCellDelay * static_cast<float>(slot);
        slide->ResetToBeginning();
        cell->SetLocalScale(Engine::Vector3::One());
        auto* item = cell->GetComponent<HRSpeedRankItem>();
        if (!item) item = cell->AddComponent<HRSpeedRankItem>();
        item->model = &model;
        item->SetUp(horse, slot);
        cells.push_back(item);
        ++slot;
    }
    Core::Debugger::Log("HorseRacingPanelView: the race starts with " + std::to_string(disItems.size()) +
                        " horses");
}

void HorseRacingPanelView::LeaderAndMap() {
    if (disItems.empty()) return;
    // The farthest horse comes first. The sort is stable, so horses level with each other keep
    // their order and their rows do not swap from tick to tick.
    std::stable_sort(disItems.begin(), disItems.end(),
                     [](const HRItem* a, const HRItem* b) { return a->curDis > b->curDis; });
    firstHorse = disItems.front();
    // The map's tween begins anew only when the leading speed changes. A new leader at the same
    // speed lets the present scroll run on.
    if (firstHorse->speed == lastSpeed || !map) return;
    lastSpeed = firstHorse->speed;
    Engine::TweenPosition::BeginAtSpeed(map->GetGameObject(), RaceLayout::kMapGoal,
                                        static_cast<float>(lastSpeed) - RaceLayout::kMapLag);
}

// Follows the order on the track until endIdList has an entry; from then on the rows are left to
// EndRace. The caller has already checked service.
void HorseRacingPanelView::SideList() {
    if (service->Model().endIdList.empty())
        for (std::size_t i = 0; i < cells.size() && i < disItems.size(); ++i)
            if (disItems[i]->vo) cells[i]->ShowHorse(*disItems[i]->vo);
}

// A lane missing from horseDic, or a row beyond the list, changes nothing, so the row keeps the
// horse it showed.
void HorseRacingPanelView::ShowLane(std::size_t cell, int lane) {
    const HRModel& model = service->Model();
    if (const auto horse = model.horseDic.find(lane); horse != model.horseDic.end() && cell < cells.size())
        cells[cell]->ShowHorse(horse->second);
}

void HorseRacingPanelView::EndRace(int arrived) {
    if (!service) return;
    HRModel& model = service->Model();
    arriveNum = arrived;
    // The badges go to the server's first three, whichever horse crossed the line.
    if (arrived >= 1 && arrived <= kBadges && arrived <= static_cast<int>(model.rankList.size())) {
        // Arrivals count from 1, so the first one reads rankList[0].
        const int lane = model.rankList[static_cast<std::size_t>(arrived - 1)];
        if (HRItem* const* view = RaceLayout::At(horses, lane); view && *view) (*view)->ShowRank(arrived);
    }
    // The clamp covers a count of zero or less and holds it at 3 from the fourth arrival on; the
    // minimum covers a rankList shorter than that. The end iterator below thus stays inside
    // rankList.
    const std::size_t badged =
        std::min(static_cast<std::size_t>(std::clamp(arrived, 0, kBadges)), model.rankList.size());
    allRankList.assign(model.rankList.begin(), model.rankList.begin() + static_cast<std::ptrdiff_t>(badged));
    // The rest follow in track order, without those already placed. With rankList 4, 1, 0, 5, 2,
    // 3, two arrivals and the track order 1, 4, 2, 0, 3, 5, the list becomes 4, 1, 2, 0, 3, 5.
    for (const HRItem* view : disItems)
        if (std::find(allRankList.begin(), allRankList.end(), view->roadId) == allRankList.end())
            allRankList.push_back(view->roadId);
    for (std::size_t i = 0; i < allRankList.size(); ++i) ShowLane(i, allRankList[i]);
    // Earlier arrivals end here, with the side list still on show.
    if (arrived != static_cast<int>(RaceLayout::kLanes)) return;
    RaceView::SetShown(GetGameObject(), "cell_parent", false);
    service->ports.openMenu(HRModel::kRankMenu);
}

} // namespace Vek::Module::HorseRacing
