/*
 * Drives one unit across the map on two levels: planned city steps in movePathCity and, inside the
 * current step, road markers in movePathSpot. WantToMove takes a target; the own unit searches a
 * path and waits for Moved before each step, while other units walk a path laid by CreateMovePath
 * without waiting. MoveToCity turns the front step into markers and registers Moving, which uses
 * them up and starts whatever follows at the city. currCity changes to the next city before the
 * walk there begins, and `state` decides which calls take effect. Successful rushes and retreats,
 * and deaths, go through TranslateToCity, which drops any walk in progress.
 */
#include "nationwar/map/NationWarPlayer.h"

#include "battle/view/AvatarSprite.h"
#include "core/Debugger.h"
#include "core/TimeManager.h"
#include "engine/render/AtlasFile.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Material.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "nationwar/map/NationWarAvatars.h"
#include "nationwar/map/NationWarFactory.h"
#include "nationwar/map/NationWarMap.h"
#include "nationwar/map/NationWarMaster.h"
#include "nationwar/map/NationWarMiniMap.h"
#include "nationwar/map/NationWarModel.h"
#include "nationwar/map/NationWarPorts.h"
#include "nationwar/map/NationWarRoad.h"
#include "nationwar/map/NationWarService.h"
#include "nationwar/map/NationWarSysmsg.h"
#include "nationwar/map/NationWarWorld.h"
#include "nationwar/map/NationwarFlag.h"
#include "nationwar/map/PathSearchWithAStar.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/icons/AssetLoad.h"
#include "widgets/icons/CommonPlayer.h"

#include <cmath>

namespace Vek::Module::NationWar {
namespace {

// kDegrees is 180 divided by pi and turns the radians of atan2 into degrees.
constexpr float kDegrees = 57.29578f, kFlagTilt = 30.f;

// Measures on the map plane only: a difference in z does not keep a unit from reaching a marker.
float Distance(Engine::Vector3 a, Engine::Vector3 b) {
    const Engine::Vector3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

} // namespace

// Falls back to the shared ports when the world, its master or the master's own ports are not set,
// so callers get a valid reference without a check.
const NationWarPorts& NationWarPlayer::Ports() const {
    const NationWar* running = World();
    return running && running->master && running->master->ports ? *running->master->ports
                                                                : NationWarPorts::Shared();
}

// Each unit creates its own pair of materials, so a change to one unit's look does not reach the
// others.
NationWarPlayer::NationWarPlayer()
    : normalMaterial(std::make_shared<Engine::Material>(Battle::AvatarSprite::kShader)),
      grayMaterial(std::make_shared<Engine::Material>(Widgets::ColorEffect::kGrayShader)) {}

// The listeners capture `this`, so they have to be gone before the unit is.
NationWarPlayer::~NationWarPlayer() { Unbind(); }

NationWar* NationWarPlayer::World() const { return world ? world : NationWarUtility::world; }

// Listeners are removed from the world they were added to, kept in boundWorld_, and not from
// World(), whose result may have changed since. An id of 0 stands for no listener, and all ids are
// reset so that a second call finds nothing to remove.
void NationWarPlayer::Unbind() {
    step_.Remove();
    frame_.Remove();
    // The world may be gone first when the world object is torn down.
    if (NationWar* running = boundWorld_.Get()) {
        running->signals.onMoveToCity.Remove(moveListener_);
        running->signals.onPlayerRushResponse.Remove(rushListener_);
        running->signals.onPlayerRetreateResponse.Remove(retreatListener_);
    }
    if (playerVO && deathListener_ != 0) playerVO->onDeathCDChanged.Remove(deathListener_);
    moveListener_ = rushListener_ = retreatListener_ = deathListener_ = 0;
}

// Unbinding first lets this be called again without each event arriving twice. The order matters
// at the end too: the death state is applied only after the world is bound and the unit is idle,
// because a death found here at once sends the unit to its capital.
void NationWarPlayer::StartSelf() {
    Unbind();
    state = playerState::Idle;
    FlagFollowsAvatar();
    SetAction("idle");
    boundWorld_ = World();
    if (NationWar* running = boundWorld_.Get()) {
        moveListener_ = running->signals.onMoveToCity.Add([this](NationWarCity* city) { WantToMove(city); });
        rushListener_ = running->signals.onPlayerRushResponse.Add(
            [this](int result, int city) { Rush(static_cast<RushResult>(result), city); });
        retreatListener_ = running->signals.onPlayerRetreateResponse.Add(
            [this](int result, int city) { Retreat(static_cast<RetreatResult>(result), city); });
    }
    if (playerVO) {
        deathListener_ = playerVO->onDeathCDChanged.Add([this](bool dead) { OnDeathCDChanged(dead); });
        // The listener only hears later changes, so a cool-down already running at the start is
        // applied by hand.
        OnDeathCDChanged(playerVO->deathCD() > 0);
    }
    if (Core::TimeManager* time = Core::TimeManager::Instance())
        frame_ = Engine::Subscription(&time->OnUpdate, time->OnUpdate.AddListener([this] {
            // 0 means that nothing is pending, so a cool-down of 0 cannot be handed over through
            // this field; OnNationWarInstantRevive writes it to the record directly.
            if (deathCd == 0 || !playerVO) return;
            playerVO->deathCD(deathCd);
            deathCd = 0;
        }));
}

// The signal is sent only on a real change, so callers may set the same value repeatedly.
void NationWarPlayer::SetCanRush(bool value) {
    if (canRush == value) return;
    canRush = value;
    if (NationWar* running = World()) running->signals.onPlayerCanRushChanged();
}

// Moves the unit's membership to `city` without moving its figure. Only the own unit keeps the
// neighbour marks and lastCityId, since those flags sit on cities that every unit shares.
void NationWarPlayer::ChangeCurrCity(NationWarCity* city) {
    if (!city) return;
    if (isSelf) {
        // The old marks are cleared before the new ones are set. With A and B both next to C,
        // going from A to B first unmarks C and then marks it again; the other order would leave C
        // unmarked.
        if (currCity)
            for (NationWarCity::Neighbour& entry : currCity->neighbours)
                if (entry.city) entry.city->isCurrCityNeighbor = false;
        for (NationWarCity::Neighbour& entry : city->neighbours)
            if (entry.city) entry.city->isCurrCityNeighbor = true;
        // Read before currCity is overwritten below; 0 when the unit was in no city yet.
        lastCityId = currCity ? currCity->id : 0;
    }
    currCity = city;
    if (playerVO) playerVO->cityID = city->id;
}

// A target is ignored while a move answer is pending, since the answer belongs to nextCity, which
// a new plan would replace.
void NationWarPlayer::WantToMove(NationWarCity* target) {
    if (state == playerState::WaitForMoveResponse || !target) return;
    targetCity = target;
    if (!isSelf) {
        // Another lord's path is already laid: its first step starts at once.
        if (movePathCity.empty()) return;
        nextCity = movePathCity.front().city;
        ChangeCurrCity(nextCity);
        MoveToCity(nextCity ? nextCity->id : 0);
        return;
    }
    // The unit cannot turn round between two cities. The planned steps are dropped but the markers
    // of the current step stay, so it walks on to currCity, where Moving sees moveInterrupt and
    // calls this method again with the new target.
    if (state == playerState::Move) {
        moveInterrupt = true;
        DisableMovePathSpots(false);
        return;
    }
    movePathCity.clear();
    movePathSpot.clear();
    if (!SearchAndShowPath(currCity, target)) {
        Ports().Sysmsg(kNoRoad);
        return;
    }
    // Makes Moved point the map at the first city of this walk; Moved clears it after any answer,
    // so later steps leave the map alone.
    isFirstMoveRequest = true;
    SendMoveRequest();
}

// Replaces movePathCity with the steps from `start` to `end`, the start city itself not being a
// step. False means there is nothing to walk, either because a city is null or because the search
// found no road.
bool NationWarPlayer::SearchAndShowPath(NationWarCity* start, NationWarCity* end) {
    if (!start || !end) return false;
    const NationWar* running = World();
    const NationWarModel* model = running ? running->model : nullptr;
    const NationWarStatus* status = model ? model->Status() : nullptr;
    PathSearchWithAStar search(model ? model->IsOpenNW : true, status ? status->targetCountry() : 3);
    const std::vector<NationWarCity::Neighbour> path = search.SearchPath(start, end, country);
    movePathCity.assign(path.begin(), path.end());
    if (movePathCity.empty()) {
        Core::Debugger::Log("There is no road from " + start->cityName + " to " + end->cityName);
        return false;
    }
    ShowPath(true);
    return true;
}

// The last argument is the same test by which PrepareMoveSpots reverses the markers, so the drawn
// direction and the walked direction have to change together.
void NationWarPlayer::ShowPath(bool shown) {
    for (const NationWarCity::Neighbour& step : movePathCity)
        if (step.road) step.road->ShowRoad(shown, step.city == targetCity, step.roadDirectionIndex == 0);
}

// Each road is judged by both of its ends. With the unit in A and B and C planned, the road to B
// shows if A or B is visible, and the road to C if B or C is. Starting from currCity also holds
// during a walk, because the current step has already left movePathCity and currCity is where it
// ends.
void NationWarPlayer::SetMovePathSpotActive() {
    const NationWarCity* before = currCity;
    for (const NationWarCity::Neighbour& step : movePathCity) {
        const bool seen = (before && before->isVisible) || (step.city && step.city->isVisible);
        if (step.road) step.road->ShowRoad(seen, step.city == targetCity, step.roadDirectionIndex == 0);
        before = step.city;
    }
}

// Runs at the start of a walk and again at every city the own unit reaches, so this is where a
// walk ends or goes on. A city at war counts as an arrival even if it is not the target, and the
// rest of the path is dropped.
void NationWarPlayer::SendMoveRequest() {
    NationWar* running = World();
    const bool atWar = currCity && currCity->cityVO && currCity->cityVO->status() == CityStatus::War;
    if (currCity && (currCity == targetCity || atWar)) {
        SendArriveRequest(currCity->id);
        DisableMovePathSpots(true);
        if (running) running->moveMap = false;
        return;
    }
    if (movePathCity.empty()) return;
    nextCity = movePathCity.front().city;
    if (running && running->service && nextCity) running->service->SendNationWarMove(nextCity->id);
    // From here WantToMove refuses new targets until Moved is called; each of its results leads
    // out of this state.
    state = playerState::WaitForMoveResponse;
    SetAction("idle");
}

void NationWarPlayer::SendArriveRequest(int cityId) {
    NationWar* running = World();
    if (running && running->service) running->service->SendNaitonWarArrive(cityId);
}

void NationWarPlayer::StopWalk() {
    DisableMovePathSpots(true);
    state = playerState::Idle;
    SetAction("idle");
}

// Handles the answer for nextCity, the city asked for last. Every refusal goes through StopWalk,
// which drops the whole remaining path and not just this step.
void NationWarPlayer::Moved(MoveResult result, int cityId) {
    NationWar* running = World();
    switch (result) {
        case MoveResult::Success:
            // Must come before the walk, since Moving compares currCity with targetCity to tell
            // whether the step ends at the target.
            ChangeCurrCity(nextCity);
            if (isFirstMoveRequest && running) {
                running->moveMap = true;
                if (running->mapView && nextCity) running->mapView->cityID = nextCity->id;
            }
            MoveToCity(cityId);
            break;
        case MoveResult::isReviving:
            StopWalk();
            Ports().Sysmsg(kDead);
            break;
        case MoveResult::Battle:
            // Recording the war locally makes the next SendMoveRequest from this city report an
            // arrival instead of asking to move again.
            if (currCity && currCity->cityVO) currCity->cityVO->status(CityStatus::War);
            StopWalk();
            OnStateChange(false);
            Ports().Sysmsg(kCityInWar);
            break;
        case MoveResult::CantMove:
            StopWalk();
            break;
        case MoveResult::isOtherCaptial:
            StopWalk();
            Ports().Sysmsg(kNoRoad);
            break;
    }
    isFirstMoveRequest = false;
}

// Starts the walk of one step. `cityId` has to match nextCity, otherwise the unit would walk to a
// city the server did not name; on a mismatch it logs the error and goes idle.
void NationWarPlayer::MoveToCity(int cityId) {
    if (!nextCity || nextCity->id != cityId) {
        Core::Debugger::LogError(
            "Oops! There must be some misunderstandings between the server and you ! It seems like you are "
            "not in the same world! Because the city you request is not the same with the city that the "
            "server responsed for!");
        state = playerState::Idle;
        return;
    }
    if (!PrepareMoveSpots(cityId)) {
        if (movePathSpot.empty()) Core::Debugger::Log("We couldn't find any road to " + nextCity->cityName);
        state = playerState::Idle;
        return;
    }
    state = playerState::Move;
    SetAction("run");
    lastPosition = Position();
    nextPosition = movePathSpot.front();
    if (isSelf) OnStateChange(true);
    // Units of other lords get here from inside Moving with the old listener still registered. Two
    // listeners would move the figure twice in each fixed step.
    step_.Remove();
    if (Core::TimeManager* time = Core::TimeManager::Instance())
        step_ =
            Engine::Subscription(&time->OnFixedUpdate, time->OnFixedUpdate.AddListener([this] { Moving(); }));
}

// Takes the front step off movePathCity and lays its markers in walking order, with the city's own
// object last. Take a road with markers 0 to 4: a step to the target gives 0, 1, 2, EndArrow,
// city, and walked in reverse 4, 3, 2, StartArrow, city. Roads with fewer than three markers are
// kept whole without an arrow, and a step without a road leads straight to the city.
bool NationWarPlayer::PrepareMoveSpots(int cityId) {
    movePathSpot.clear();
    if (movePathCity.empty() || !nextCity || nextCity->id != cityId) return false;
    // A copy, because pop_front destroys the element.
    const NationWarCity::Neighbour step = movePathCity.front();
    movePathCity.pop_front();
    std::vector<Engine::GameObject*> spots =
        step.road ? step.road->Spots() : std::vector<Engine::GameObject*>{};
    const bool reversed = step.roadDirectionIndex == 0;
    if (reversed) std::reverse(spots.begin(), spots.end());
    // The step that reaches the target ends at the road's arrow instead of its two last markers.
    const bool reachesTarget = step.city == targetCity && spots.size() >= 3;
    if (reachesTarget) spots.resize(spots.size() - 2);
    movePathSpot.assign(spots.begin(), spots.end());
    if (reachesTarget && step.road) {
        Engine::GameObject* arrow = reversed ? step.road->StartArrow : step.road->EndArrow;
        if (arrow) movePathSpot.push_back(arrow);
    }
    if (step.city && step.city->GetGameObject()) movePathSpot.push_back(step.city->GetGameObject());
    return !movePathSpot.empty();
}

Engine::Vector3 NationWarPlayer::Position() const {
    return figure ? figure->Position() : Engine::Vector3::Zero();
}

// Covers a fraction of the remaining distance per call, not a fixed length. With the default step
// of 0.02 and moveSmoth 1 that is 2 percent: from a distance of 10 the figure moves 0.2, then
// 0.196. It slows near each marker and would never quite arrive, which is why a reach is needed;
// the cap at 1 prevents overshooting when moveSmoth is large.
void NationWarPlayer::Moving(float stepTime) {
    if (state != playerState::Move) return;
    if (!movePathSpot.empty()) {
        nextPosition = movePathSpot.front();
        const Engine::Vector3 target = nextPosition->Position();
        RotateTo(target);
        const Engine::Vector3 here = Position();
        const Engine::Vector3 now = here + (target - here) * std::min(1.f, stepTime * moveSmoth);
        if (figure) figure->SetPosition(now);
        const bool last = movePathSpot.size() == 1;
        // Intermediate markers count as reached from 0.1 away to keep the walk flowing, while the
        // end at the target is approached to 0.02 so that the final snap is hardly visible.
        const float reach = last && currCity == targetCity ? kReachTarget : kReach;
        // Without a figure the distance is 0, so such a unit uses up one marker per call and still
        // completes its path.
        if (Distance(figure ? now : target, target) <= reach) {
            // Passed markers disappear behind the unit, but the last one is the city's object and
            // has to stay active.
            if (!last) nextPosition->SetActive(false);
            if (figure && last) figure->SetPosition(target);
            lastPosition = target;
            movePathSpot.pop_front();
            nextPosition = movePathSpot.empty() ? nullptr : movePathSpot.front();
        }
        // Also on the step that reaches the city, before the walk ends there.
        PlaceMiniMapMark();
    }
    // Checked in the same call that removed the last marker, so the next step follows without an
    // idle frame.
    if (movePathSpot.empty()) {
        if (!isSelf) {
            if (movePathCity.empty()) {
                state = playerState::Idle;
                step_.Remove();
                NationWar* running = World();
                if (running && running->creator && running->model)
                    for (const auto& unit : running->model->movePlayers)
                        if (unit.get() == this) {
                            // A copy: handing the unit back takes it out of the list.
                            const std::shared_ptr<NationWarPlayer> held = unit;
                            running->creator->DisablePlayer(held);
                            // The loop has to stop here, because its iterator points into the list
                            // the unit was just taken out of.
                            break;
                        }
                return;
            }
            nextCity = movePathCity.front().city;
            ChangeCurrCity(nextCity);
            MoveToCity(nextCity ? nextCity->id : 0);
            return;
        }
        // Idle has to be set before the calls below: with the state still Move, WantToMove would
        // only note another interruption and return, and no listener would be left to act on it.
        state = playerState::Idle;
        SetAction("idle");
        step_.Remove();
        if (moveInterrupt) {
            moveInterrupt = false;
            WantToMove(targetCity);
        } else {
            SendMoveRequest();
        }
    }
}

// Only the own unit has a mark, so for others this does nothing. It reads the figure's position,
// so it has to run after the figure was moved.
void NationWarPlayer::PlaceMiniMapMark() {
    NationWar* running = World();
    if (isSelf && running && running->miniMap && running->mapView && running->miniMap->playerLocation &&
        figure)
        running->miniMap->playerLocation->SetLocalPosition(
            running->mapView->MapToMiniMap(figure->LocalPosition(), false));
}

// Only the "avatar" child turns, which keeps the name and rank plates upright. Rotation 0 points
// up and grows counterclockwise: a target to the right gives -90, one to the left 90. When the
// unit already stands on the target there is no direction, and the last rotation is kept.
void NationWarPlayer::RotateTo(Engine::Vector3 target) {
    Engine::GameObject* avatar = figure ? figure->FindChild("avatar") : nullptr;
    const Engine::Vector3 d = target - Position();
    if (!avatar || (d.x == 0 && d.y == 0)) return;
    const float angle = std::atan2(-d.x, d.y) * kDegrees;
    avatar->SetLocalEulerAngles({0, 0, angle});
    FlagFollowsAvatar();
}

// The rotation is first brought into 0 to 360, since RotateTo also sets negative angles, and the
// result stays in that range too. An avatar at -90 becomes 270 and gives the flag 240; one at 10
// gives 340.
void NationWarPlayer::FlagFollowsAvatar() {
    const Engine::GameObject* avatar = figure ? figure->FindChild("avatar") : nullptr;
    NationwarFlag* shown = Flag();
    if (!avatar || !shown) return;
    // The flag's sectors count from 30 degrees before the avatar's rotation.
    const float rotation = std::fmod(std::fmod(avatar->LocalEulerAngles().z, 360.f) + 360.f, 360.f);
    shown->angle = rotation < kFlagTilt ? rotation + 360.f - kFlagTilt : rotation - kFlagTilt;
}

// Turns each pair of neighbouring ids into one step, so the cities 3, 7, 9 give a step to 7 and
// one to 9. Fewer than two cities make no path, and a pair with an unknown city is left out. The
// last city becomes the target.
void NationWarPlayer::CreateMovePath(const std::vector<int>& cities) {
    if (cities.size() < 2) return;
    const NationWar* running = World();
    if (!running) return;
    movePathCity.clear();
    for (std::size_t i = 0; i + 1 < cities.size(); ++i) {
        NationWarCity* from = running->FindCity(cities[i]);
        NationWarCity* to = running->FindCity(cities[i + 1]);
        if (!from || !to) continue;
        bool linked = false;
        for (const NationWarCity::Neighbour& entry : from->neighbours)
            if (entry.city == to) {
                movePathCity.push_back(entry);
                linked = true;
                break;
            }
        // Cities without a road between them: a straight step.
        if (!linked) movePathCity.push_back({to, 1.f, nullptr, 1});
    }
    WantToMove(running->FindCity(cities.back()));
}

// Without clearMarkers only the plan goes, and a step under way can still be finished. The roads
// are hidden first because ShowPath reads movePathCity.
void NationWarPlayer::DisableMovePathSpots(bool clearMarkers) {
    ShowPath(false);
    if (clearMarkers) {
        // Stops before the last entry, which is the city's object and not a road marker. Writing i
        // + 1 on the left also keeps an empty list from wrapping below zero.
        for (std::size_t i = 0; i + 1 < movePathSpot.size(); ++i) movePathSpot[i]->SetActive(false);
        movePathSpot.clear();
    }
    movePathCity.clear();
}

// Jumps without a walk or a server request. A null city leaves the unit as it is, so callers may
// pass the result of a failed lookup.
void NationWarPlayer::TranslateToCity(NationWarCity* city) {
    if (!city) return;
    // A dead unit may only be sent to a capital: its death's jump home must not be refused.
    if (isDie && !city->isCapital) {
        Ports().Sysmsg(kDead);
        return;
    }
    DisableMovePathSpots(true);
    ChangeCurrCity(city);
    state = playerState::Idle;
    step_.Remove();
    FlagFollowsAvatar();
    SetAction("idle");
    OnStateChange(city->isCapital);
    NationWar* running = World();
    if (running && running->model && running->model->siegeModel)
        running->model->siegeModel->ChangeCity(city->cityVO);
    // The figure has to stand in its new place before the mini map mark is derived from it.
    PlaceOn(city);
    if (isSelf && running && running->master) running->master->SelfPlayerInCameraCenter();
    PlaceMiniMapMark();
}

void NationWarPlayer::PlaceOn(const NationWarCity* city) {
    if (figure && city && city->GetGameObject()) figure->SetPosition(city->GetGameObject()->Position());
}

// Only a success moves the unit. A refusal by cool-down leaves canRush as it was, while the other
// refusals switch it off.
void NationWarPlayer::Rush(RushResult result, int cityId) {
    NationWar* running = World();
    switch (result) {
        case RushResult::Success: {
            NationWarCity* city = running ? running->FindCity(cityId) : nullptr;
            TranslateToCity(city);
            if (running && running->master) {
                // Evaluated after the jump, because the unit now stands in another city.
                SetCanRush(running->master->CanPlayerRush(this));
                running->master->OpenNationWarSeigeView(city);
            }
            break;
        }
        case RushResult::Frozing:
        case RushResult::PeopleInsufficient:
        case RushResult::CityNotInWar:
            Ports().Sysmsg(kRushRefused);
            SetCanRush(false);
            break;
        case RushResult::IsCd:
            Ports().Sysmsg(kRushCd);
            break;
    }
}

// Results other than a success leave the unit in its city and the siege view open.
void NationWarPlayer::Retreat(RetreatResult result, int cityId) {
    NationWar* running = World();
    if (result == RetreatResult::FoodInsufficient) {
        Ports().Sysmsg(kFoodShort);
        return;
    }
    if (result != RetreatResult::Success) return;
    TranslateToCity(running ? running->FindCity(cityId) : nullptr);
    if (running && running->master) running->master->CloseNationWarSeigeView();
}

// A success only clears the cool-down in the record; the look and the heroes are restored by
// Revive, which runs from OnDeathCDChanged.
void NationWarPlayer::OnNationWarInstantRevive(ReviveInstanteResult result) {
    switch (result) {
        case ReviveInstanteResult::Success:
            if (playerVO) playerVO->deathCD(0);
            break;
        case ReviveInstanteResult::FoodInsufficient:
            Ports().Sysmsg(kFoodShort);
            break;
        case ReviveInstanteResult::NotDie:
            Core::Debugger::LogError("NotDie");
            break;
    }
}

// Acts only when the unit passes from alive to dead or back, so repeated reports do not jump or
// restart effects. isDie is set before Die so that TranslateToCity already applies its rule for
// the dead.
void NationWarPlayer::OnDeathCDChanged(bool dead) {
    if (dead && !isDie) {
        isDie = true;
        Die();
    } else if (!dead && isDie) {
        isDie = false;
        Revive();
    }
}

void NationWarPlayer::Die() {
    NationWar* running = World();
    if (NationwarFlag* shown = Flag()) shown->ChangeColorGray(true);
    if (auto* look = figure ? figure->GetComponentAt<Widgets::ColorEffect>("avatar") : nullptr)
        look->ToGray(true, NationwarFlag::kGraySaturation, NationwarFlag::kGrayContrast);
    SetFigureMaterial(figure, grayMaterial);
    NationWarModel* model = running ? running->model : nullptr;
    if (model) {
        // The country's entry in mainCities has to be marked as a capital, or TranslateToCity
        // refuses the dead unit. A country without an entry leaves the unit where it died, but its
        // heroes still drop to 0.
        const auto capital = model->mainCities.find(country);
        if (capital != model->mainCities.end()) TranslateToCity(capital->second);
        model->SetPlayerHerosHp(0, Ports().rosterHeroIds ? Ports().rosterHeroIds() : std::vector<int>{});
    }
}

// Undoes the grey look and sets the heroes to 100; the unit stays in the city where its death put
// it.
void NationWarPlayer::Revive() {
    NationWar* running = World();
    if (NationwarFlag* shown = Flag()) shown->ChangeColorGray(false);
    if (auto* look = figure ? figure->GetComponentAt<Widgets::ColorEffect>("avatar") : nullptr)
        look->ToNormal(true);
    SetFigureMaterial(figure, normalMaterial);
    // A revival effect still shown from the last one starts again.
    if (Engine::GameObject* effect = figure ? figure->FindChild("reviveEffect") : nullptr) {
        effect->SetActive(false);
        effect->SetActive(true);
    }
    if (running && running->model)
        running->model->SetPlayerHerosHp(
            100, Ports().rosterHeroIds ? Ports().rosterHeroIds() : std::vector<int>{});
}

// There is no check for an unchanged name, so every step of a longer walk sets up "run" again.
// Idling only changes the flag's frame rate, while running also switches its animation on and
// refreshes its frame.
void NationWarPlayer::SetAction(const char* name) {
    action = name;
    ShowFigureAction(figure, action);
    NationwarFlag* shown = Flag();
    if (!shown) return;
    const bool running = action == "run";
    shown->FrameRate(running ? shown->runFrameRate : shown->idleFrameRate);
    if (!running) return;
    shown->SetFlagAnimationActive(true);
    shown->SetFlag();
}

// The early return keeps the map's repeated calls cheap. The rank plate is not touched here.
void NationWarPlayer::SetChildActive(bool active) {
    if (isVisible == active) return;
    isVisible = active;
    if (!figure) return;
    for (const char* part : {"avatar", "flag"})
        if (Engine::GameObject* child = figure->FindChild(part)) child->SetActive(active);
    // The factory's rule, so that a champion's plate also comes back on screen.
    const NationWar* running = World();
    if (Engine::UILabel* name = playerName())
        name->GetGameObject()->SetActive(
            active && NationWarFactory::ShowsName(running ? running->model : nullptr, *this));
}

// The load may finish after the unit or its figure is gone. The callback therefore holds a checked
// reference to the flag and copies of the name and country, and does not touch the unit.
void NationWarPlayer::LoadPlayerFlag() {
    const NationWar* running = World();
    if (!running || !running->model || !Flag()) return;
    const auto& sheets = running->model->playerSprite;
    const auto row = static_cast<std::size_t>(Index(country));
    const std::string wanted = row < sheets.size() ? sheets[row] : std::string();
    // Only the sheet of the asked name is taken: another one may come back for it.
    CommonUI::LoadWidgetAsset(wanted, true,
                              [flag = Engine::Ref<NationwarFlag>(Flag()), wanted, faction = Index(country)](
                                  const std::string&, Engine::AssetPtr asset) {
                                  const auto* sheet = dynamic_cast<const Engine::AtlasAsset*>(asset.get());
                                  NationwarFlag* shown = flag.Get();
                                  if (!shown || !sheet || sheet->Name() != wanted) return;
                                  // The sheet and the country are both set before SetFlag, which
                                  // then picks the frame from the new values.
                                  if (shown->flag) shown->flag->atlas = sheet->atlas();
                                  shown->country = faction;
                                  shown->SetFlag();
                              });
}

// Looked up on each call and not kept, so it follows a change of `figure`; callers have to expect
// null.
NationwarFlag* NationWarPlayer::Flag() const {
    return figure ? figure->GetComponentAt<NationwarFlag>("flag") : nullptr;
}

Engine::UILabel* NationWarPlayer::playerName() const {
    return figure ? figure->GetComponentAt<Engine::UILabel>("name") : nullptr;
}

Engine::UILabel* NationWarPlayer::playerRank() const {
    return figure ? figure->GetComponentAt<Engine::UILabel>("rank") : nullptr;
}

Engine::GameObject* NationWarPlayer::selfMarkEffect() const {
    return figure ? figure->FindChild("selfMark") : nullptr;
}

} // namespace Vek::Module::NationWar
