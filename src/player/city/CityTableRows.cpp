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

template <class T>
constexpr Core::RowClassInfo Info() {
    return {Core::ConfigRow<T>::fullName, Core::ConfigRow<T>::path.assetName, &T::kDescriptor,
            [](const Core::PB::Message& row) {
                return KeyText(Core::ConfigRow<T>::KeyOf(static_cast<const T&>(row)));
            }};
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
    static const Core::RowClassInfo kClasses[] = {Info<InfoConfig>(), Info<LevelConfig>(),
                                                  Info<Core::PB::SolarTermsConfig>(),
                                                  Info<Core::PB::RemindConfig>()};
    return kClasses;
}

} // namespace Vek::Module::ImperialCity
