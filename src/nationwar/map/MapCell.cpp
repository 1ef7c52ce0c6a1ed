#include "nationwar/map/MapCell.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "nationwar/map/NationWarCity.h"

namespace Vek::Module::NationWar {

void MapCell::SetActive(bool active) {
    Engine::GameObject* object = GetGameObject();
    if (!object || object->ActiveSelf() == active) return;
    if (auto* picture = object->GetComponent<Engine::UISprite>())
        picture->spriteName = active ? cellName : "";
    object->SetActive(active);
    for (NationWarCity* city : citiesInCell)
        if (city) city->SetChildActive(active);
}

} // namespace Vek::Module::NationWar
