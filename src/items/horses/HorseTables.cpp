#include "data/config/ConfigManager.h"
#include "items/horses/HorseTableRows.h"

#include <string>

namespace Vek::Module::Horse {
namespace {

template <class T>
constexpr Core::RowClassInfo Info() {
    return {Core::ConfigRow<T>::fullName, Core::ConfigRow<T>::path.assetName, &T::kDescriptor,
            [](const Core::PB::Message& row) {
                return std::to_string(Core::ConfigRow<T>::KeyOf(static_cast<const T&>(row)));
            }};
}

template <class... T>
void RegisterAll(Core::ConfigManager& manager) {
    (manager.Register<T>(), ...);
}

} // namespace

void RegisterHorseTables(Core::ConfigManager& manager) {
    RegisterAll<Core::PB::HorseInfoConfig, Core::PB::HorsePropConfig, Core::PB::HorseSecondSkillConfig,
                Core::PB::HorseSoulConfig, Core::PB::HorseSoulEffectConfig, Core::PB::HorseSoulExchgConfig,
                Core::PB::HorseSoulExpConfig, Core::PB::HorseAwakeConfig, Core::PB::HorseIdentitfyConfig>(
        manager);
}

std::span<const Core::RowClassInfo> HorseTableRowClasses() {
    static const Core::RowClassInfo kClasses[] = {
        Info<Core::PB::HorseInfoConfig>(),        Info<Core::PB::HorsePropConfig>(),
        Info<Core::PB::HorseSecondSkillConfig>(), Info<Core::PB::HorseSoulConfig>(),
        Info<Core::PB::HorseSoulEffectConfig>(),  Info<Core::PB::HorseSoulExchgConfig>(),
        Info<Core::PB::HorseSoulExpConfig>(),     Info<Core::PB::HorseAwakeConfig>(),
        Info<Core::PB::HorseIdentitfyConfig>(),
    };
    return kClasses;
}

} // namespace Vek::Module::Horse
