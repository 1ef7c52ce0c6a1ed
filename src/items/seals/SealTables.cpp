#include "data/config/ConfigManager.h"
#include "items/seals/SealTableRows.h"

#include <string>

namespace Vek::Module::Seal {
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

void RegisterSealTables(Core::ConfigManager& manager) {
    RegisterAll<Core::PB::SealConfig, Core::PB::SealPropConfig, Core::PB::SealStripeConfig,
                Core::PB::SealWeakUpConfig>(manager);
}

std::span<const Core::RowClassInfo> SealTableRowClasses() {
    static const Core::RowClassInfo kClasses[] = {
        Info<Core::PB::SealConfig>(), Info<Core::PB::SealPropConfig>(), Info<Core::PB::SealStripeConfig>(),
        Info<Core::PB::SealWeakUpConfig>()};
    return kClasses;
}

} // namespace Vek::Module::Seal
