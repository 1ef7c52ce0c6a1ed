#include "data/config/DataConfigRows.h"

#include "data/config/ConfigManager.h"
#include "proto/MessageDescriptor.h"

#include <string>
#include <type_traits>

namespace Vek::Core {

void RegisterDataConfigs(ConfigManager& manager) {
    manager.Register<PB::ConstVarsConfig>();
    manager.Register<PB::Exp>();
    manager.Register<PB::HeroAvatarConfig>();
    manager.Register<PB::HeroCardAssets>();
    manager.Register<PB::GlobalPVPRuleConfig>();
    manager.Register<PB::GlobalPVPRewardConfig>();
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
}

namespace {
template <class K>
std::string KeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>)
        return key;
    else
        return std::to_string(key);
}

template <class T>
constexpr RowClassInfo Info() {
    return {ConfigRow<T>::fullName, ConfigRow<T>::path.assetName, &T::kDescriptor,
            [](const PB::Message& row) { return KeyText(ConfigRow<T>::KeyOf(static_cast<const T&>(row))); }};
}
} // namespace

std::span<const RowClassInfo> DataConfigRowClasses() {
    static const RowClassInfo kClasses[] = {
        Info<PB::ConstVarsConfig>(),        Info<PB::Exp>(),
        Info<PB::HeroAvatarConfig>(),       Info<PB::HeroCardAssets>(),
        Info<PB::GlobalPVPRuleConfig>(),    Info<PB::GlobalPVPRewardConfig>(),
        Info<PB::HeroFightCharaConfig>(),   Info<PB::HeroFightDrawConfig>(),
        Info<PB::HeroFightNameConfig>(),    Info<PB::HeroFightQuestConfig>(),
        Info<PB::WorkshopPlusConfig>(),     Info<PB::WorkshopPlusMenuConfig>(),
        Info<PB::WorkshopPlusPropConfig>(), Info<PB::WorkshopPlusStepConfig>(),
        Info<PB::WorkshopPartConfig>(),     Info<PB::WorkshopConfig>(),
        Info<PB::WorkshopPropConfig>(),     Info<PB::WorkshopUpstepPropConfig>(),
        Info<PB::MinionCardsConfig>(),      Info<PB::DragonCityConfig>(),
        Info<PB::DragonProcessConfig>(),    Info<PB::DragonQuestConfig>(),
        Info<PB::DragonRewardConfig>(),     Info<PB::DarkHeroCenterConfig>(),
        Info<PB::DarkHeroDestinyConfig>(),  Info<PB::DarkHeroGrowConfig>(),
        Info<PB::DarkHeroTalentConfig>(),   Info<PB::LibraryConfig>(),
        Info<PB::LibraryFlagConfig>(),      Info<PB::LibraryPageConfig>(),
        Info<PB::FestivalPresentsConfig>(), Info<PB::HeroCollectConfig>(),
        Info<PB::ActivityTaurusConfig>(),   Info<PB::AnniversaryConfig>(),
        Info<PB::AnswerEmojiConfig>(),      Info<PB::AnswerNpcConfig>(),
        Info<PB::AnswerNpcMsgConfig>(),     Info<PB::AnswerRewardConfig>(),
        Info<PB::AnswersConfig>(),          Info<PB::RuneConfig>(),
        Info<PB::RuneLevelConfig>(),        Info<PB::RepairEventConfig>(),
        Info<PB::MinionCardsPropConfig>(),  Info<PB::MinionRewardConfig>(),
        Info<PB::MinionTrainLevelConfig>(), Info<PB::VisitrFiendConfig>(),
    };
    return kClasses;
}

} // namespace Vek::Core
