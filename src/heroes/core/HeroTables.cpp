#include "data/config/ConfigManager.h"
#include "heroes/core/HeroTableRows.h"
#include "proto/MessageDescriptor.h"

#include <string>

namespace Vek::Module::Hero {
namespace {

template <class T>
constexpr Core::RowClassInfo Info() {
    return {Core::ConfigRow<T>::fullName, Core::ConfigRow<T>::path.assetName, &T::kDescriptor,
            [](const Core::PB::Message& row) {
                return std::to_string(Core::ConfigRow<T>::KeyOf(static_cast<const T&>(row)));
            }};
}

} // namespace

void RegisterHeroTables(Core::ConfigManager& manager) {
    manager.Register<Core::PB::HeroConfig>();
    manager.Register<Core::PB::HeroGrowupConfig>();
    manager.Register<Core::PB::HeroPropConfig>();
    manager.Register<Core::PB::HeroUpstepConfig>();
    manager.Register<Core::PB::HeroUpstepItemConfig>();
    manager.Register<Core::PB::HeroYokeConfig>();
    manager.Register<Core::PB::LegendHeroConfig>();
    manager.Register<Core::PB::LegendQusetConfig>();
}

std::span<const Core::RowClassInfo> HeroTableRowClasses() {
    static const Core::RowClassInfo kClasses[] = {
        Info<Core::PB::HeroConfig>(),           Info<Core::PB::HeroGrowupConfig>(),
        Info<Core::PB::HeroPropConfig>(),       Info<Core::PB::HeroUpstepConfig>(),
        Info<Core::PB::HeroUpstepItemConfig>(), Info<Core::PB::HeroYokeConfig>(),
        Info<Core::PB::LegendHeroConfig>(),     Info<Core::PB::LegendQusetConfig>(),
    };
    return kClasses;
}

} // namespace Vek::Module::Hero
