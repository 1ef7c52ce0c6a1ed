#pragma once
// A cart on the world map: it walks its record's route leg by leg, placed along the road
// between the city it left and the next one from the time walked, turned to face its
// way, showing the cart-road pieces still ahead. It stops when the road ahead is no
// longer its country's (an ordinary-war cart also when either end changed hands) and
// removes itself at the end of the route. It steps on the time manager's physics step.

#include "engine/inject/Signal.h"
#include "engine/scene/Vector.h"
#include "ui/framework/MView.h"

#include <string>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::NationWar {

class NationWar;
class NationWarCity;
struct NationWarEnvoyVO;

class NationWarEnvoy : public Engine::CloneableComponent<NationWarEnvoy, UI::MView> {
public:
    enum class EnvoyState : int { Move = 0, Pause = 1, None = 2 };
    static constexpr int avatarDepth = 4;

    NationWarEnvoy() = default;
    NationWarEnvoy(const NationWarEnvoy& other) : CloneableComponent(other) {}

    NationWarEnvoyVO* envoyVO = nullptr;
    EnvoyState state = EnvoyState::None;
    // The avatar's action: "idle" while standing, "run" while walking.
    std::string action;
    NationWarCity* targetCity = nullptr;
    NationWarCity* prevCity = nullptr;
    NationWarCity* nextCity = nullptr;
    // The current leg: the city left, the road spots, the city ahead; with the spot
    // markers at the same places (none for the two cities).
    std::vector<Engine::Vector3> movePathSpot;
    std::vector<Engine::GameObject*> movePathMarkers;

    NationWar* world() const;
    void InitializeData();
    void SyncEnvoyVO();
    void OnCityChanged();
    void UpdatePath();
    void PrepareMoveSpot();
    void UpdatePosition();
    void RotateTo(Engine::Vector3 target);
    void LoadFlag();
    void DestroySelf();
    void OnPhysicsStep();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::GameObject* Avatar() const;
    Engine::Subscription step_;
};

} // namespace Vek::Module::NationWar
