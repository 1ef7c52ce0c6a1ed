/*
 * Lists the hero row classes twice: once to register their tables with the configuration manager,
 * once as plain descriptions for code that needs the classes without a manager. Both lists hold
 * the same 31 classes, in different orders. Each entry relies on the VEK_CONFIG_ROW line for its
 * class in HeroTableRows.h. The two functions share no state and can be called in either order.
 */
#include "data/config/ConfigManager.h"
#include "heroes/core/HeroTableRows.h"
#include "proto/MessageDescriptor.h"

#include <string>

namespace Vek::Module::Hero {
// Keeps nothing of the manager between calls. There is no guard here, so a second call repeats
// every Register call.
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
    manager.Register<Core::PB::RedHeroSpellConfig>();
    manager.Register<Core::PB::GoldHeroConfig>();
    // The order parts from HeroTableRowClasses here: the first 15 entries match, then this list
    // keeps each line's script tables next to its main table, while the other puts all 14 of them
    // after CarmotTalentConfig. A position in one list therefore says nothing about the other.
    manager.Register<Core::PB::GoldHeroDivineConfig>();
    manager.Register<Core::PB::GoldHeroGrowConfig>();
    manager.Register<Core::PB::GoldHeroPropConfig>();
    manager.Register<Core::PB::GoldHeroQuestConfig>();
    manager.Register<Core::PB::GoldHeroSpellConfig>();
    manager.Register<Core::PB::VioletheroConfig>();
    manager.Register<Core::PB::VioletHeroGrowupConfig>();
    manager.Register<Core::PB::VioletHeroLevelConfig>();
    manager.Register<Core::PB::CarmotTalentConfig>();
    manager.Register<Core::PB::CarmotGrowUpConfig>();
    manager.Register<Core::PB::ContestPaidRewardConfig>();
    manager.Register<Core::PB::CornucopiaRewardConfig>();
    manager.Register<Core::PB::PaidRebateConfig>();
    manager.Register<Core::PB::TreasureAdvancedConfig>();
    manager.Register<Core::PB::VIPInheritConfig>();
    manager.Register<Core::PB::VIPInheritRewardConfig>();
}

// The returned span points into a function-local static, so it stays valid after the call; the
// caller gets a view, not a copy.
std::span<const Core::RowClassInfo> HeroTableRowClasses() {
    // Built once, on the first call, even when several threads arrive together.
    static const Core::RowClassInfo kClasses[] = {
        Core::RowClassInfoOf<Core::PB::HeroConfig>(),
        Core::RowClassInfoOf<Core::PB::HeroGrowupConfig>(),
        Core::RowClassInfoOf<Core::PB::HeroPropConfig>(),
        Core::RowClassInfoOf<Core::PB::HeroUpstepConfig>(),
        Core::RowClassInfoOf<Core::PB::HeroUpstepItemConfig>(),
        Core::RowClassInfoOf<Core::PB::HeroYokeConfig>(),
        Core::RowClassInfoOf<Core::PB::LegendHeroConfig>(),
        Core::RowClassInfoOf<Core::PB::LegendQusetConfig>(),
        Core::RowClassInfoOf<Core::PB::LegendEqUpStepConfig>(),
        Core::RowClassInfoOf<Core::PB::LegendEqUnsealConfig>(),
        Core::RowClassInfoOf<Core::PB::RedHeroConfig>(),
        Core::RowClassInfoOf<Core::PB::RedHeroGiftConfig>(),
        Core::RowClassInfoOf<Core::PB::RedHeroGrowupConfig>(),
        Core::RowClassInfoOf<Core::PB::RedHeroSpellConfig>(),
        Core::RowClassInfoOf<Core::PB::GoldHeroConfig>(),
        Core::RowClassInfoOf<Core::PB::VioletheroConfig>(),
        Core::RowClassInfoOf<Core::PB::CarmotTalentConfig>(),
        Core::RowClassInfoOf<Core::PB::GoldHeroDivineConfig>(),
        Core::RowClassInfoOf<Core::PB::GoldHeroGrowConfig>(),
        Core::RowClassInfoOf<Core::PB::GoldHeroPropConfig>(),
        Core::RowClassInfoOf<Core::PB::GoldHeroQuestConfig>(),
        Core::RowClassInfoOf<Core::PB::GoldHeroSpellConfig>(),
        Core::RowClassInfoOf<Core::PB::VioletHeroGrowupConfig>(),
        Core::RowClassInfoOf<Core::PB::VioletHeroLevelConfig>(),
        Core::RowClassInfoOf<Core::PB::CarmotGrowUpConfig>(),
        Core::RowClassInfoOf<Core::PB::ContestPaidRewardConfig>(),
        Core::RowClassInfoOf<Core::PB::CornucopiaRewardConfig>(),
        Core::RowClassInfoOf<Core::PB::PaidRebateConfig>(),
        Core::RowClassInfoOf<Core::PB::TreasureAdvancedConfig>(),
        Core::RowClassInfoOf<Core::PB::VIPInheritConfig>(),
        Core::RowClassInfoOf<Core::PB::VIPInheritRewardConfig>(),
    };
    // The array converts to a span that carries its length, so a new entry needs no count changed.
    return kClasses;
}

} // namespace Vek::Module::Hero
