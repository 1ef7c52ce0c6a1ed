/*
 * Keeps a list of units ordered by world y and turns each unit's place in it into a world z.
 * Adding or removing a unit sorts the whole list and then rewrites the depths, so a unit that
 * moves in between gets its new depth only at the next such call.
 */
#include "widgets/effects/SceneSortLayer.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

namespace Vek::Module::Effects {

namespace {
constexpr float kTopUnitDepth = 1.f;
constexpr float kDepthStep = 0.5f;
} // namespace

void SceneSortLayer::RemapReferences(const Engine::CloneMap& map) {
    for (Engine::GameObject*& unit : allUnits) unit = map.Map(unit);
}

int SceneSortLayer::SortDepth(const Engine::GameObject* a, const Engine::GameObject* b) {
    const float ya = a->Position().y;
    const float yb = b->Position().y;
    return ya > yb ? -1 : (ya < yb ? 1 : 0);
}

void SceneSortLayer::Sort() {
    // Nulls go first because SortDepth reads both positions. The stable sort then keeps level
    // units in list order, so they do not swap.
    std::erase(allUnits, nullptr);
    std::stable_sort(
        allUnits.begin(), allUnits.end(),
        [](const Engine::GameObject* a, const Engine::GameObject* b) { return SortDepth(a, b) < 0; });
}

void SceneSortLayer::ResetDepth() {
    for (std::size_t k = 0; k < allUnits.size(); ++k) {
        Engine::Vector3 position = allUnits[k]->Position();
        // Places 0, 1 and 2 get z 1, 1.5 and 2; x and y stay.
        position.z = kTopUnitDepth + kDepthStep * static_cast<float>(k);
        allUnits[k]->SetPosition(position);
    }
}

void SceneSortLayer::AddObject(Engine::GameObject* unit) {
    allUnits.push_back(unit);
    Sort();
    ResetDepth();
}

void SceneSortLayer::RemoveObject(Engine::GameObject* unit) {
    std::erase(allUnits, unit);
    Sort();
    ResetDepth();
}

} // namespace Vek::Module::Effects
