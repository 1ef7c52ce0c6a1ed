/*
 * Feeds the row classes into the configuration system through two hand-kept lists.
 * RegisterDataConfigs registers one table per listed class with the manager it is given;
 * DataConfigRowClasses leaves the manager alone and returns a view of a static array of class
 * descriptions. Each registered class is also in the array, which holds twenty more and has its
 * own order, so neither list can stand in for the other. A new table needs its VEK_CONFIG_ROW line
 * first, then an array entry, and a Register line only if it is to be registered up front.
 */
#include "data/config/DataConfigRows.h"

#include "data/config/ConfigManager.h"
#include "data/config/LoadingConfigRows.h"
#include "proto/MessageDescriptor.h"

#include <string>
#include <type_traits>

namespace Vek::Core {

// The calls pass only a type; the table takes its name, asset path and key from the row
// declaration of that class, so those are changed there and not here. The order of the lines is
// the order of registration, so a line put in the middle shifts every table after it.
void RegisterDataConfigs(ConfigManager& manager) {
    // ConstVarsTable is the ConfigSet of this class, the one ConstVars reads its constants from.
    manager.Register<PB::ConstVarsConfig>();
    manager.Register<PB::ChannelMapConfig>();
    manager.Register<PB::Exp>();
    manager.Register<PB::HeroAvatarConfig>();
    manager.Register<PB::HeroCardAssets>();
    manager.Register<PB::GlobalPVPRuleConfig>();
    manager.Register<PB::GlobalPVPRewardConfig>();
    manager.Register<PB::GlobaPVPUtRewardConfig>();
    manager.Register<PB::GlobalPVPUtCityConfig>();
    manager.Register<PB::HeroFightCharaConfig>();
    manager.Register<PB::HeroFightDrawConfig>();
    manager.Register<PB::HeroFightNameConfig>();
    manager.Register<PB::HeroFightQuestConfig>();
    manager.Register<PB::WorkshopPlusConfig>();
    manager.Register<PB::WorkshopPlusMenuConfig>();
    manager.Register<PB::WorkshopPlusPropConfig>();
    manager.Register<PB::WorkshopPlusStepConfig>();
    manager.Register<PB::WorkshopPartConfig>();
    manager.Register<PB::WorkshopConfig>();
    manager.Register<PB::WorkshopPropConfig>();
    manager.Register<PB::WorkshopUpstepPropConfig>();
    manager.Register<PB::MinionCardsConfig>();
    manager.Register<PB::DragonCityConfig>();
    manager.Register<PB::DragonProcessConfig>();
    manager.Register<PB::DragonQuestConfig>();
    manager.Register<PB::DragonRewardConfig>();
    manager.Register<PB::DarkHeroCenterConfig>();
    manager.Register<PB::DarkHeroDestinyConfig>();
    manager.Register<PB::DarkHeroGrowConfig>();
    manager.Register<PB::DarkHeroTalentConfig>();
    manager.Register<PB::LibraryConfig>();
    manager.Register<PB::LibraryFlagConfig>();
    manager.Register<PB::LibraryPageConfig>();
    // The row declaration of this class is in LoadingConfigRows.h, not DataConfigRows.h, which is
    // why this file includes both.
    manager.Register<PB::MainLoadingConfig>();
}

std::span<const RowClassInfo> DataConfigRowClasses() {
    // Built on the first call and kept until the program ends; the language runs this
    // initialisation once even when several threads call together. The array has no written size,
    // so a new entry lengthens the returned span by itself.
    static const RowClassInfo kClasses[] = {
        RowClassInfoOf<PB::ConstVarsConfig>(),
        RowClassInfoOf<PB::ChannelMapConfig>(),
        RowClassInfoOf<PB::Exp>(),
        RowClassInfoOf<PB::MainLoadingConfig>(),
        RowClassInfoOf<PB::HeroAvatarConfig>(),
        RowClassInfoOf<PB::HeroCardAssets>(),
        RowClassInfoOf<PB::GlobalPVPRuleConfig>(),
        RowClassInfoOf<PB::GlobalPVPRewardConfig>(),
        RowClassInfoOf<PB::HeroFightCharaConfig>(),
        RowClassInfoOf<PB::HeroFightDrawConfig>(),
        RowClassInfoOf<PB::HeroFightNameConfig>(),
        RowClassInfoOf<PB::HeroFightQuestConfig>(),
        RowClassInfoOf<PB::WorkshopPlusConfig>(),
        RowClassInfoOf<PB::WorkshopPlusMenuConfig>(),
        RowClassInfoOf<PB::WorkshopPlusPropConfig>(),
        RowClassInfoOf<PB::WorkshopPlusStepConfig>(),
        RowClassInfoOf<PB::WorkshopPartConfig>(),
        RowClassInfoOf<PB::WorkshopConfig>(),
        RowClassInfoOf<PB::WorkshopPropConfig>(),
        RowClassInfoOf<PB::WorkshopUpstepPropConfig>(),
        RowClassInfoOf<PB::MinionCardsConfig>(),
        RowClassInfoOf<PB::DragonCityConfig>(),
        RowClassInfoOf<PB::DragonProcessConfig>(),
        RowClassInfoOf<PB::DragonQuestConfig>(),
        RowClassInfoOf<PB::DragonRewardConfig>(),
        RowClassInfoOf<PB::DarkHeroCenterConfig>(),
        RowClassInfoOf<PB::DarkHeroDestinyConfig>(),
        RowClassInfoOf<PB::DarkHeroGrowConfig>(),
        RowClassInfoOf<PB::DarkHeroTalentConfig>(),
        RowClassInfoOf<PB::LibraryConfig>(),
        RowClassInfoOf<PB::LibraryFlagConfig>(),
        RowClassInfoOf<PB::LibraryPageConfig>(),
        RowClassInfoOf<PB::FestivalPresentsConfig>(),
        RowClassInfoOf<PB::HeroCollectConfig>(),
        RowClassInfoOf<PB::ActivityTaurusConfig>(),
        RowClassInfoOf<PB::AnniversaryConfig>(),
        RowClassInfoOf<PB::AnswerEmojiConfig>(),
        RowClassInfoOf<PB::AnswerNpcConfig>(),
        RowClassInfoOf<PB::AnswerNpcMsgConfig>(),
        RowClassInfoOf<PB::AnswerRewardConfig>(),
        RowClassInfoOf<PB::AnswersConfig>(),
        RowClassInfoOf<PB::RuneConfig>(),
        RowClassInfoOf<PB::RuneLevelConfig>(),
        RowClassInfoOf<PB::RepairEventConfig>(),
        RowClassInfoOf<PB::MinionCardsPropConfig>(),
        RowClassInfoOf<PB::MinionRewardConfig>(),
        RowClassInfoOf<PB::MinionTrainLevelConfig>(),
        RowClassInfoOf<PB::VisitrFiendConfig>(),
        RowClassInfoOf<PB::GlobaPVPUtRewardConfig>(),
        RowClassInfoOf<PB::GlobalPVPUtCityAreaConfig>(),
        RowClassInfoOf<PB::GlobalPVPUtCityConfig>(),
        RowClassInfoOf<PB::GlobalPVPUtCityGroupConfig>(),
        RowClassInfoOf<PB::GlobalPVPUtLevelConfig>(),
        RowClassInfoOf<PB::GlobalPVPUtNpcConfig>(),
    };
    // The span only views the array. Because the array is static, callers may keep the span after
    // the call; a plain local array would leave it dangling.
    return kClasses;
}

} // namespace Vek::Core
