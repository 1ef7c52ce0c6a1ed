/*
 * Puts the fixture's world into play: the own record goes to the service first, then the packed
 * city list, and after both the factory is bound and builds on them.
 */
#include "NationWarTestKit.h"

#include "nationwar/map/NationWarFactory.h"
#include "proto/S_NationWar_Cities_0x833.h"
#include "proto/S_NationWar_Info_0x801.h"

namespace Vek::Module::NationWar::Testing {

void NationWarFixture::Enter(const std::vector<CitySpec>& specs, int cityId) {
    PB::S_NationWar_Info_0x801 info;
    info.cityId = static_cast<std::uint32_t>(cityId);
    info.food = 100;
    service->OnNationWarInfo(info);
    PB::S_NationWar_Cities_0x833 cities;
    cities.cities = CityWords(specs);
    service->OnNationWarCities(cities);
    auto* factory = worldObject->AddComponent<NationWarFactory>();
    // Both links stand before LoadAssetAvatar is called.
    factory->world = world;
    factory->model = model;
    world->creator = factory;
    factory->LoadAssetAvatar();
}

} // namespace Vek::Module::NationWar::Testing
