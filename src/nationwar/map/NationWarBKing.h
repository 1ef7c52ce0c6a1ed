#pragma once
// The barbarian king's figure on the world map: it stands in its record's city, or walks
// from it to the next city over the record's walking time, and shows the time left of a
// stay. It steps on the time manager's physics step; a walk whose time runs out ends in
// the next city on the client.

#include "engine/inject/Signal.h"
#include "engine/scene/Vector.h"
#include "ui/framework/MView.h"

#include <string>

namespace Vek::Module::NationWar {

class NationWarCity;
struct NationWarBKingVO;

class NationWarBKing : public Engine::CloneableComponent<NationWarBKing, UI::MView> {
public:
    static constexpr float kRaisedInCity = 30.f;

    NationWarBKing() = default;
    NationWarBKing(const NationWarBKing& other) : CloneableComponent(other) {}

    NationWarBKingVO* bKingVO = nullptr;
    NationWarCity* currCity = nullptr;
    NationWarCity* nextCity = nullptr;
    // The figure's action: "run" on a walk, "attack" in a city.
    std::string action;
    // Text 858 in the current language, a format for the time left of a stay.
    static std::string bKingCountDown();
    // The minimap's boss marker and the map-to-minimap factors.
    Engine::GameObject* miniBoss = nullptr;
    float xfactor = 0, yfactor = 0;

    // Shows the record on the map and follows its updates until the figure goes.
    void Follow(NationWarBKingVO& record);
    void SyncBKingVO();
    void UpdateAvatar();
    void UpdatePosition();
    void RotateTo(Engine::Vector3 target);
    void UpdateLabel();
    void OnPhysicsStep();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Subscription step_, counter_;
    int updateListener_ = 0;
};

// Shows or hides the king and his minimap marker after the model changed the record.
void ShowBKing(NationWarBKingVO& record, Engine::GameObject* miniBoss);

} // namespace Vek::Module::NationWar
