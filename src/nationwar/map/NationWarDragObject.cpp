#include "nationwar/map/NationWarDragObject.h"

#include "engine/scene/GameObject.h"
#include "nationwar/map/NationWarMap.h"
#include "nationwar/map/NationWarMaster.h"
#include "nationwar/map/NationWarWorld.h"

#include <any>

namespace Vek::Module::NationWar {

void NationWarDragObject::Awake() {
    RegisterMessage("OnDrag", [this](const std::any& argument) {
        if (const auto* delta = std::any_cast<Engine::Vector2>(&argument)) Drag(*delta);
    });
}

void NationWarDragObject::Drag(Engine::Vector2 delta) {
    if (!target) return;
    const Engine::Vector3 to = target->LocalPosition() + Engine::Vector3{delta.x, delta.y, 0};
    NationWar* world = NationWarUtility::world;
    if (!world || world->map != target) {
        target->SetLocalPosition(to);
        return;
    }
    // A dragged map stops following the own unit, stays inside the limits its master
    // computed for the window, and brings the minimap's rectangle after it.
    world->moveMap = false;
    if (world->master)
        world->master->SetMapLocalPosition(to.x, to.y);
    else
        target->SetLocalPosition(to);
    if (world->mapView) world->mapView->isDrag(true);
}

} // namespace Vek::Module::NationWar
