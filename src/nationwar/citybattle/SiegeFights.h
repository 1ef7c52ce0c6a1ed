#pragma once
// What a city-battle stage plays out: the players each side has in the city, the reported
// fights still to show (the own ones apart), the fights being shown per fight row, and the
// own side. The nation war keeps it in its city battle model, the battlefield in its scene.

#include "nationwar/citybattle/SiegeBattle.h"

#include <array>
#include <deque>
#include <optional>

namespace Vek::Module::NationWar {

struct SiegeFights {
    int selfSide = 0;
    bool isSelfFighting = false;
    std::array<int, 2> totalPlayerNums{};
    std::deque<SiegeBattle> pendingBattles, pendingSelfBattles;
    std::array<std::optional<SiegeBattle>, 3> ongoingBattles;
};

} // namespace Vek::Module::NationWar
