#pragma once
// The home city's structure steps a feature's ports take: a bubble over a structure, a
// menu hidden from or shown again in a structure's options, and a menu's red point on
// the city. Without the city only the red point is plugged.

#include "engine/inject/InjectionBinder.h"
#include "player/city/ImperialCityService.h"
#include "player/city/ImperialCitySignals.h"

#include <string>

namespace Vek::App {

template <class Ports>
void PlugCityStructurePorts(Engine::InjectionBinder& binder, Ports& ports,
                            Module::ImperialCity::ImperialCityService* city) {
    if (city) {
        ports.setBubble = [city](int structure, int menu, const std::string& asset, int priority) {
            city->SetStructureBubble(structure, menu, asset, priority);
        };
        ports.hideStructureMenu = [city](int menu, bool hidden) {
            if (hidden)
                city->AddStructureHideMenu(menu);
            else
                city->RemoveStructureHideMenu(menu);
        };
    }
    ports.cityRedPoint = [signal =
                              binder.GetOrBindSingle<Module::ImperialCity::ImperialCityRedPointSignal>()](
                             int menu, bool shown) { signal->Dispatch(menu, shown); };
}

} // namespace Vek::App
