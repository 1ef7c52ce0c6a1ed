/*
 * Registers the seal row types with the configuration manager and lists their class information.
 * The two functions name the same six types separately, so a new table has to be added to both.
 */
#include "data/config/ConfigManager.h"
#include "items/seals/SealTableRows.h"

#include <string>

namespace Vek::Module::Seal {
namespace {

// The comma fold calls Register once for each type, from left to right.
template <class... T>
void RegisterAll(Core::ConfigManager& manager) {
    (manager.Register<T>(), ...);
}

} // namespace

void RegisterSealTables(Core::ConfigManager& manager) {
    RegisterAll<Core::PB::SealConfig, Core::PB::SealPropConfig, Core::PB::SealStripeConfig,
                Core::PB::SealWeakUpConfig, Core::PB::ReforceConfig, Core::PB::HoroscopeConfig>(manager);
}

std::span<const Core::RowClassInfo> SealTableRowClasses() {
    // The array is static because the returned span only points into it; a local array would be
    // gone on return.
    static const Core::RowClassInfo kClasses[] = {Core::RowClassInfoOf<Core::PB::SealConfig>(),
                                                  Core::RowClassInfoOf<Core::PB::SealPropConfig>(),
                                                  Core::RowClassInfoOf<Core::PB::SealStripeConfig>(),
                                                  Core::RowClassInfoOf<Core::PB::SealWeakUpConfig>(),
                                                  Core::RowClassInfoOf<Core::PB::ReforceConfig>(),
                                                  Core::RowClassInfoOf<Core::PB::HoroscopeConfig>()};
    return kClasses;
}

} // namespace Vek::Module::Seal
