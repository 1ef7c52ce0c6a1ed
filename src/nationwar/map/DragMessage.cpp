/*
 * Turns touches on its object into map actions: a drag sets isDrag and stops the map's own
 * movement, and a click is passed on through the world's OnMapClick signal.
 */
#include "nationwar/map/DragMessage.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "nationwar/map/NationWarWorld.h"

namespace Vek::Module::NationWar {

void DragMessage::Awake() {
    Engine::UIEventListener* listener = Engine::UIEventListener::Get(GetGameObject());
    listener->onClick = {[this](Engine::GameObject*) { OnClick(); }, this, "OnClick"};
    listener->onDrag = {[this](Engine::GameObject*, Engine::Vector2 delta) { OnDrag(delta); }, this,
                        "OnDrag"};
}

void DragMessage::OnDrag(Engine::Vector2 delta) {
    isDrag = true;
    // The drag delta is added unscaled and z is kept: a delta of (3, -2) takes (10, 10) to (13,
    // 8).
    if (movesObject)
        GetGameObject()->SetLocalPosition(GetGameObject()->LocalPosition() +
                                          Engine::Vector3{delta.x, delta.y, 0});
    if (NationWar* world = NationWarUtility::world) world->moveMap = false;
}

void DragMessage::OnClick() {
    if (NationWar* world = NationWarUtility::world) world->signals.OnMapClick();
}

} // namespace Vek::Module::NationWar
