// The configuration bundle: its list of table blobs, indexed, and the rows of every
// table this library registers parsed from them.

#include "FuzzKit.h"
#include "data/config/ConfigManager.h"
#include "data/config/DataConfigRows.h"
#include "engine/bundle/Asset.h"

using namespace Vek::Core;

namespace {

template <class... Rows>
void ParseTables(ConfigManager& manager) {
    (manager.GetConfig<typename ConfigRow<Rows>::Key, Rows>(), ...);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Vek::Fuzz::QuietLogs();
    ConfigManager manager;
    manager.CollectConfigs();
    manager.parseBinary("config", std::make_shared<Vek::Engine::TextAsset>(
                                      "config", std::string(Vek::Fuzz::Text(data, size))));
    ParseTables<PB::ConstVarsConfig, PB::Exp, PB::HeroAvatarConfig, PB::HeroCardAssets,
                PB::GlobalPVPRuleConfig, PB::GlobalPVPRewardConfig, PB::HeroFightCharaConfig,
                PB::HeroFightDrawConfig, PB::HeroFightNameConfig, PB::HeroFightQuestConfig,
                PB::WorkshopPlusConfig, PB::WorkshopPlusMenuConfig, PB::WorkshopPlusPropConfig,
                PB::WorkshopPlusStepConfig, PB::WorkshopPartConfig, PB::WorkshopConfig,
                PB::WorkshopPropConfig, PB::WorkshopUpstepPropConfig, PB::MinionCardsConfig,
                PB::DragonCityConfig, PB::DragonProcessConfig, PB::DragonQuestConfig, PB::DragonRewardConfig,
                PB::DarkHeroCenterConfig, PB::DarkHeroDestinyConfig, PB::DarkHeroGrowConfig,
                PB::DarkHeroTalentConfig, PB::LibraryConfig, PB::LibraryFlagConfig, PB::LibraryPageConfig>(
        manager);
    return 0;
}
