#pragma once
// The strategy window's cards as a fan: the shown card cells under the list's object laid
// on a circle arc (when the list has a radius), each drawn above the one before it, from
// the list's base depth.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <vector>

namespace Vek::Module::Effects {
class CircleRotationBridge;
}

namespace Vek::Module::NationWar {

class StrategyCardCell;

class StrategyCardList : public Engine::CloneableComponent<StrategyCardList> {
public:
    StrategyCardList() = default;
    StrategyCardList(const StrategyCardList& other)
        : CloneableComponent(other),
          depth(other.depth),
          circleRadius(other.circleRadius),
          cellWidth(other.cellWidth) {}
    std::string_view TypeName() const override { return "StrategyCardList"; }

    int depth = 10;
    // The fan's arc; no arc (the cells keep their places) at a radius of 0.
    float circleRadius = 0, cellWidth = 0;

    // Collects the shown cells, lays them on the arc and gives each its depth and index.
    void UpdateCells();
    const std::vector<StrategyCardCell*>& cells() const { return cells_; }

protected:
    void Start() override;

private:
    Engine::Ref<Effects::CircleRotationBridge> circleBridge_;
    std::vector<StrategyCardCell*> cells_;
};

} // namespace Vek::Module::NationWar
