#pragma once
// The effect of a map city, made from the map's fire template of the city's effect
// index: its rush mark, its fire and its surrounded mark (children "_rush", "_fire" and
// "_surrounded").

#include "engine/scene/Component.h"

namespace Vek::Module::NationWar {

class NationWarCityEffect : public Engine::CloneableComponent<NationWarCityEffect> {
public:
    NationWarCityEffect() = default;
    NationWarCityEffect(const NationWarCityEffect& other) : CloneableComponent(other) {}

    void CanRush(bool shown) const { Show("_rush", shown); }
    void IsInWar(bool shown) const { Show("_fire", shown); }
    void IsSurrounded(bool shown) const { Show("_surrounded", shown); }
    bool Shown(const char* part) const;

private:
    void Show(const char* part, bool shown) const;
};

} // namespace Vek::Module::NationWar
