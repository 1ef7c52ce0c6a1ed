#pragma once
// Pieces of the guild craft's map that the scripts' scene carries; the compiled client
// gives them no behaviour. A map cell holds the city markers standing on it (its child
// objects, in order), and the road tool holds what a road between two cities is drawn
// with.

#include "engine/scene/Component.h"
#include "ui/framework/MView.h"

#include <vector>

namespace Vek::Engine {
class GameObject;
class LineRenderer;
} // namespace Vek::Engine

namespace Vek::Module::GuildCraft {

class GcraftMapCell : public Engine::CloneableComponent<GcraftMapCell> {
public:
    GcraftMapCell() = default;
    // A copy stands on the copied objects: it gathers its own cities when it wakes.
    GcraftMapCell(const GcraftMapCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GcraftMapCell"; }

    std::vector<Engine::GameObject*> cities;

protected:
    void Awake() override;
};

class GuildWarTool : public Engine::CloneableComponent<GuildWarTool, UI::MView> {
public:
    GuildWarTool() = default;
    GuildWarTool(const GuildWarTool& other)
        : CloneableComponent(other),
          PointGapLength(other.PointGapLength),
          start(other.start),
          end(other.end) {}
    std::string_view TypeName() const override { return "GuildWarTool"; }

    Engine::LineRenderer* lineRenderer = nullptr;
    Engine::GameObject* cell = nullptr;
    Engine::GameObject* parent = nullptr;
    Engine::GameObject* road = nullptr;
    Engine::GameObject* arrow = nullptr;
    float PointGapLength = 0.1f; // the gap between a road's points
    int start = 0;
    int end = 1;
};

} // namespace Vek::Module::GuildCraft
