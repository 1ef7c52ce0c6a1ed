#pragma once
// The minimap's geometry as the map reads it: the clipping panel's size, clip softness
// and clip offset, and the viewport rectangle that shows which part of the map the
// window looks at, kept inside the panel.

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

#include <array>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::NationWar {

class NationWar;

class NationWarMiniMap : public Engine::CloneableComponent<NationWarMiniMap> {
public:
    NationWarMiniMap() = default;
    NationWarMiniMap(const NationWarMiniMap& other)
        : CloneableComponent(other),
          panelWidth(other.panelWidth),
          panelHeight(other.panelHeight),
          softnessX(other.softnessX),
          softnessY(other.softnessY),
          clipOffset(other.clipOffset) {}

    NationWar* world = nullptr;
    // The viewport rectangle and its size in minimap units.
    Engine::GameObject* Rectangle = nullptr;
    float rectangleWidth = 0, rectangleHeight = 0;
    float panelWidth = 240, panelHeight = 176;
    float softnessX = 0, softnessY = 0;
    Engine::Vector3 clipOffset = Engine::Vector3::Zero();
    Engine::GameObject* playerLocation = nullptr;
    Engine::GameObject* Mini_Boss = nullptr;

    // The rectangle's limits: minimum x, maximum x, minimum y, maximum y.
    std::array<float, 4> miniBorder() const {
        const float x = (panelWidth - rectangleWidth) / 2, y = (panelHeight - rectangleHeight) / 2;
        return {clipOffset.x - x, clipOffset.x + x, clipOffset.y - y, clipOffset.y + y};
    }
};

} // namespace Vek::Module::NationWar
