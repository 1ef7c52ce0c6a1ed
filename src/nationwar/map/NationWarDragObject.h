#pragma once
// Drags the map: on the map's drag layer and on every city, a drag moves the target the
// factory points it at (the map instance), kept inside the map's drag limits; the map
// then stops following the own unit and the minimap's rectangle follows the map. A click
// on the empty map is the drag layer's drag message's.

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

namespace Vek::Module::NationWar {

class NationWarDragObject : public Engine::CloneableComponent<NationWarDragObject> {
public:
    NationWarDragObject() = default;
    NationWarDragObject(const NationWarDragObject& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NationWarDragObject"; }

    Engine::GameObject* target = nullptr;

    // A drag of `delta` UI units.
    void Drag(Engine::Vector2 delta);

protected:
    void Awake() override;
};

} // namespace Vek::Module::NationWar
