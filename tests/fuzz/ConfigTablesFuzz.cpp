// Every configuration table of the client by kind: the first two bytes pick one of the
// tables that the registrars of all the folders register (in full-name order), the rest
// is that table's blob: its row list, or for a table with its own loader that loader's
// message. The blob arrives in a bundle of its own and the table is filled from it
// through the manager, as on a feature's first request.

#include "FuzzKit.h"
#include "activities/daily/AdviceTables.h"
#include "activities/daily/DailyTables.h"
#include "activities/quests/QuestConfig.h"
#include "activities/schedule/ActControlConfig.h"
#include "activities/shop/events/SnatchTables.h"
#include "activities/shop/events/WorshipTables.h"
#include "activities/shop/firework/FireworkTables.h"
#include "activities/shop/race/RaceTables.h"
#include "activities/shop/store/ShopTables.h"
#include "activities/shop/vip/VipTables.h"
#include "activities/signin/RegisterTables.h"
#include "activities/timed/OpenActTables.h"
#include "battle/core/model/BattleTables.h"
#include "data/config/ConfigManager.h"
#include "data/config/DataConfigRows.h"
#include "engine/bundle/Asset.h"
#include "guild/model/GuildTables.h"
#include "heroes/barracks/BarrackTechTables.h"
#include "heroes/core/HeroTableRows.h"
#include "heroes/formation/FormationTables.h"
#include "heroes/lordskills/MasterSkillTables.h"
#include "heroes/treasure/PreciousTables.h"
#include "hud/HudTableRows.h"
#include "items/accessories/AccessoryTableRows.h"
#include "items/core/ItemTables.h"
#include "items/equipment/EquipmentTableRows.h"
#include "items/gemrefine/GemRefineTables.h"
#include "items/horses/HorseTableRows.h"
#include "items/legendeq/LegendEqTables.h"
#include "items/seals/SealTableRows.h"
#include "login/LoginInjectables.h"
#include "nationwar/tables/NationWarTables.h"
#include "player/city/CityTableRows.h"
#include "player/farm/FarmTables.h"
#include "player/lord/ImperialDecreeManager.h"
#include "player/props/PropertyManager.h"
#include "proto/Codec.h"
#include "proto/ConfigInfoList.h"
#include "pve/bosses/BossTables.h"
#include "pve/campaign/DungeonTables.h"
#include "pve/dragonhunt/DragonHuntModel.h"
#include "pve/herosoul/HSDupModel.h"
#include "pve/tower/TowerTables.h"
#include "pve/trial/TrialTables.h"
#include "pve/trialdup/TrialDupTables.h"
#include "pve/triones/TrionesTables.h"
#include "pvp/arena/ContestTables.h"
#include "pvp/nobility/NobilityTables.h"
#include "pvp/siege/tables/SiegeTables.h"
#include "social/SocialInjectables.h"
#include "ui/template/UiConfigRows.h"

#include <map>
#include <string>
#include <vector>

namespace Vek::Fuzz {
namespace {

namespace M = Vek::Module;

// The registrars the client's wiring adds, folder by folder (the data folder's own
// tables are registered by every CollectConfigs, before these).
constexpr Core::ConfigManager::Registrar kTableRegistrars[] = {
    &Utils::RegisterHudTables,
    &M::UI::RegisterUiConfigs,
    &Core::RegisterLoginConfigs,
    &M::Props::RegisterPropsConfigs,
    &M::Chat::RegisterSocialConfigs,
    &M::Activity::RegisterScheduleTables,
    &M::Activity::RegisterQuestTables,
    &M::Activity::RegisterSignInTables,
    &M::Activity::RegisterAdviceTables,
    &M::Activity::RegisterTimedActivityTables,
    &M::Activity::RegisterDailyTables,
    &M::HorseRacing::RegisterRaceTables,
    &M::Shop::RegisterShopTables,
    &M::Vip::RegisterVipTables,
    &M::Worship::RegisterWorshipTables,
    &M::Snatch::RegisterSnatchTables,
    &M::Firework::RegisterFireworkTables,
    &M::Battle::RegisterBattleTables,
    &M::Guild::RegisterGuildTables,
    &M::Hero::RegisterHeroTables,
    &M::UIFormation::RegisterFormationTables,
    &M::BarrackTech::RegisterBarrackTechTables,
    &M::MasterSkill::RegisterMasterSkillTables,
    &M::RegisterPreciousTables,
    &M::Inventory::RegisterItemTables,
    &M::Inventory::RegisterEquipmentTables,
    &M::Inventory::RegisterAccessoryTables,
    &M::GemRefine::RegisterGemRefineTables,
    &M::LegendEquip::RegisterLegendEqTables,
    &M::Horse::RegisterHorseTables,
    &M::Seal::RegisterSealTables,
    &M::NationWar::RegisterNationWarTables,
    &M::NationWar::RegisterSiegeTables,
    &M::NationWar::RegisterContestTables,
    &M::NationWar::RegisterNobilityTables,
    &M::ImperialCity::RegisterCityTables,
    &M::Farmland::RegisterFarmTables,
    &M::LordInfo::RegisterLordTables,
    &M::Dungeon::RegisterDungeonTables,
    &M::Trial::RegisterTrialTables,
    &M::TrialDup::RegisterTrialDupTables,
    &M::RegisterTowerTables,
    &M::Triones::RegisterTrionesTables,
    &M::RegisterBossTables,
    &M::DragonHunt::RegisterDragonHuntTables,
    &M::HeroSoulDup::RegisterHSDupTables,
};

struct TableKind {
    std::string fullName;
    std::string assetName;
    Core::ConfigManager::Registrar registrar;
};

// Every table of the registry with the registrar that registers it, listed once; a
// later registrar's table replaces an earlier one's of the name, as in CollectConfigs.
const std::vector<TableKind>& TableKinds() {
    static const std::vector<TableKind> kinds = [] {
        std::map<std::string, TableKind> byName;
        const auto add = [&byName](Core::ConfigManager::Registrar registrar) {
            Core::ConfigManager scratch;
            registrar(scratch);
            for (const auto& table : scratch.RegisteredTables())
                byName[std::string(table.fullName)] = {std::string(table.fullName),
                                                       std::string(table.assetName), registrar};
        };
        add(&Core::RegisterDataConfigs);
        for (Core::ConfigManager::Registrar registrar : kTableRegistrars) add(registrar);
        std::vector<TableKind> all;
        for (auto& entry : byName) all.push_back(std::move(entry.second));
        return all;
    }();
    return kinds;
}

} // namespace
} // namespace Vek::Fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Vek::Core;
    Vek::Fuzz::QuietLogs();
    if (size < 2) return 0;
    const auto& kinds = Vek::Fuzz::TableKinds();
    const Vek::Fuzz::TableKind& kind = kinds[(data[0] | data[1] << 8) % kinds.size()];

    PB::ConfigInfoList list;
    PB::ConfigInfo& info = list.datas.emplace_back();
    info.name(kind.assetName);
    info.content(PB::Bytes(data + 2, data + size));
    const PB::Bytes bundle = PB::Encode(list);

    // Only the folder's own registrar runs: the table starts empty, and the input does
    // not pay for registering the whole registry again.
    static ConfigManager* manager = new ConfigManager();
    manager->Cleanup();
    kind.registrar(*manager);
    manager->parseBinary("config", std::make_shared<Vek::Engine::TextAsset>(
                                       "config", std::string(bundle.begin(), bundle.end())));
    if (!manager->RequestRegistered(kind.fullName)) __builtin_trap(); // the kind is registered
    return 0;
}
