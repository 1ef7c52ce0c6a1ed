/*
 * Makes the home city's tables known to the configuration manager by row type, and offers row
 * class descriptions to tools that work without registering anything.
 */
#include "player/city/CityTableRows.h"

#include "data/config/ConfigManager.h"
#include "proto/MessageDescriptor.h"

namespace Vek::Module::ImperialCity {
namespace {

template <class Key>
std::string KeyText(const Key& key) {
    if constexpr (std::is_same_v<Key, std::string>) {
        return key;
    } else {
        return std::to_string(key);
    }
}

} // namespace

void RegisterCityTables(Core::ConfigManager& manager) {
    manager.Register<InfoConfig>();
    manager.Register<LevelConfig>();
    manager.Register<Core::PB::SolarTermsConfig>();
    manager.Register<Core::PB::RemindConfig>();
    manager.Register<Core::PB::VipConfig>();
}

std::span<const Core::RowClassInfo> CityTableRowClasses() {
    // Static because the returned span only points at the array, which has to outlive the call; it
    // is built once, on first use.
    static const Core::RowClassInfo kClasses[] = {
        Core::RowClassInfoOf<InfoConfig>(), Core::RowClassInfoOf<LevelConfig>(),
        Core::RowClassInfoOf<Core::PB::SolarTermsConfig>(), Core::RowClassInfoOf<Core::PB::RemindConfig>()};
    return kClasses;
}

} // namespace Vek::Module::ImperialCity
