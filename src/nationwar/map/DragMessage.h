#pragma once
// The touch receiver of the world map and the minimap: a drag stops the map from
// following the own figure, a touch on the empty map tells the scene (which closes the
// city ring).

#include "engine/scene/Component.h"

namespace Vek::Module::NationWar {

class DragMessage : public Engine::CloneableComponent<DragMessage> {
public:
    DragMessage() = default;
    DragMessage(const DragMessage& other) : CloneableComponent(other) {}

    // Set on the first drag, never cleared.
    bool isDrag = false;

    void OnDrag();
    void OnClick();

protected:
    void Awake() override;
};

} // namespace Vek::Module::NationWar
