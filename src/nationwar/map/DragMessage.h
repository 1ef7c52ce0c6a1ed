#pragma once
// The touch receiver of the world map and the minimap: a drag stops the map from
// following the own figure, a touch on the empty map tells the scene (which closes the
// city ring). On the minimap's view rectangle ("movesObject") the drag also carries the
// rectangle along; the minimap moves the world map after it.

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

namespace Vek::Module::NationWar {

class DragMessage : public Engine::CloneableComponent<DragMessage> {
public:
    DragMessage() = default;
    DragMessage(const DragMessage& other) : CloneableComponent(other), movesObject(other.movesObject) {}

    // Set on a drag; the map's and the minimap's late steps clear it.
    bool isDrag = false;
    bool movesObject = false;

    void OnDrag(Engine::Vector2 delta);
    void OnClick();

protected:
    void Awake() override;
};

} // namespace Vek::Module::NationWar
