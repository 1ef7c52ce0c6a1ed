// The configuration tables the client registers, under the names content bundles are found
// by: every row class under its full name (namespace and class) and its blob. A content
// server that ships the tables under these names is read.

#include "ClientRoot.h"
#include "FlowWatch.h"
#include "HeadlessRun.h"
#include "PeerActivity.h"

#include "data/config/ConfigManager.h"
#include "engine/inject/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace Vek::App {
namespace {

// Compares the tables a started client registers with a fixed list of class names and blobs. The
// test starts the client without a window, lets a few frames plug the features in, has the
// configuration manager collect its tables, and copies them into a map keyed by full class name.
// Each expected row is looked up, compared and taken out of the map, so what is left at the end
// was registered without being listed. The comparison therefore works in both directions, and a
// table added to, renamed in or removed from the client needs the same change in the list.
struct RegisteredName {
    // The lookup key, matched letter for letter. Namespaces follow no single pattern: RuleConfig
    // has none, Module.Library.LibraryConfig lacks the leading Vek, and others nest deeper, as
    // Vek.Module.LegendEquip.Config.LegendEqBossConfig does. Unusual spellings such as
    // LegendQusetConfig belong to the name and must stay as they are. A name may stand in the list
    // only once, because its entry leaves the map on the first match and a second row would be
    // reported as not registered.
    const char* fullName;
    // The content name, which cannot be worked out from the class: ShopConfig reads "store" and
    // GemRefineQuestConfig reads "trade_quest". Case counts too, as in "workshopTransform_menu"
    // beside "workshoptransform_prop". Two classes may share one blob; OpenActConfig and
    // OpenActLuaConfig both read "new_server_activity", which is why the test looks tables up by
    // class name and not by blob.
    const char* blob;
};

// The registration table of the configuration manager, in its order: row class with its
// namespace, and blob; then the tables registered for the scripts.
constexpr RegisteredName kRegistered[] = {
    {"BfieldCityConfig", "NationsClash_city"},
    {"BfieldRewardConfig", "NationsClash_reward"},
    {"GlobalPVPRuleConfig", "GlobalPVP_rule"},
    {"GlobalPVPRewardConfig", "GlobalPVP_reward"},
    {"RedHeroConfig", "redhero"},
    {"RedHeroGrowupConfig", "redhero_growup"},
    {"HeroFightCharaConfig", "herofight_chara"},
    {"HeroFightDrawConfig", "herofight_draw"},
    {"HeroFightNameConfig", "herofight_hero"},
    {"HeroFightQuestConfig", "herofight_quest"},
    {"NanbanWarBuffConfig", "barbarian_buff"},
    {"NationWarRuleConfig", "NationWar_rule"},
    {"NationWarBuffConfig", "NationWar_buff"},
    {"NationWarCardConfig", "NationWar_strategy"},
    {"NobilityConfig", "nobility"},
    {"RedHeroGiftConfig", "redhero_gift"},
    {"RedHeroSpellConfig", "redhero_spell"},
    {"RuleConfig", "rule"},
    {"HoroscopeConfig", "horoscope"},
    {"ReforceConfig", "reforce"},
    {"SealConfig", "seal"},
    {"SealPropConfig", "seal_prop"},
    {"SealStripeConfig", "seal_stripe"},
    {"SealWeakUpConfig", "seal_weakup"},
    {"Vek.Module.GlobalPVPUtCityConfig", "globalpvput_city"},
    {"Vek.Module.GlobaPVPUtRewardConfig", "globalpvput_reward"},
    {"Vek.Module.ImperialDecreeConfig", "imperial_decree"},
    {"Vek.Module.PreciousForgeConfig", "precious_forge"},
    {"Vek.Module.PreciousLevelConfig", "precious_level"},
    {"Vek.Module.PreciousRuneConfig", "precious_rune"},
    {"Vek.Module.TowerBossConfig", "tower_boss"},
    {"Vek.Module.TowerCardConfig", "tower_card"},
    {"Vek.Module.TowerLevelConfig", "tower_level"},
    {"Vek.Module.Worship.WorshipConfig", "worship"},
    {"Vek.Module.Worship.WorshipGeemConfig", "worship_gem"},
    {"Vek.Module.WorkshopPlus.WorkshopPlusConfig", "workshoptransform"},
    {"Vek.Module.WorkshopPlus.WorkshopPlusMenuConfig", "workshopTransform_menu"},
    {"Vek.Module.WorkshopPlus.WorkshopPlusPropConfig", "workshoptransform_prop"},
    {"Vek.Module.WorkshopPlus.WorkshopPlusStepConfig", "workshoptransform_step"},
    {"Vek.Module.Workshop.WorkshopPartConfig", "workshop_part"},
    {"Vek.Module.Workshop.WorkshopConfig", "workshop"},
    {"Vek.Module.Workshop.WorkshopPropConfig", "workshop_prop"},
    {"Vek.Module.Workshop.WorkshopUpstepPropConfig", "workshop_upstep_prop"},
    {"Vek.Module.Vip.TopupConfig", "topup"},
    {"Vek.Module.Vip.VipConfig", "vip"},
    {"Vek.Module.Vip.VipPlusConfig", "super_vipvip"},
    {"Vek.Module.VioletHero.VioletHeroGrowupConfig", "violethero_growup"},
    {"Vek.Module.VioletHero.VioletHeroLevelConfig", "violethero_level"},
    {"Vek.Module.VioletHero.VioletheroConfig", "violethero"},
    {"Vek.Module.Triones.TrionesArmyConfig", "triones_army"},
    {"Vek.Module.Triones.TrionesTierConfig", "triones_tier"},
    {"Vek.Module.TrialDup.TrialDupConfig", "redHero_dungeon"},
    {"Vek.Module.Trial.TrialConfig", "trial"},
    {"Vek.Module.Sysmsg.MessageData", "sysmsg"},
    {"Vek.Module.SolarTerms.SolarTermsConfig", "solarTerms"},
    {"Vek.Module.Snatch.SnatchRewardConfig", "snatch_reward"},
    {"Vek.Module.Signet.SignetConfig", "signet"},
    {"Vek.Module.Siege.SiegeConfig", "siege_type"},
    {"Vek.Module.Shop.DialougeConfig", "dialouge_content"},
    {"Vek.Module.Shop.ShopConfig", "store"},
    {"Vek.Module.Remind.RemindConfig", "remind"},
    {"Vek.Module.Register.RegisterAddUpConfig", "total_sign"},
    {"Vek.Module.Register.RegisterConfig", "daily_sign"},
    {"Vek.Module.Quest.QuestConfig", "quest"},
    {"Vek.Module.OpenServiceActivity.OpenActConfig", "new_server_activity"},
    {"Vek.Module.OpenServiceActivity.ShareParamConfig", "share"},
    {"Vek.Module.OpenServiceActivity.WonderVipConfig", "wonder_vip"},
    {"Vek.Module.OpenServiceActivity.OrderBuyConfig", "order_buy"},
    {"Vek.Module.OpenServiceActivity.TurnTableConfig", "turntable"},
    {"Vek.Module.Minion.MinionCardsConfig", "minionCards"},
    {"Vek.Module.MasterSkill.MasterSkillConfig", "master_skill"},
    {"Vek.Module.MasterSkill.MasterSkillGridConfig", "master_skill_grid"},
    {"Vek.Module.MainUI.BuyStaminaConfig", "buy_stamina"},
    {"Vek.Module.Loading.MainLoadingConfig", "MainLoadingText"},
    {"Vek.Module.LegendEquip.Config.LegendEqBossConfig", "legend_boss"},
    {"Vek.Module.LegendEquip.Config.LegendEqForgeConfig", "legend_enhance"},
    {"Vek.Module.LegendEquip.Config.LegendEqPosConfig", "LegendEquipPosition"},
    {"Vek.Module.LegendEquip.Config.LegendEqQuenchConfig", "legend_quench"},
    {"Vek.Module.LegendEquip.Config.LegendEqRefineConfig", "legend_refine"},
    {"Vek.Module.LegendEquip.Config.LegendEqUnsealConfig", "legend_unseal"},
    {"Vek.Module.LegendEquip.Config.LegendEqUpStepConfig", "legend_step"},
    {"Vek.Module.ImperialCity.ImperialCityStructureInfoConfig", "manor"},
    {"Vek.Module.ImperialCity.ImperialCityStructureLevelConfig", "manor_structure"},
    {"Vek.Module.HorseRacing.HRaceEventConfig", "race_event"},
    {"Vek.Module.HorseRacing.HRaceHorseConfig", "race_horse"},
    {"Vek.Module.HorseRacing.HRaceTraitConfig", "race_trait"},
    {"Vek.Module.HeroSoulDup.HSDRewardConfig", "hero_soul_reward"},
    {"Vek.Module.Hero.HeroConfig", "hero"},
    {"Vek.Module.Hero.HeroGrowupConfig", "hero_growup"},
    {"Vek.Module.Hero.HeroPropConfig", "hero_prop"},
    {"Vek.Module.Hero.HeroUpstepConfig", "hero_upstep_prop"},
    {"Vek.Module.Hero.HeroUpstepItemConfig", "hero_upstep_item"},
    {"Vek.Module.Hero.HeroYokeConfig", "yoke"},
    {"Vek.Module.Hero.LegendHeroConfig", "legend_hero"},
    {"Vek.Module.Hero.LegendQusetConfig", "legend_quset"},
    {"Vek.Module.GuildPlunder.GPNpcLegion", "guild_clash_npc"},
    {"Vek.Module.GuildPlunder.GPQuestConfig", "guild_clash_quest"},
    {"Vek.Module.GuildPlunder.GPRewardConfig", "guild_clash_reward"},
    {"Vek.Module.GuildWar.GWCardConfig", "guild_war_card"},
    {"Vek.Module.GuildWar.GWConfig", "guild_war"},
    {"Vek.Module.GuildWar.GWRewardConfig", "guild_war_reward"},
    {"Vek.Module.GuildCraft.GCraftText", "warfare_text"},
    {"Vek.Module.GuildCraft.GuildCraftCityConfig", "warfare_city"},
    {"Vek.Module.Guild.GuildAccessConfig", "guild_access"},
    {"Vek.Module.Guild.GuildRecentConfig", "guild_recent"},
    {"Vek.Module.Guild.GuildRetrialConfig", "guild_retrial"},
    {"Vek.Module.Guild.GuildConfig", "guild"},
    {"Vek.Module.GoldHero.GoldHeroConfig", "goldhero"},
    {"Vek.Module.GoldHero.GoldHeroDivineConfig", "goldhero_out"},
    {"Vek.Module.GoldHero.GoldHeroGrowConfig", "goldhero_grow"},
    {"Vek.Module.GoldHero.GoldHeroPropConfig", "goldhero_prop"},
    {"Vek.Module.GoldHero.GoldHeroQuestConfig", "goldhero_quest"},
    {"Vek.Module.GoldHero.GoldHeroSpellConfig", "goldhero_spell"},
    {"Vek.Module.GemRefine.GemRefineQuestConfig", "trade_quest"},
    {"Vek.Module.GemBoss.GemBossConfig", "gem_boss"},
    {"Vek.Module.UIFormation.FormationConfig", "formation"},
    {"Vek.Module.UIFormation.FormationSkillConfig", "formation_skill"},
    {"Vek.Module.UIFormation.FormationUpgradeConfig", "formation_update"},
    {"Vek.Module.Forge.DarkheroPelletConfig", "darkhero_pellet"},
    {"Vek.Module.Firework.FortressConfig", "actdungeon"},
    {"Vek.Module.Firework.FortressLayerConfig", "actdungeon_visibleRule"},
    {"Vek.Module.Farmland.FarmBlockConfig", "farm_block"},
    {"Vek.Module.Farmland.FarmLevelConfig", "farm_level"},
    {"Vek.Module.EquipBoss.EquipBossConfig", "equip_boss"},
    {"Vek.Module.Dungeon.DungeonChapterConfig", "dungeon_chapter"},
    {"Vek.Module.Dungeon.DungeonLevelConfig", "dungeon_level"},
    {"Vek.Module.DragonHunt.DragonHuntConfig", "precious_out"},
    {"Vek.Module.DragonCity.DragonCityConfig", "dragon_city"},
    {"Vek.Module.DragonCity.DragonProcessConfig", "dragon_process"},
    {"Vek.Module.DragonCity.DragonQuestConfig", "dragon_quest"},
    {"Vek.Module.DragonCity.DragonRewardConfig", "dragon_reward"},
    {"Vek.Module.Inventory.DiamondsConfig", "diamonds"},
    {"Vek.Module.Inventory.HorseAwakeConfig", "horse_wake"},
    {"Vek.Module.Inventory.HorseIdentitfyConfig", "horse_identify"},
    {"Vek.Module.Inventory.HorseInfoConfig", "horse_info"},
    {"Vek.Module.Inventory.HorsePropConfig", "horse_prop_get"},
    {"Vek.Module.Inventory.HorseSecondSkillConfig", "horse_secondaryskill"},
    {"Vek.Module.Inventory.HorseSoulConfig", "horse_soul"},
    {"Vek.Module.Inventory.HorseSoulEffectConfig", "horse_soul_effect"},
    {"Vek.Module.Inventory.HorseSoulExchgConfig", "horse_soul_exchg"},
    {"Vek.Module.Inventory.HorseSoulExpConfig", "horse_soul_exp"},
    {"Vek.Module.Inventory.AccessoryConfig", "accessory"},
    {"Vek.Module.Inventory.EnhanceConfig", "enhance"},
    {"Vek.Module.Inventory.EquipRefineConfig", "item_refine"},
    {"Vek.Module.Inventory.EquipmentConfig", "equipment"},
    {"Vek.Module.Inventory.ItemConfig", "item"},
    {"Vek.Module.Inventory.ItemConfineConfig", "item_confine"},
    {"Vek.Module.Inventory.ItemCraftConfig", "craft"},
    {"Vek.Module.Inventory.ItemEvolveConfig", "item_evolve"},
    {"Vek.Module.Inventory.ItemProp", "item_prop"},
    {"Vek.Module.Inventory.ItemSetConfig", "item_set"},
    {"Vek.Module.Inventory.ItemSrcCfg", "item_source"},
    {"Vek.Module.Inventory.ItemAssembleSet", "item_assemble"},
    {"Vek.Module.Inventory.ItemTypeConfig", "item_type"},
    {"Vek.Module.DarkHero.DarkHeroCenterConfig", "darkhero_center_growup"},
    {"Vek.Module.DarkHero.DarkHeroDestinyConfig", "darkhero_destiny"},
    {"Vek.Module.DarkHero.DarkHeroGrowConfig", "darkhero_growup"},
    {"Vek.Module.DarkHero.DarkHeroTalentConfig", "darkhero_destiny_talent"},
    {"Vek.Module.Daily.DailyConfig", "daily"},
    {"Vek.Module.Contest.ContestRankConfig", "contest"},
    {"Vek.Module.CommonUI.ImageSizeConfig", "image_size"},
    {"Vek.Module.CarmotHero.CarmotGrowUpConfig", "carmothero_growup"},
    {"Vek.Module.CarmotHero.CarmotTalentConfig", "carmot_talent"},
    {"Vek.Module.CarmotHero.ContestPaidRewardConfig", "contest_paid_reward"},
    {"Vek.Module.CarmotHero.CornucopiaRewardConfig", "cornucopia"},
    {"Vek.Module.CarmotHero.PaidRebateConfig", "paid_rebate"},
    {"Vek.Module.CarmotHero.TreasureAdvancedConfig", "treasure_advanced"},
    {"Vek.Module.CarmotHero.VIPInheritConfig", "vip_inherit"},
    {"Vek.Module.CarmotHero.VIPInheritRewardConfig", "vip_inherit_reward"},
    {"Vek.Module.BarrackTech.BarrackTechInfoConfig", "barrack_tech"},
    {"Vek.Module.BarrackTech.BarrackTechLevelConfig", "barrack_tech_level"},
    {"Vek.Module.Advice.AdviceConfig", "advice"},
    {"Vek.Module.Advice.AqConfig", "advice_quest"},
    {"Vek.Module.ActControl.ActControlConfig", "actcontrol"},
    {"Vek.Module.Battle.BattlePreviewConfig", "battle_preview"},
    {"Vek.Module.Battle.BattleTypeConfig", "battleType"},
    {"Vek.Module.NationWar.NationWarCityConfig", "NationWar_city"},
    {"Vek.Module.NationWar.NationWarRewardConfig", "NationWar_reward"},
    {"Vek.Module.NationWar.NationWarTaskConfig", "NationWar_quest"},
    {"Vek.Module.NationWar.NWUnionConfig", "NationWar_path"},
    {"Vek.Core.ConstVarsConfig", "const_vars"},
    {"Vek.Core.ChannelMapConfig", "channel_map"},
    {"Vek.Core.Exp", "hero_exp"},
    {"Vek.Core.HeroAvatarConfig", "hero_avatar"},
    {"Vek.Core.HeroCardAssets", "hero_card"},
    {"Vek.Core.MailConfig", "mail"},
    {"Module.Library.LibraryConfig", "library"},
    {"Module.Library.LibraryFlagConfig", "library_flag"},
    {"Module.Library.LibraryPageConfig", "library_page"},
    {"Vek.Module.Props.PropConfigLoader", "property"},
    {"Vek.Module.Player.RandomNameConfig", "random_name"},
    {"Vek.Module.Harmony.HarmonyConfig", "harmony_words"},
    // Beside them, for the scripts: the timed activities' smaller row and the activity menu.
    {"Vek.Module.OpenServiceActivity.OpenActLuaConfig", "new_server_activity"},
    {"Vek.Module.OpenServiceActivity.ActivityMenu", "activity_menu"},
};

// Apart from the check for the manager, the checks here do not stop the test, so one run lists the
// missing tables, the wrong blobs and the extra tables together. The order of registration is not
// compared, since the map sorts by name; the list keeps the manager's order only to be easier to
// read beside it.
TEST(ConfigRegistrationTest, EveryTableIsRegisteredUnderItsRowClassAndBlob) {
    // The registry is filled before the root receives it, and it is declared first, so it outlives
    // the root and the scene, which are destroyed in reverse order.
    Engine::TypeRegistry registry;
    ClientRoot::RegisterInjectables(registry);
    Engine::Scene scene;
    const std::filesystem::path save = std::filesystem::path(VEK_TEST_BINARY_DIR) / "config-registration";
    // Saved data from an earlier run could change how the client starts, so the folder is emptied
    // first. On a first run there is nothing to remove, which remove_all does not treat as an
    // error. The folder has its own name under the test build directory, so only this test's data
    // is deleted.
    std::filesystem::remove_all(save);
    // Switched before the root is built, so the client starts on virtual time already. The same
    // clock is handed to the headless run below, and the frames then do not depend on how fast the
    // machine is.
    const std::shared_ptr<Engine::VirtualClockSource> clock = Engine::Time::UseVirtualClock();
    // The content path is joined from two string literals at compile time, so VEK_BINARY_DIR has
    // to be defined as a quoted string. Content is read from the build tree, while anything the
    // client saves goes to the emptied folder.
    ClientRoot root(registry, {.dataFolder = VEK_BINARY_DIR "/content", .persistentFolder = save});
    // A few frames plug the features in, as they are before the data initialisation
    // collects the tables.
    FlowWatch flow{nullptr};
    // Declared before the run that is given it, as are the scene, the clock and the flow watch, so
    // these still exist when the run is destroyed.
    PeerActivity peers;
    HeadlessRun run(scene, *clock, peers, flow);
    // Added before Run, so the root gets its after-frame call from the first frame on. The hook
    // refers to the root without owning it, which works because the root is declared earlier and
    // outlives the run.
    run.AddFrameHook([&root] { root.AfterFrame(); });
    // The limit is a number of frames, not a time. It has to be high enough for the features to
    // plug in; with too few frames their tables would show up below as not registered.
    run.Run({.maxFrames = 10});
    Core::ConfigManager* manager = Core::ConfigManager::instance;
    // The pointer is null if starting the client did not create the manager. This check ends the
    // test at once, because the lines below call through the pointer.
    ASSERT_NE(manager, nullptr);
    // Called by hand, because the short run ends before the data initialisation that would
    // normally collect the tables. It must come after the frames, when the features are in place,
    // and before RegisteredTables is read.
    manager->CollectConfigs();

    // Holds copies of the names, so entries can be removed while matching without touching the
    // manager's own list. Being sorted, it also reports leftover tables in a stable order from run
    // to run.
    std::map<std::string, std::string> registered;
    // If a full name were to appear twice, emplace would keep the first blob and ignore the later
    // one, so the comparison below uses the first registration of a class.
    for (const Core::ConfigManager::RegisteredTable& table : manager->RegisteredTables())
        registered.emplace(table.fullName, table.assetName);
    // For the row of Vek.Module.Shop.ShopConfig, the lookup finds the entry under that name,
    // compares its blob with "store" and then removes it.
    for (const RegisteredName& expected : kRegistered) {
        const auto found = registered.find(expected.fullName);
        if (found == registered.end()) {
            // The loop moves on to the next row here, because the end iterator may be neither read
            // nor erased.
            ADD_FAILURE() << expected.fullName << " is not registered";
            continue;
        }
        // The left side is a std::string, so the text is compared and not the pointers. The class
        // name is added to the message, since the blobs alone would not show which row differs.
        EXPECT_EQ(found->second, expected.blob) << expected.fullName;
        // Comes after the comparison, since erasing makes the iterator invalid. The entry is
        // removed even when the blob is wrong, so that the mismatch is reported once and not again
        // as an extra table.
        registered.erase(found);
    }
    // Whatever remains has no row in the list. A class renamed in the client thus gives two
    // failures, the old name as not registered and the new one here, and the blob printed beside
    // it helps to pair them.
    for (const auto& [name, blob] : registered) ADD_FAILURE() << "also registered: " << name << " " << blob;
    // As the client ends: the root lets go of its services, then the scene's objects go.
    root.Detach();
    // Called explicitly while the root, the clock and the registry still exist. Left to the
    // destructors, the scene would go after the root and the clock, because it is declared before
    // them.
    scene.Shutdown();
}

} // namespace
} // namespace Vek::App
