#include "nationwar/map/NationWarWorld.h"

#include "nationwar/map/NationWarCity.h"

namespace Vek::Module::NationWar {

NationWar* NationWarUtility::world = nullptr;

UI::Hook& NationWarSignals::onAppearTreasure() {
    static UI::Hook hook;
    return hook;
}

UI::Hook& NationWarSignals::onCartCityChanged() {
    static UI::Hook hook;
    return hook;
}

NationWarCity* NationWar::FindCity(int id) const {
    for (NationWarCity* city : cities)
        if (city->id == id) return city;
    return nullptr;
}

void NationWar::OnDestroy() {
    if (NationWarUtility::world == this) NationWarUtility::world = nullptr;
}

} // namespace Vek::Module::NationWar
