#pragma once
// Depth sorting of units on a 2D map: each unit's world z grows as its world y falls, and
// the renderer draws the farthest (largest z) first, so a unit higher on the map is drawn
// over the units below it.

#include "engine/scene/Component.h"

#include <vector>

namespace Vek::Module::Effects {

class SceneSortLayer : public Engine::CloneableComponent<SceneSortLayer> {
public:
    std::string_view TypeName() const override { return "SceneSortLayer"; }
    std::vector<Engine::GameObject*> allUnits;

    // A copy of a template sorts the copies of the template's units.
    void RemapReferences(const Engine::CloneMap& map) override;

    void AddObject(Engine::GameObject* unit);
    void RemoveObject(Engine::GameObject* unit);
    void Clear() { allUnits.clear(); }
    void ResetDepth();
    // Higher world y first: -1 when `a` stands higher, 1 when lower, 0 when level.
    static int SortDepth(const Engine::GameObject* a, const Engine::GameObject* b);

private:
    void Sort();
};

} // namespace Vek::Module::Effects
