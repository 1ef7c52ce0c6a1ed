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
    manager.Register<Core::PB::LegendEqUpStepConfig>();
    manager.Register<Core::PB::LegendEqUnsealConfig>();
    manager.Register<Core::PB::RedHeroConfig>();
    manager.Register<Core::PB::RedHeroGiftConfig>();
    manager.Register<Core::PB::RedHeroGrowupConfig>();
    manager.Register<Core::PB::GoldHeroConfig>();
    manager.Register<Core::PB::GoldHeroDivineConfig>();
    manager.Register<Core::PB::VioletheroConfig>();
    manager.Register<Core::PB::VioletHeroGrowupConfig>();
    manager.Register<Core::PB::VioletHeroLevelConfig>();
    manager.Register<Core::PB::CarmotTalentConfig>();
    manager.Register<Core::PB::CarmotGrowUpConfig>();
    manager.Register<Core::PB::CornucopiaRewardConfig>();
    manager.Register<Core::PB::TreasureAdvancedConfig>();
}

std::span<const Core::RowClassInfo> HeroTableRowClasses() {
    static const Core::RowClassInfo kClasses[] = {
        Info<Core::PB::HeroConfig>(),
        Info<Core::PB::HeroGrowupConfig>(),
        Info<Core::PB::HeroPropConfig>(),
        Info<Core::PB::HeroUpstepConfig>(),
        Info<Core::PB::HeroUpstepItemConfig>(),
        Info<Core::PB::HeroYokeConfig>(),
        Info<Core::PB::LegendHeroConfig>(),
        Info<Core::PB::LegendQusetConfig>(),
        Info<Core::PB::LegendEqUpStepConfig>(),
        Info<Core::PB::LegendEqUnsealConfig>(),
        Info<Core::PB::RedHeroConfig>(),
        Info<Core::PB::RedHeroGiftConfig>(),
        Info<Core::PB::RedHeroGrowupConfig>(),
        Info<Core::PB::GoldHeroConfig>(),
        Info<Core::PB::VioletheroConfig>(),
        Info<Core::PB::CarmotTalentConfig>(),
        Info<Core::PB::GoldHeroDivineConfig>(),
        Info<Core::PB::GoldHeroGrowConfig>(),
        Info<Core::PB::GoldHeroPropConfig>(),
        Info<Core::PB::GoldHeroQuestConfig>(),
        Info<Core::PB::GoldHeroSpellConfig>(),
        Info<Core::PB::VioletHeroGrowupConfig>(),
        Info<Core::PB::VioletHeroLevelConfig>(),
        Info<Core::PB::CarmotGrowUpConfig>(),
        Info<Core::PB::ContestPaidRewardConfig>(),
        Info<Core::PB::CornucopiaRewardConfig>(),
        Info<Core::PB::PaidRebateConfig>(),
        Info<Core::PB::TreasureAdvancedConfig>(),
        Info<Core::PB::VIPInheritConfig>(),
        Info<Core::PB::VIPInheritRewardConfig>(),
    };
    return kClasses;
}

} // namespace Vek::Module::Hero
