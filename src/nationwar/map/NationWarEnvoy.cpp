/*
 * Moves a cart along its route from the progress its record reports, not from a position of its
 * own. Start needs envoyVO; it loads the first leg and subscribes to the physics step, which then
 * calls UpdatePosition. OnCityChanged switches to the next leg: it rebuilds the list of spots that
 * UpdatePosition interpolates over, or removes the cart when no leg is left. The record and the
 * cart point at each other, so both ways of going clear that link.
 */
#include "nationwar/map/NationWarEnvoy.h"

#include "core/Debugger.h"
#include "core/TimeManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "nationwar/map/NationWarAvatars.h"
#include "nationwar/map/NationWarCity.h"
#include "nationwar/map/NationWarModel.h"
#include "nationwar/map/NationWarRoad.h"
#include "nationwar/map/NationWarWorld.h"

#include <algorithm>
#include <cmath>

namespace Vek::Module::NationWar {
namespace {

constexpr float kDegrees = 57.29578f;
constexpr float kFlagTilt = 30.f;

Engine::Vector3 Lerp(Engine::Vector3 from, Engine::Vector3 to, float t) { return from + (to - from) * t; }

Engine::Vector3 CityPosition(const NationWarCity* city) {
    const Engine::GameObject* object = city ? city->GetGameObject() : nullptr;
    return object ? object->LocalPosition() : Engine::Vector3::Zero();
}

NationWarCity* CityOf(const NationWar* world, int id) {
    return world && world->model ? world->model->GetNationWarCity(id) : nullptr;
}

} // namespace

NationWar* NationWarEnvoy::world() const { return NationWarUtility::world; }

Engine::GameObject* NationWarEnvoy::Avatar() const {
    Engine::GameObject* object = GetGameObject();
    Engine::GameObject* avatar = object ? object->FindChild("avatar") : nullptr;
    // A template without an avatar child is turned and sorted as a whole.
    return avatar ? avatar : object;
}

void NationWarEnvoy::Start() {
    InitializeData();
    SetFigureDepth(Avatar(), avatarDepth);
    if (Core::TimeManager* time = Core::TimeManager::Instance())
        step_ = Engine::Subscription(&time->OnFixedUpdate,
                                     time->OnFixedUpdate.AddListener([this] { OnPhysicsStep(); }));
    MView::Start();
}

void NationWarEnvoy::OnDestroy() {
    step_.Remove();
    // Cleared only while it is still this cart's, so a newer cart on the same record keeps its
    // link.
    if (envoyVO && envoyVO->envoy == this) envoyVO->envoy = nullptr;
    MView::OnDestroy();
}

void NationWarEnvoy::InitializeData() {
    if (!envoyVO) {
        Core::Debugger::LogError("envoyVO not set!");
        return;
    }
    if (envoyVO->timeToWalk == 0) Core::Debugger::LogError("timeToWalk cannot be 0!");
    SyncEnvoyVO();
    // The city already left goes into nextCity on purpose: OnCityChanged shifts nextCity into
    // prevCity before it looks up the real next one.
    nextCity = CityOf(world(), envoyVO->prevCityId);
    targetCity = envoyVO->cityList.empty() ? nullptr : CityOf(world(), envoyVO->cityList.back());
    OnCityChanged();
    UpdatePosition();
}

void NationWarEnvoy::SyncEnvoyVO() {
    if (!envoyVO) return;
    const bool paused = envoyVO->isPause;
    // Of the methods here only this one sets the state back to Move, so a cart halted by
    // OnPhysicsStep stands until this runs with an unpaused record.
    state = paused ? EnvoyState::Pause : EnvoyState::Move;
    if (Engine::GameObject* effect = GetGameObject() ? GetGameObject()->FindChild("pauseEffect") : nullptr)
        effect->SetActive(paused);
    action = paused ? "idle" : "run";
    ShowFigureAction(GetGameObject(), action);
}

void NationWarEnvoy::OnCityChanged() {
    if (!envoyVO) return;
    prevCity = nextCity;
    const int index = envoyVO->GetCurIndex();
    // With three cities on the route, index 1 still has cityList[2] ahead; index 2 has nothing
    // after it and ends the walk.
    const bool walking = prevCity && prevCity != targetCity && index >= 0 &&
                         static_cast<std::size_t>(index) + 1 < envoyVO->cityList.size();
    if (!walking) {
        DestroySelf();
        return;
    }
    nextCity = CityOf(world(), envoyVO->cityList[static_cast<std::size_t>(index) + 1]);
    UpdatePath();
    // Must come before UpdatePosition, which would otherwise place the cart on the old leg's
    // spots.
    PrepareMoveSpot();
    UpdatePosition();
}

void NationWarEnvoy::UpdatePath() {
    if (!envoyVO) return;
    const std::vector<NWCartRoad*>& pieces = envoyVO->cartRoad();
    // Piece i belongs to the leg from city i to city i + 1: at index 2 of four pieces, 0 and 1 are
    // hidden, 2 and 3 shown.
    const int index = std::min(envoyVO->GetCurIndex(), static_cast<int>(pieces.size()));
    if (index < 0) return;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (Engine::GameObject* piece = pieces[i] ? pieces[i]->GetGameObject() : nullptr)
            piece->SetActive(static_cast<int>(i) >= index);
}

void NationWarEnvoy::PrepareMoveSpot() {
    movePathSpot.clear();
    movePathMarkers.clear();
    if (!envoyVO || !prevCity || !nextCity) return;
    const int index = envoyVO->GetCurIndex();
    if (index < 0 || static_cast<std::size_t>(index) + 1 >= envoyVO->cityList.size()) return;
    // Direction 0 means the road's spots are listed against the walk. Positions and markers are
    // reversed together so that one index fits both.
    int direction = 1;
    for (const NationWarCity::Neighbour& entry : prevCity->neighbours)
        if (entry.city == nextCity) direction = entry.roadDirectionIndex;
    const std::vector<NWCartRoad*>& pieces = envoyVO->cartRoad();
    const NWCartRoad* piece = static_cast<std::size_t>(index) < pieces.size() ? pieces[index] : nullptr;
    std::vector<Engine::Vector3> spots = piece ? piece->SpotPositions() : std::vector<Engine::Vector3>{};
    std::vector<Engine::GameObject*> markers = piece ? piece->Spots() : std::vector<Engine::GameObject*>{};
    if (direction == 0) {
        std::reverse(spots.begin(), spots.end());
        std::reverse(markers.begin(), markers.end());
    }
    // Without a road piece the list holds just the two cities, and the cart walks straight between
    // them.
    movePathSpot.push_back(CityPosition(prevCity));
    movePathMarkers.push_back(nullptr);
    movePathSpot.insert(movePathSpot.end(), spots.begin(), spots.end());
    movePathMarkers.insert(movePathMarkers.end(), markers.begin(), markers.end());
    movePathSpot.push_back(CityPosition(nextCity));
    movePathMarkers.push_back(nullptr);
    const int n = static_cast<int>(movePathSpot.size());
    // For a cart that starts partway: with 6 entries and progress 0.5, 2.5 is cut to 2 and markers
    // 1 and 2 are hidden. The cap leaves out the city at the end.
    const int passed = std::min(static_cast<int>(envoyVO->Progress() * (n - 1)), n - 2);
    for (int i = 1; i <= passed; ++i)
        if (movePathMarkers[static_cast<std::size_t>(i)])
            movePathMarkers[static_cast<std::size_t>(i)]->SetActive(false);
}

void NationWarEnvoy::UpdatePosition() {
    if (!envoyVO || !GetGameObject()) return;
    const double p = envoyVO->Progress();
    // The cart waits on the next city until OnCityChanged starts another leg.
    if (p >= 1.0) {
        if (nextCity) GetGameObject()->SetLocalPosition(CityPosition(nextCity));
        return;
    }
    const int n = static_cast<int>(movePathSpot.size());
    if (n < 2) return;
    // Every segment takes the same share of the time, whatever its length. With 6 entries and
    // progress 0.5, f is 2.5, so the cart is halfway from entry 2 to entry 3. The cap on k keeps k
    // + 1 inside the list if the product rounds up.
    const double f = p * (n - 1);
    const int k = std::min(static_cast<int>(f), n - 2);
    const auto at = [this](int i) { return movePathSpot[static_cast<std::size_t>(i)]; };
    GetGameObject()->SetLocalPosition(Lerp(at(k), at(k + 1), static_cast<float>(f - k)));
    RotateTo(at(k + 1));
    if (f - k > 0.9 && k < n - 2)
        if (Engine::GameObject* marker = movePathMarkers[static_cast<std::size_t>(k + 1)])
            marker->SetActive(false);
}

void NationWarEnvoy::RotateTo(Engine::Vector3 target) {
    Engine::GameObject* avatar = Avatar();
    if (!avatar || !GetGameObject()) return;
    const Engine::Vector3 v = target - GetGameObject()->LocalPosition();
    // Already on the spot there is no direction, so the last facing stays.
    if (v.x == 0 && v.y == 0) return;
    // Zero degrees faces up: a target to the right gives -90, one to the left 90.
    const float angle = std::atan2(-v.x, v.y) * kDegrees;
    avatar->SetLocalEulerAngles({0, 0, angle});
    if (Engine::GameObject* flag = GetGameObject()->FindChild("flag"))
        flag->SetLocalEulerAngles({0, 0, angle - kFlagTilt});
}

void NationWarEnvoy::LoadFlag() {
    auto* flag = GetGameObject() ? GetGameObject()->GetComponentAt<Engine::UISprite>("flag") : nullptr;
    const NationWar* running = world();
    if (!flag || !envoyVO || !running || !running->model) return;
    const auto& sprites = running->model->playerSprite;
    const auto country = static_cast<std::size_t>(Index(envoyVO->country));
    flag->spriteName = country < sprites.size() ? sprites[country] : std::string();
}

void NationWarEnvoy::DestroySelf() {
    if (envoyVO) {
        // The road pieces come from the model's path, not from the cart's object, so they must be
        // hidden separately.
        for (NWCartRoad* piece : envoyVO->cartRoad())
            if (piece && piece->GetGameObject()) piece->GetGameObject()->SetActive(false);
        if (envoyVO->envoy == this) envoyVO->envoy = nullptr;
    }
    // Dropped at once, so that no further step reaches a cart being removed, whenever OnDestroy
    // runs.
    step_.Remove();
    if (GetGameObject()) Engine::Object::Destroy(GetGameObject());
}

void NationWarEnvoy::OnPhysicsStep() {
    if (state == EnvoyState::Pause || !envoyVO || !prevCity || !nextCity) return;
    const auto ownerOf = [](const NationWarCity* city) {
        return city->cityVO ? city->cityVO->owner : Country::Neutral;
    };
    const bool lostAhead = ownerOf(nextCity) != envoyVO->country;
    // If the city ahead is still the cart's own, this can only mean that the city behind changed
    // hands.
    const bool legChanged = ownerOf(nextCity) != ownerOf(prevCity) &&
                            envoyVO->envoyType == static_cast<int>(NationWarEnvoyVO::EnvoyType::NationWar);
    if (lostAhead || legChanged) {
        // Halts the cart alone; the record's isPause is left as it was.
        state = EnvoyState::Pause;
        action = "idle";
        ShowFigureAction(GetGameObject(), action);
        UpdatePosition();
        return;
    }
    if (state == EnvoyState::Move) UpdatePosition();
}

} // namespace Vek::Module::NationWar
