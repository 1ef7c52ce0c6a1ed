#pragma once
// A marching unit on the world map as the rules read it: its record, country, current
// city, state and death. The march itself (paths walked on the roads, the figure) comes
// with the marching units.

#include "nationwar/map/NationWarRecords.h"
#include "ui/framework/Hook.h"

#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::NationWar {

class NationWarCity;

class NationWarPlayer {
public:
    enum class State : int { Move = 0, Idle = 1, WaitForMoveResponse = 2, None = 1000 };

    PlayerVOPtr playerVO;
    // The unit's figure on the map, with its "name" and "rank" labels.
    Engine::GameObject* figure = nullptr;
    bool isSelf = false;
    Country country = Country::Wei;
    NationWarCity* currCity = nullptr;
    State state = State::Idle;
    bool isDie = false;
    bool canRush = false;
    std::vector<int> movePath;
    int targetCity = 0;
    UI::Multicast<bool> OnStateChange;

    void CreateMovePath(std::vector<int> cities) { movePath = std::move(cities); }
    void WantToMove(int city) {
        targetCity = city;
        state = State::Move;
    }
};

} // namespace Vek::Module::NationWar
