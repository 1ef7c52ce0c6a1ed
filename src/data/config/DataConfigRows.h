/*
 * One declaration per row class ties a proto message to its table, and two functions pass the
 * classes on to the manager and to tools. When a blob is read, ConfigSet runs the key expression
 * on each decoded row and indexes the row under the result. The expression must therefore give a
 * different value for each row of a blob: one repeat empties the table and ends in DuplicateKey.
 * Where one field is not enough, the key packs several fields as groups of decimal digits, and a
 * lookup has to build the same number.
 */
#pragma once
// The row classes this subsystem defines, as the configuration manager sees them:
// registered name, blob, key type and key. Tables marked "not registered" are
// reached only by a request that registers them on the spot.

#include "data/config/ConfigRow.h"

#include <span>

#include "proto/ActivityTaurusConfig.h"
#include "proto/AnniversaryConfig.h"
#include "proto/AnswerEmojiConfig.h"
#include "proto/AnswerNpcConfig.h"
#include "proto/AnswerNpcMsgConfig.h"
#include "proto/AnswerRewardConfig.h"
#include "proto/AnswersConfig.h"
#include "proto/ChannelMapConfig.h"
#include "proto/ConstVarsConfig.h"
#include "proto/DarkHeroCenterConfig.h"
#include "proto/DarkHeroDestinyConfig.h"
#include "proto/DarkHeroGrowConfig.h"
#include "proto/DarkHeroTalentConfig.h"
#include "proto/DragonCityConfig.h"
#include "proto/DragonProcessConfig.h"
#include "proto/DragonQuestConfig.h"
#include "proto/DragonRewardConfig.h"
#include "proto/Exp.h"
#include "proto/FestivalPresentsConfig.h"
#include "proto/GlobaPVPUtRewardConfig.h"
#include "proto/GlobalPVPRewardConfig.h"
#include "proto/GlobalPVPRuleConfig.h"
#include "proto/GlobalPVPUtCityAreaConfig.h"
#include "proto/GlobalPVPUtCityConfig.h"
#include "proto/GlobalPVPUtCityGroupConfig.h"
#include "proto/GlobalPVPUtLevelConfig.h"
#include "proto/GlobalPVPUtNpcConfig.h"
#include "proto/HeroAvatarConfig.h"
#include "proto/HeroCardAssets.h"
#include "proto/HeroCollectConfig.h"
#include "proto/HeroFightCharaConfig.h"
#include "proto/HeroFightDrawConfig.h"
#include "proto/HeroFightNameConfig.h"
#include "proto/HeroFightQuestConfig.h"
#include "proto/LibraryConfig.h"
#include "proto/LibraryFlagConfig.h"
#include "proto/LibraryPageConfig.h"
#include "proto/MinionCardsConfig.h"
#include "proto/MinionCardsPropConfig.h"
#include "proto/MinionRewardConfig.h"
#include "proto/MinionTrainLevelConfig.h"
#include "proto/RepairEventConfig.h"
#include "proto/RuneConfig.h"
#include "proto/RuneLevelConfig.h"
#include "proto/VisitrFiendConfig.h"
#include "proto/WorkshopConfig.h"
#include "proto/WorkshopPartConfig.h"
#include "proto/WorkshopPlusConfig.h"
#include "proto/WorkshopPlusMenuConfig.h"
#include "proto/WorkshopPlusPropConfig.h"
#include "proto/WorkshopPlusStepConfig.h"
#include "proto/WorkshopPropConfig.h"
#include "proto/WorkshopUpstepPropConfig.h"

namespace Vek::Core {
// A forward declaration is enough for the reference parameter below and keeps the manager's header
// out of each file that needs only the rows.
class ConfigManager;

// Registers this subsystem's tables, in their fixed order; run by CollectConfigs.
void RegisterDataConfigs(ConfigManager& manager);

// Every row class of this subsystem, registered or not, for tools that write
// table blobs (the content compiler).
std::span<const RowClassInfo> DataConfigRowClasses();

} // namespace Vek::Core

// In the last argument, row is the decoded row whose key is wanted. These lines stand at global
// scope, after the namespace is closed.
VEK_CONFIG_ROW(ConstVarsConfig, "Vek.Core", "const_vars", std::int32_t, row.id());
// The one text key in this list. Its table uses the string form of KeyIndex, so lookups take a
// string_view and build no string.
VEK_CONFIG_ROW(ChannelMapConfig, "Vek.Core", "channel_map", std::string, row.origin());
// Keyed by level, so the blob can hold one row per level.
VEK_CONFIG_ROW(Exp, "Vek.Core", "hero_exp", std::int32_t, row.level());
VEK_CONFIG_ROW(HeroAvatarConfig, "Vek.Core", "hero_avatar", std::int32_t, row.id());
VEK_CONFIG_ROW(HeroCardAssets, "Vek.Core", "hero_card", std::int32_t, row.id());
// This table and the next have unsigned keys, so their type is ConfigSet<std::uint32_t, ...>,
// unrelated to a set of the same row with std::int32_t keys.
VEK_CONFIG_ROW(GlobalPVPRuleConfig, "", "GlobalPVP_rule", std::uint32_t, row.id());
VEK_CONFIG_ROW(GlobalPVPRewardConfig, "", "GlobalPVP_reward", std::uint32_t, row.id());
VEK_CONFIG_ROW(GlobaPVPUtRewardConfig, "Vek.Module", "globalpvput_reward", std::int32_t, row.Id());
VEK_CONFIG_ROW(GlobalPVPUtCityAreaConfig, "", "GlobalPVPUt_cityarea", std::int32_t, row.Id());
VEK_CONFIG_ROW(GlobalPVPUtCityConfig, "Vek.Module", "globalpvput_city", std::int32_t, row.cityId());
VEK_CONFIG_ROW(GlobalPVPUtCityGroupConfig, "", "GlobalPVPUt_citygroup", std::int32_t, row.Id());
VEK_CONFIG_ROW(GlobalPVPUtLevelConfig, "", "GlobalPVPUt_level", std::int32_t, row.Id());
VEK_CONFIG_ROW(GlobalPVPUtNpcConfig, "", "GlobalPVPUt_npc", std::int32_t, row.npcId());
VEK_CONFIG_ROW(HeroFightCharaConfig, "", "herofight_chara", std::int32_t, row.id());
VEK_CONFIG_ROW(HeroFightDrawConfig, "", "herofight_draw", std::int32_t, row.id());
// The asset name ends in hero while the class says Name; search for both when tracing this table.
VEK_CONFIG_ROW(HeroFightNameConfig, "", "herofight_hero", std::int32_t, row.id());
VEK_CONFIG_ROW(HeroFightQuestConfig, "", "herofight_quest", std::int32_t, row.id());
// id 12 with starLevel 5 gives 1205. starLevel has two digits: id 1 with starLevel 100 would give
// 200, the same as id 2 with starLevel 0. The u suffix makes the arithmetic unsigned for 32-bit
// fields, so an oversized product wraps instead of being undefined.
VEK_CONFIG_ROW(WorkshopPlusConfig, "Vek.Module.WorkshopPlus", "workshoptransform", std::int32_t,
               KeyFormula(row.starLevel() + row.id() * 100u));
VEK_CONFIG_ROW(WorkshopPlusMenuConfig, "Vek.Module.WorkshopPlus", "workshopTransform_menu", std::int32_t,
               row.id());
// Digits from the left are id, then two each for starLevel, stepCount and starCount: 3, 2, 4, 5
// gives 3020405. The sum passes the largest std::int32_t, 2147483647, from id 2148 on.
VEK_CONFIG_ROW(WorkshopPlusPropConfig, "Vek.Module.WorkshopPlus", "workshoptransform_prop", std::int32_t,
               KeyFormula(row.id() * 1000000u + row.starLevel() * 10000u + row.stepCount() * 100u +
                          row.starCount()));
// The factor is 1000 here, not 100, which leaves three digits for serviceLevel: id 2 with
// serviceLevel 15 gives 2015.
VEK_CONFIG_ROW(WorkshopPlusStepConfig, "Vek.Module.WorkshopPlus", "workshoptransform_step", std::int32_t,
               KeyFormula(row.serviceLevel() + row.id() * 1000u));
// stage and part have one digit each: id 7, stage 3, part 2 gives 732, but stage 10 would carry
// into the id and give the keys of id 8.
VEK_CONFIG_ROW(WorkshopPartConfig, "Vek.Module.Workshop", "workshop_part", std::int32_t,
               KeyFormula(row.id() * 100u + row.stage() * 10u + row.part()));
VEK_CONFIG_ROW(WorkshopConfig, "Vek.Module.Workshop", "workshop", std::int32_t, row.id());
// The groups differ in width: two digits for starLevel, one for partId, two for partStage, one for
// partLevel. Values 2, 3, 4, 5, 6 give 2034056.
VEK_CONFIG_ROW(WorkshopPropConfig, "Vek.Module.Workshop", "workshop_prop", std::int32_t,
               KeyFormula(row.id() * 1000000u + row.starLevel() * 10000u + row.partId() * 1000u +
                          row.partStage() * 10u + row.partLevel()));
// The same formula as WorkshopPlusConfig; equal numbers do not clash, since each table has its own
// index.
VEK_CONFIG_ROW(WorkshopUpstepPropConfig, "Vek.Module.Workshop", "workshop_upstep_prop", std::int32_t,
               KeyFormula(row.starLevel() + row.id() * 100u));
VEK_CONFIG_ROW(MinionCardsConfig, "Vek.Module.Minion", "minionCards", std::int32_t, row.id());
VEK_CONFIG_ROW(DragonCityConfig, "Vek.Module.DragonCity", "dragon_city", std::int32_t, row.id());
VEK_CONFIG_ROW(DragonProcessConfig, "Vek.Module.DragonCity", "dragon_process", std::int32_t, row.stage());
VEK_CONFIG_ROW(DragonQuestConfig, "Vek.Module.DragonCity", "dragon_quest", std::int32_t, row.id());
// type 2 with num 7 gives 207, so num must stay below 100.
VEK_CONFIG_ROW(DragonRewardConfig, "Vek.Module.DragonCity", "dragon_reward", std::int32_t,
               KeyFormula(row.num() + row.type() * 100u));
VEK_CONFIG_ROW(DarkHeroCenterConfig, "Vek.Module.DarkHero", "darkhero_center_growup", std::int32_t,
               row.level());
VEK_CONFIG_ROW(DarkHeroDestinyConfig, "Vek.Module.DarkHero", "darkhero_destiny", std::int32_t, row.id());
// main_id, sub_id and level have one digit each: destiny_id 4 with 2, 3 and 5 gives 4235. A level
// of 10 would give the key of the next sub_id at level 0.
VEK_CONFIG_ROW(DarkHeroGrowConfig, "Vek.Module.DarkHero", "darkhero_growup", std::int32_t,
               KeyFormula(row.destiny_id() * 1000u + row.main_id() * 100u + row.sub_id() * 10u +
                          row.level()));
VEK_CONFIG_ROW(DarkHeroTalentConfig, "Vek.Module.DarkHero", "darkhero_destiny_talent", std::int32_t,
               row.id());
VEK_CONFIG_ROW(LibraryConfig, "Module.Library", "library", std::int32_t, row.bookId());
VEK_CONFIG_ROW(LibraryFlagConfig, "Module.Library", "library_flag", std::int32_t, row.flagId());
VEK_CONFIG_ROW(LibraryPageConfig, "Module.Library", "library_page", std::int32_t, row.pageId());
VEK_CONFIG_ROW(FestivalPresentsConfig, "", "Giftlist", std::int32_t, row.keyid()); // not registered
VEK_CONFIG_ROW(HeroCollectConfig, "", "hero_collect", std::int32_t, row.level());  // not registered
VEK_CONFIG_ROW(ActivityTaurusConfig, "", "festival_Sign", std::int32_t, row.id()); // not registered
VEK_CONFIG_ROW(AnniversaryConfig, "", "celebration", std::int32_t, row.id());      // not registered
VEK_CONFIG_ROW(AnswerEmojiConfig, "", "quiz_emoji", std::int32_t, row.id());       // not registered
// Here id is the low part and quzi_count the high one: id 12 with quzi_count 3 gives 312.
VEK_CONFIG_ROW(AnswerNpcConfig, "", "quiz_npc", std::int32_t,
               KeyFormula(row.id() + row.quzi_count() * 100u));                     // not registered
// Keyed by heroid alone, so a second row for the same heroid counts as a duplicate.
VEK_CONFIG_ROW(AnswerNpcMsgConfig, "", "quiz_npc_msg", std::int32_t, row.heroid()); // not registered
VEK_CONFIG_ROW(AnswerRewardConfig, "", "quiz_rewardshow", std::int32_t, row.id());  // not registered
VEK_CONFIG_ROW(AnswersConfig, "", "quiz_question", std::int32_t, row.id());         // not registered
VEK_CONFIG_ROW(RuneConfig, "Vek.Module.Rune", "runes", std::int32_t, row.key());    // not registered
VEK_CONFIG_ROW(RuneLevelConfig, "Vek.Module.Rune", "runes_level", std::int32_t,
               row.level());                                                   // not registered
VEK_CONFIG_ROW(RepairEventConfig, "", "repiar_event", std::int32_t, row.id()); // not registered
// id 41 at level 9 gives 4109.
VEK_CONFIG_ROW(MinionCardsPropConfig, "Vek.Module.Minion", "minionCardsProp", std::int32_t,
               KeyFormula(row.level() + row.id() * 100u)); // not registered
VEK_CONFIG_ROW(MinionRewardConfig, "Vek.Module.Minion", "minionReward", std::int32_t,
               row.level()); // not registered
// Here level is the high part: level 6, step 2 gives 602.
VEK_CONFIG_ROW(MinionTrainLevelConfig, "Vek.Module.Minion", "minion_trainLevel", std::int32_t,
               KeyFormula(row.step() + row.level() * 100u));                               // not registered
VEK_CONFIG_ROW(VisitrFiendConfig, "Vek.Module", "library_travel", std::int32_t, row.Id()); // not registered
