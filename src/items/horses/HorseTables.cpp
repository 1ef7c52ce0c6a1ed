/*
 * Lists the horse row classes twice, once to register them with a configuration manager and once
 * to describe them. A new table belongs in both lists, otherwise it is registered without being
 * described, or the reverse.
 */
#include "data/config/ConfigManager.h"
#include "items/horses/HorseTableRows.h"

#include <string>

namespace Vek::Module::Horse {
namespace {

// The comma fold calls Register once per type, from left to right.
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
    // Static because the returned span only points at the array; a local one would be gone after
    // the return.
    static const Core::RowClassInfo kClasses[] = {
        Core::RowClassInfoOf<Core::PB::HorseInfoConfig>(),
        Core::RowClassInfoOf<Core::PB::HorsePropConfig>(),
        Core::RowClassInfoOf<Core::PB::HorseSecondSkillConfig>(),
        Core::RowClassInfoOf<Core::PB::HorseSoulConfig>(),
        Core::RowClassInfoOf<Core::PB::HorseSoulEffectConfig>(),
        Core::RowClassInfoOf<Core::PB::HorseSoulExchgConfig>(),
        Core::RowClassInfoOf<Core::PB::HorseSoulExpConfig>(),
        Core::RowClassInfoOf<Core::PB::HorseAwakeConfig>(),
        Core::RowClassInfoOf<Core::PB::HorseIdentitfyConfig>(),
    };
    return kClasses;
}

} // namespace Vek::Module::Horse
