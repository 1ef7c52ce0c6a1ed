/*
 * Switches the marks under a city's effect object by child name and reports whether one is active;
 * without the object or the child, nothing changes and Shown answers false.
 */
#include "nationwar/map/NationWarCityEffect.h"

#include "engine/scene/GameObject.h"

namespace Vek::Module::NationWar {

void NationWarCityEffect::Show(const char* part, bool shown) const {
    if (Engine::GameObject* child = GetGameObject() ? GetGameObject()->FindChild(part) : nullptr)
        child->SetActive(shown);
}

bool NationWarCityEffect::Shown(const char* part) const {
    const Engine::GameObject* child = GetGameObject() ? GetGameObject()->FindChild(part) : nullptr;
    return child && child->ActiveSelf();
}

} // namespace Vek::Module::NationWar
