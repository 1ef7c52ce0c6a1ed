/*
 * Moves one horse along its lane and keeps its figure, animation rate and effects in step with the
 * race. SetHorse takes the lane's data and requests the figures, whose answers reach ModelArrived;
 * StartRun begins the move, and Update then follows the race clock, applying events and renewing
 * the move when the speed changes. When the move finishes, Arrive records the lane in the shared
 * HRModel and announces the count. The flags isStart and isEnd gate Update, so it works only
 * between StartRun and Arrive.
 */
#include "activities/shop/race/HRItem.h"

#include "activities/shop/race/HRModel.h"
#include "activities/shop/race/HRaceStartView.h"
#include "activities/shop/race/RaceHorseModel.h"
#include "activities/shop/race/RaceLayout.h"
#include "activities/shop/race/RaceViewKit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"

#include <algorithm>
#include <cmath>

namespace Vek::Module::HorseRacing {
namespace {

using RaceView::Child;
using RaceView::SetShown;

// The horses with a second figure for their skill, and how far its model id lies.
constexpr int kSkillFigureOffset = 6;
bool HasSkillFigure(int horseId) { return horseId == 1 || horseId == 4; }

float Distance(Engine::Vector3 a, Engine::Vector3 b) {
    const Engine::Vector3 d = b - a;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

} // namespace

void HRItem::SetHorse(const HorseRaceVO& horse) {
    vo = horse;
    roadId = horse.roadId;
    horseId = horse.horseId;
    // ModelArrived reads these flags to choose between run and idle, so they are reset before the
    // figures are requested.
    isStart = isEnd = false;
    speed = horse.initSpeed;
    if (horse.horseConfig) {
        const AnmRates rates = ParseAnmSpeed(*horse.horseConfig);
        minSpeed = rates.minSpeed;
        minRate = rates.minRate;
        maxSpeed = rates.maxSpeed;
        maxRate = rates.maxRate;
    }
    Engine::GameObject* self = GetGameObject();
    SetShown(self, "rankSp", false);
    RaceView::SetText(self, "Name", HorseTitle(horse));
    if (const Engine::Vector3* plate = RaceLayout::At(RaceLayout::horseNamePos, horseId))
        if (Engine::GameObject* name = Child(self, "Name")) name->SetLocalPosition(*plate);
    Engine::GameObject* container = Child(self, "Model");
    ClearHorseModels(container);
    // Cleared before the loads below, because ModelArrived fills these fields and a later reset
    // would discard what it stored.
    horseGt = specialGt = nullptr;
    animator = nullptr;
    // The callback holds a Ref instead of a bare this, so an answer that comes after the item is
    // gone is dropped.
    const auto arrived = [self = Engine::Ref<HRItem>(this)](Engine::GameObject* figure) {
        if (HRItem* item = self.Get()) item->ModelArrived(figure);
    };
    LoadHorseModel(container, horseId, kRaceHorsePlace, arrived);
    // Horse 1 also loads figure 7 and horse 4 figure 10; both answers share one callback.
    if (HasSkillFigure(horseId))
        LoadHorseModel(container, horseId + kSkillFigureOffset, kRaceHorsePlace, arrived);
    PlayAnimation("idle");
    if (Child(self, "Effects/0")) ShowEffects(true);
}

void HRItem::ModelArrived(Engine::GameObject* figure) {
    // A figure is named after the id it was loaded for: the horse's own is the normal one.
    if (figure->Name() == std::to_string(horseId)) {
        horseGt = figure;
        // The figure may arrive after StartRun, so it takes up the state the run is in by then.
        animator = PlayHorseState(figure, isStart && !isEnd ? "run" : "idle");
    } else {
        specialGt = figure;
        figure->SetActive(false);
    }
}

void HRItem::PlayAnimation(std::string_view state) {
    const bool skill = state == "skill";
    if (HasSkillFigure(horseId) && (skill || state == "idle" || state == "run")) {
        if (Engine::GameObject* normal = horseGt.Get()) normal->SetActive(!skill);
        if (Engine::GameObject* special = specialGt.Get()) special->SetActive(skill);
    }
    // Without a skill figure the normal one plays the skill state. Only the normal figure's
    // animator is remembered, so the rate set in Update goes to that figure.
    Engine::GameObject* shown = skill && specialGt.Get() ? specialGt.Get() : horseGt.Get();
    if (Engine::Animator* played = PlayHorseState(shown, state); played && shown == horseGt.Get())
        animator = played;
}

void HRItem::StartRun() {
    const Engine::Vector3* start = RaceLayout::At(RaceLayout::startPoses, roadId);
    if (!start) return;
    // The move is given just a target and a speed, so the horse must stand at the start before it
    // begins.
    GetGameObject()->SetLocalPosition(*start);
    isStart = true;
    PlayAnimation("run");
    MoveToFinish();
}

// Used both for setting off and for each speed change, so speed must hold the new value before the
// call.
void HRItem::MoveToFinish() {
    const Engine::Vector3* finish = RaceLayout::At(RaceLayout::endPoses, roadId);
    if (!finish) return;
    Engine::TweenPosition* move =
        Engine::TweenPosition::BeginAtSpeed(GetGameObject(), *finish, static_cast<float>(speed));
    if (!move) return;
    move->onFinished = {Engine::EventDelegate(
        [self = Engine::Ref<HRItem>(this)] {
            if (HRItem* item = self.Get()) item->Arrive();
        },
        this, "OnArrive")};
}

void HRItem::Update() {
    if (!isStart || isEnd || !vo) return;
    // Every frame of a race second applies that second's events and speed change.
    const int second = model ? model->upSec : 0;
    // ApplyEvent sets states instead of toggling them, so an event with startSec 4 can be applied
    // on each frame while upSec is 4.
    for (const HRaceEventVO& event : vo->evtVOs)
        if (event.startSec == second) ApplyEvent(event);
    if (const auto change = vo->speedVos.find(second); change != vo->speedVos.end()) {
        speed = change->second.speed;
        MoveToFinish();
    }
    // There are two rates and no blend: with minSpeed 4, a speed of 4 plays at minRate and 5
    // already at maxRate.
    if (animator) animator->speed = speed <= minSpeed ? minRate : maxRate;
    if (const Engine::Vector3* start = RaceLayout::At(RaceLayout::startPoses, roadId))
        curDis = Distance(*start, GetGameObject()->LocalPosition());
}

void HRItem::Arrive() {
    // Set first, so that Update no longer applies events or renews the move of a horse that has
    // arrived.
    isEnd = true;
    // The move's last step may come after this frame's update: the finish counts too.
    if (const Engine::Vector3* start = RaceLayout::At(RaceLayout::startPoses, roadId))
        curDis = Distance(*start, GetGameObject()->LocalPosition());
    PlayAnimation("idle");
    if (model) {
        // A lane enters the list once, and before the signal goes out: the third lane to arrive
        // dispatches 3.
        if (std::find(model->endIdList.begin(), model->endIdList.end(), roadId) == model->endIdList.end())
            model->endIdList.push_back(roadId);
        model->endRace.Dispatch(static_cast<int>(model->endIdList.size()));
    }
    ShowEffects(false);
}

void HRItem::ShowRank(int rank) {
    Engine::GameObject* badge = Child(GetGameObject(), "rankSp");
    if (!badge) return;
    badge->SetActive(true);
    if (auto* sprite = badge->GetComponent<Engine::UISprite>())
        sprite->spriteName = kRankIconPrefix + std::to_string(rank);
}

void HRItem::ShowEffect(int slot, bool shown) {
    SetShown(GetGameObject(), "Effects/" + std::to_string(slot), shown);
}

void HRItem::ShowEffects(bool shown) { SetShown(GetGameObject(), "Effects", shown); }

void HRItem::ApplyEvent(const HRaceEventVO& event) {
    // Lane 7 is no lane of the race; id 7 is the event between two lanes.
    constexpr int kNoLane = 7, kLaneToLaneId = 7;
    const bool launch = event.launchRoad == roadId, target = event.targetRoad == roadId;
    switch (event.type) {
        case 0:
        case 3:
            // 0 lights an effect, 3 puts it out.
            if (event.id == 3) ShowEffect(0, event.type == 0);
            if (event.id == 2) ShowEffect(4, event.type == 0);
            break;
        case 1:
            if (event.id != kLaneToLaneId) break;
            // For an event from lane 2 to lane 5, lane 2 lights slot 1 and lane 5 slot 2. A lane
            // that is both launcher and target lights slot 2, and with 7 on both sides every lane
            // holding the event does.
            if (launch && !target)
                ShowEffect(1, true);
            else if (target || (event.launchRoad == kNoLane && event.targetRoad == kNoLane))
                ShowEffect(2, true);
            break;
        case 4:
            if (event.id == kLaneToLaneId && launch) {
                ShowEffect(1, false);
                ShowEffect(2, false);
            }
            break;
        case 2:
            // Horse 3 answers event 0 by running on, with no skill state and no change to slot 3.
            if (horseId == 3 && event.id == 0) {
                PlayAnimation("run");
                break;
            }
            PlayAnimation("skill");
            ShowEffect(3, horseId != 1 && horseId != 3 && horseId != 4);
            break;
        case 5:
            // Ends the skill: horse 3 returns to its run on event 1 alone, the other horses on any
            // id.
            if (horseId != 3 || event.id == 1) PlayAnimation("run");
            break;
        default:
            break;
    }
}

} // namespace Vek::Module::HorseRacing
