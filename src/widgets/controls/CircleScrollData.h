#pragma once
// One slot of a ring of cards (UICircleScrollView): where a card standing in it is
// placed, how large, turned, layered and faded, and its place on the ring (0 in front).

#include "engine/scene/Vector.h"

namespace Vek::Module::Widgets {

struct CircleScrollData {
    Engine::Vector3 position{};
    Engine::Vector3 scale{1.f, 1.f, 1.f};
    Engine::Vector3 rotation{}; // Euler degrees
    int depth = 0;
    float alpha = 1.f;
    int index = 0;
};

} // namespace Vek::Module::Widgets
