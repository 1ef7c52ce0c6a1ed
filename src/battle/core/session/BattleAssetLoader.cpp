/*
 * Walks the battle records from a legion down through troops, heroes, soldiers, skills and
 * effects, and appends a cell for each asset they need. A cell pairs an asset name with a callback
 * that puts the delivered asset into the loader inside the record. Static sets remember which
 * records the current pass has visited, so LoadBegin has to come before a new pass. A static list
 * collects the loaders met on the way, and UnloadAllAssets empties them again. Map and audio cells
 * stand apart from that list and hand their asset to a callback or to BattleUtility.
 */
#include "battle/core/session/BattleAssetLoader.h"

#include "battle/core/data/BundleAudioData.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/data/EmbeddedValues.h"
#include "battle/core/data/UnitRecords.h"
#include "battle/core/record/HeroInfo.h"
#include "battle/core/world/BattleUtility.h"
#include "core/Debugger.h"
#include "proto/MinionCardsConfig.h"

#include <algorithm>
#include <cstdint>

namespace Vek::Module::Battle {

// Plain pointers to loaders that live inside the records; the records must still exist when
// UnloadAllAssets runs.
std::vector<Core::IAssetLoader*> BattleAssetLoader::loadedAssets;
// Addresses of the records visited since the last LoadBegin, whatever their type.
std::set<const void*> BattleAssetLoader::loadedCache;
// Heroes need a set of their own, because one record can be loaded in two forms.
std::set<std::string> BattleAssetLoader::loadedHeroCache;

void BattleAssetLoader::LoadBegin() {
    // Without this a second pass would take the records of the first for done and queue nothing
    // for them. loadedAssets stays as it is, so loaders of earlier passes can still be unloaded.
    loadedCache.clear();
    loadedHeroCache.clear();
}

bool BattleAssetLoader::LoadCheck(const void* record) {
    // True on the first visit of a record, false on later ones and for null, which lets callers
    // pass optional pointers directly. The record is marked before its children are followed, and
    // that ends the recursion when a skill's effect leads back to the same skill.
    return record != nullptr && loadedCache.insert(record).second;
}

bool BattleAssetLoader::LoadHeroCheck(const void* record, bool isLegend) {
    if (record == nullptr) return false;
    // The key is the address, with a suffix for the legend form: a record at 4096 gives "4096" and
    // "4096_L", so each form passes once.
    const std::string key = std::to_string(reinterpret_cast<std::uintptr_t>(record)) + (isLegend ? "_L" : "");
    if (!loadedHeroCache.insert(key).second) return false;
    loadedCache.insert(record);
    return true;
}

namespace {

// The hero table names a hero's avatars; a hero the table gives no name keeps its record's own.
const std::string& TableName(const std::string& configured, const Core::AssetLoader& loader) {
    return configured.empty() ? loader.assetGUID : configured;
}

} // namespace

std::string BattleAssetLoader::HeroAvatarName(const std::string& avatar, const HeroInfo& hero) {
    // Without heroProp the level counts as 0 and the plain name is used. For a class 1 hero with
    // avatar "tower", level 12 gives "tower", levels 13 to 24 give "tower_1" and 25 upwards
    // "tower_2", the same steps as in TroopKey.
    const int level = hero.heroProp != nullptr ? hero.heroProp->level : 0;
    if (hero.config.clazz != 1 || level < 13) return avatar;
    return avatar + (level < 25 ? "_1" : "_2");
}

void BattleAssetLoader::LoadLegionData(const LegionData* legion, Cells& cells, bool force,
                                       const HeroInfos& heroes, const HeroInfo* refHero, bool hasOptional,
                                       int gameVar) {
    if (!LoadCheck(legion)) return;
    // heroes runs parallel to troops by index. A troop beyond its end gets a null hero: its hero
    // assets are then skipped, while its soldiers still load.
    for (std::size_t i = 0; i < legion->troops.size(); ++i)
        if (legion->troops[i] != nullptr)
            LoadTroopData(legion->troops[i], cells, force, i < heroes.size() ? heroes[i].get() : nullptr,
                          hasOptional, gameVar);
    if (legion->masterData != nullptr) LoadMasterData(legion->masterData, cells, force);
    if (legion->libraryData != nullptr) LoadLibraryData(legion->libraryData, cells, force);
    if (legion->siegeData != nullptr) {
        // The siege engine shows as the side's first class-1 hero.
        const auto siege = std::find_if(heroes.begin(), heroes.end(), [](const auto& hero) {
            return hero != nullptr && hero->config.clazz == 1;
        });
        if (siege != heroes.end()) LoadHeroData(legion->siegeData, cells, siege->get(), hasOptional);
    }
    // The reference troop is not part of the troops list, so its hero comes in separately.
    if (legion->refTroop != nullptr)
        LoadTroopData(legion->refTroop, cells, force, refHero, hasOptional, gameVar);
}

void BattleAssetLoader::LoadTroopData(const TroopData* troop, Cells& cells, bool force, const HeroInfo* hero,
                                      bool hasOptional, int gameVar) {
    if (troop == nullptr) {
        Core::Debugger::LogError("TroopData == null");
        return;
    }
    // A troop shared by several legions is loaded once, with the HeroInfo and switches of the
    // first caller.
    if (!LoadCheck(troop)) return;
    LoadHeroData(troop->heroData, cells, hero, hasOptional);
    // With this bit set in gameVar the hero is loaded but the soldiers are left out.
    if ((gameVar & rmBattleSoldier) != 0) return;
    // A new soldier record replaces the ordinary one; the two are not loaded together.
    const SoldierData* soldier =
        troop->newSoldierData != nullptr ? troop->newSoldierData : troop->soldierData;
    if (soldier != nullptr) LoadSoldierData(soldier, cells, force, hero, hasOptional);
}

void BattleAssetLoader::LoadHeroData(const HeroData* hero, Cells& cells, const HeroInfo* info,
                                     bool hasOptional) {
    // The HeroInfo decides form, skills and avatar name, so nothing can be chosen without it.
    if (hero == nullptr || info == nullptr) return;
    // These skills are queued ahead of the hero check. A repeated call does no harm, as
    // LoadSkillData skips skills already visited.
    if (info->isLegend) {
        if (hero->attackDataEx != nullptr) LoadSkillData(hero->attackDataEx, cells, true);
        if (hero->attackDataRed != nullptr && info->isRedHero)
            LoadSkillData(hero->attackDataRed, cells, true);
        // The red skill takes the place of the extended one, whereas the red attack above is
        // loaded in addition to the extended attack. A red hero without a red skill record falls
        // back to skillDataEx.
        if (hero->skillDataRed != nullptr && info->isRedHero)
            LoadSkillData(hero->skillDataRed, cells, true);
        else if (hero->skillDataEx != nullptr)
            LoadSkillData(hero->skillDataEx, cells, true);
        if (hero->skillViolet != nullptr && info->isViolethero) LoadSkillData(hero->skillViolet, cells, true);
    }
    if (info->isLegend && hasOptional) {
        // The legend form's own avatar comes with the optional asset pack.
        if (!LoadHeroCheck(hero, true)) return;
        // The avatar is left out here because the legend form keeps it in assetLoaderEx, filled
        // just below; the unit's normal loader stays untouched.
        LoadUnitData(hero, cells, true, false);
        Core::AssetLoader& legend = const_cast<HeroData*>(hero)->assetLoaderEx;
        LoadHeroAsset(legend, cells, true, TableName(info->config.heroLegendAssetName, legend));
        return;
    }
    if (!LoadHeroCheck(hero, false)) return;
    // Reached by ordinary heroes and by legends without the optional pack. The level suffix is
    // applied after the table's name is chosen, so it also extends a name taken from the record.
    LoadHeroUnitData(hero, cells,
                     HeroAvatarName(TableName(info->config.heroAssetName, hero->assetLoader), *info), true,
                     true);
}

namespace {

// The reference takes the object only when it is of the class the reference expects.
void Fill(Core::AssetLoader& target, const std::string& name, Engine::AssetPtr asset) {
    // The asset is dereferenced at once, so callers must rule out null first. On a mismatch the
    // loader keeps what it held.
    if (!target.IsOfAssetType(*asset)) {
        Core::Debugger::LogWarning("Asset " + name + " is a " + std::string(asset->TypeName()) + ", not a " +
                                   std::string(target.AssetType()) + "; not used");
        return;
    }
    target.SetAsset(std::move(asset));
}

} // namespace

void BattleAssetLoader::LoadHeroAsset(Core::AssetLoader& loader, Cells& cells, bool force,
                                      const std::string& name) {
    // An empty name is neither queued nor listed for unloading.
    if (name.empty()) {
        Core::Debugger::LogWarning("Null Asset GUID");
        return;
    }
    // force queues the asset even if the loader already holds one. LoadHeroData passes true, as
    // the wanted avatar depends on the HeroInfo and can differ from the one loaded before.
    if (!loader.isLoaded() || force) {
        Core::Debugger::Log("LoadHeroAsset " + loader.assetGUID + " " + name);
        Core::AssetLoader* target = &loader;
        // The callback keeps the loader's address and its own copy of the name. The record must
        // therefore stay in place until the cell has run, while the HeroInfo that supplied the
        // name may be gone by then.
        cells.push_back({.name = name, .cb = [target, name](const std::string&, Engine::AssetPtr asset) {
                             if (!asset) {
                                 Core::Debugger::LogWarning("Missing " + name + " ");
                                 return;
                             }
                             Fill(*target, name, std::move(asset));
                         }});
    }
    // Listed even when nothing was queued, so a loader that was already filled is unloaded as
    // well.
    loadedAssets.push_back(&loader);
}

void BattleAssetLoader::LoadUnitData(const UnitData* unit, Cells& cells, bool force, bool withAvatar) {
    // There is no visited check for the unit here; callers make it, since heroes are tracked by
    // form and other units by address alone.
    if (unit == nullptr) return;
    if (withAvatar) LoadAsset(const_cast<UnitData*>(unit)->assetLoader, cells, force);
    LoadUnitSkills(unit, cells, force);
}

void BattleAssetLoader::LoadHeroUnitData(const UnitData* unit, Cells& cells, const std::string& avatarName,
                                         bool force, bool withAvatar) {
    if (unit == nullptr) return;
    // Differs from LoadUnitData in taking the avatar's name from the caller instead of the
    // record's assetGUID.
    if (withAvatar) LoadHeroAsset(const_cast<UnitData*>(unit)->assetLoader, cells, force, avatarName);
    LoadUnitSkills(unit, cells, force);
}

void BattleAssetLoader::LoadUnitSkills(const UnitData* unit, Cells& cells, bool force) {
    // The unit must not be null; both callers have tested it.
    if (unit->attackData != nullptr) LoadSkillData(unit->attackData, cells, force);
    if (unit->skillData != nullptr) LoadSkillData(unit->skillData, cells, force);
}

namespace {

// A lord's or library skill, with the lord effects it plays.
void LoadLordSkill(const SkillData* skill, BattleAssetLoader::Cells& cells, bool force) {
    if (skill == nullptr) return;
    BattleAssetLoader::LoadSkillData(skill, cells, force);
    // A skill without models is reported, but its other effects are already queued and loading
    // goes on.
    if (skill->masterModels.empty())
        Core::Debugger::LogError(std::string(skill->Name()) + " missing masterModels");
    for (const FxData* fx : skill->masterModels) BattleAssetLoader::LoadFxData(fx, cells, force);
}

} // namespace

void BattleAssetLoader::LoadMasterData(const MasterData* master, Cells& cells, bool force) {
    if (!LoadCheck(master)) return;
    LoadUnitData(master, cells, force, true);
    for (const SkillData* skill : master->skills) LoadLordSkill(skill, cells, force);
}

void BattleAssetLoader::LoadLibraryData(const LibraryData* library, Cells& cells, bool force) {
    if (!LoadCheck(library)) return;
    for (const SkillData* skill : library->skills) LoadLordSkill(skill, cells, force);
}

void BattleAssetLoader::LoadSkillData(const SkillData* skill, Cells& cells, bool force) {
    if (!LoadCheck(skill)) return;
    // The three parts are optional, and LoadEffectData ignores a null one.
    LoadEffectData(skill->projectileData, cells, force);
    LoadEffectData(skill->waveData, cells, force);
    LoadEffectData(skill->chainData, cells, force);
    LoadEffectList(skill->effects, cells, force);
}

void BattleAssetLoader::LoadEffectList(const std::vector<EffectData*>& effects, Cells& cells, bool force) {
    for (const EffectData* effect : effects) LoadEffectData(effect, cells, force);
}

void BattleAssetLoader::LoadHealShieldData(const HealShieldData* healShield, Cells& cells, bool force) {
    // healShield itself must not be null and is not marked as visited; its two effects are checked
    // one by one in LoadFxData.
    LoadFxData(healShield->fxData, cells, force);
    LoadFxData(healShield->healFxData, cells, force);
}

void BattleAssetLoader::LoadEffectData(const EffectData* effect, Cells& cells, bool force) {
    if (effect == nullptr) return;
    // This has to come before the LoadCheck below. LoadFxData makes that check itself, so a record
    // marked here first would be turned away there and its asset never queued.
    if (const auto* fx = dynamic_cast<const FxData*>(effect)) return LoadFxData(fx, cells, force);
    if (const auto* healShield = dynamic_cast<const HealShieldData*>(effect))
        return LoadHealShieldData(healShield, cells, force);
    if (!LoadCheck(effect)) return;
    // The first matching class decides, so a class derived from one tested earlier would be
    // handled as that earlier one. An effect that matches none is marked as visited and adds no
    // cells.
    if (const auto* buff = dynamic_cast<const BuffData*>(effect)) {
        LoadEffectList(buff->effects, cells, force);
        LoadFxData(buff->fxbuff, cells, force);
    } else if (const auto* caster = dynamic_cast<const CasterEffectData*>(effect)) {
        if (caster->skillData == nullptr)
            Core::Debugger::LogError("CasterEffectData.skillData is null: " + std::string(caster->Name()));
        else
            LoadSkillData(caster->skillData, cells, force);
    } else if (const auto* chain = dynamic_cast<const ChainData*>(effect)) {
        // Any of the three may be null; LoadFxData drops it through LoadCheck.
        for (const FxData* fx : {chain->chainFxData, chain->damageFxData, chain->guideFxData})
            LoadFxData(fx, cells, force);
    } else if (const auto* legend = dynamic_cast<const LegendData*>(effect)) {
        LoadFxData(legend->fxData, cells, force);
    } else if (const auto* soul = dynamic_cast<const SoulChainData*>(effect)) {
        for (const FxData* fx : {soul->soulChainFxData, soul->casterFxData, soul->targetFxData})
            LoadFxData(fx, cells, force);
    } else if (const auto* projectile = dynamic_cast<const ProjectileData*>(effect)) {
        LoadFxData(projectile->projectile, cells, force);
        LoadFxData(projectile->AimFxdata, cells, force);
    } else if (const auto* wave = dynamic_cast<const WaveData*>(effect)) {
        LoadFxData(wave->wave, cells, force);
    } else if (const auto* property = dynamic_cast<const PropertyEffectData*>(effect)) {
        LoadFxData(property->fxData, cells, force);
    } else if (const auto* shield = dynamic_cast<const ShieldData*>(effect)) {
        LoadFxData(shield->fxData, cells, force);
    } else if (const auto* state = dynamic_cast<const StateEffectData*>(effect)) {
        LoadFxData(state->fxData, cells, force);
    } else if (const auto* revive = dynamic_cast<const ReviveData*>(effect)) {
        LoadFxData(revive->reviveEffect, cells, force);
    } else if (const auto* relief = dynamic_cast<const ReliefData*>(effect)) {
        for (const ReliefTroop& troop : relief->reliefs)
            if (troop.troop != nullptr) {
                // A fresh description of the troop's hero, without the optional pack or the player's
                // switches.
                const int heroId = troop.troop->heroData != nullptr ? troop.troop->heroData->heroId : 0;
                // The local pointer keeps the description alive for the call below, which is long
                // enough because the cells copy the names they need. A troop without hero data
                // asks for id 0.
                const std::shared_ptr<HeroInfo> hero = HeroInfo::CreateInstance(heroId, true);
                LoadTroopData(troop.troop, cells, force, hero.get(), false, 0);
            }
    }
}

void BattleAssetLoader::LoadFxData(const FxData* fx, Cells& cells, bool force) {
    // Effects are shared between skills, so this check keeps one effect from being queued several
    // times in a pass.
    if (!LoadCheck(fx)) return;
    LoadAsset(const_cast<FxData*>(fx)->assetLoader, cells, force);
}

void BattleAssetLoader::LoadEffectEntries(const std::vector<std::shared_ptr<EffectEntry>>& entries,
                                          Cells& cells, bool force) {
    // The entries are not marked themselves; repeated effects are caught further down by the
    // effect's own check.
    for (const std::shared_ptr<EffectEntry>& entry : entries)
        if (entry != nullptr) LoadEffectData(entry->effectData, cells, force);
}

void BattleAssetLoader::LoadOptionalData(const OptionalData* optional, Cells& cells, bool force) {
    if (!LoadCheck(optional)) return;
    for (const EffectEntry& entry : optional->effectEntries) LoadEffectData(entry.effectData, cells, force);
}

void BattleAssetLoader::LoadSoldierData(const SoldierData* soldier, Cells& cells, bool force,
                                        const HeroInfo* hero, bool isNewSoldier) {
    if (soldier == nullptr) {
        Core::Debugger::LogError("SoldierData = null");
        return;
    }
    // Troops can share a soldier record. The first one to arrive settles which avatar it gets, as
    // later calls stop here.
    if (!LoadCheck(soldier)) return;
    auto* record = const_cast<SoldierData*>(soldier);
    const Core::PB::MinionCardsConfig* card = hero != nullptr ? hero->buqusConfig : nullptr;
    // isNewSoldier receives the caller's hasOptional, so the card's avatar is used just when the
    // optional pack is there and the hero has a card.
    if (isNewSoldier && card != nullptr) {
        LoadUnitData(soldier, cells, force, false);
        // Both loaders get the card's one avatar, in a cell each. The unit's own avatar was left
        // out above so that it is not queued for the same loader.
        LoadHeroAsset(record->assetLoader, cells, force, card->avatar());
        LoadHeroAsset(record->assetEnemeyLoader, cells, force, card->avatar());
        return;
    }
    LoadUnitData(soldier, cells, force, true);
    // Without a card the two sides use the separate names stored in the record.
    LoadAsset(record->assetEnemeyLoader, cells, force);
}

void BattleAssetLoader::LoadAsset(Core::AssetLoader& loader, Cells& cells, bool force) {
    // Without a GUID there is nothing to request, and the loader is not listed for unloading
    // either.
    if (loader.assetGUID.empty()) {
        Core::Debugger::LogWarning("Null Asset GUID");
        return;
    }
    if (!loader.isLoaded() || force) {
        Core::Debugger::Log("LoadAsset " + loader.assetGUID + " " + loader.assetGUID);
        Core::AssetLoader* target = &loader;
        cells.push_back(
            {.name = loader.assetGUID, .cb = [target](const std::string& name, Engine::AssetPtr asset) {
                 // A missing asset leaves the loader as it was, without a message, unlike in
                 // LoadHeroAsset.
                 if (asset) Fill(*target, name, std::move(asset));
             }});
    }
    loadedAssets.push_back(&loader);
}

void BattleAssetLoader::LoadBattleMap(const std::string& name, Cells& cells,
                                      std::function<void(Engine::AssetPtr map)> onMap) {
    // The map belongs to no record: every call queues a cell, no visited check applies, and
    // UnloadAllAssets does not release it. The receiver of onMap takes over the pointer.
    cells.push_back(
        {.name = name, .cb = [name, onMap = std::move(onMap)](const std::string&, Engine::AssetPtr map) {
             if (!map) {
                 Core::Debugger::LogError("Failed to Load Battle Map " + name);
                 return;
             }
             Core::Debugger::Log("===============We get the mapdata");
             if (onMap) onMap(std::move(map));
         }});
}

void BattleAssetLoader::LoadBattleAudio(Cells& cells) {
    // The sounds are shared by all battles, so they are requested only while BattleUtility has
    // none.
    if (BattleUtility::bundleAudioData() != nullptr) return;
    cells.push_back({.name = "BundleAudioData", .cb = [](const std::string&, Engine::AssetPtr audio) {
                         // The cast gives null for a missing asset as well as for one of another
                         // class, so one test covers both.
                         auto sounds = std::dynamic_pointer_cast<BundleAudioData>(audio);
                         if (!sounds) {
                             Core::Debugger::LogError("Failed to Load Battle audio ");
                             return;
                         }
                         BattleUtility::InitializeBundleAudioData(std::move(sounds));
                     }});
}

void BattleAssetLoader::UnloadAllAssets() {
    // A cell that runs after this point would fill a loader that is no longer listed. The visited
    // sets are not cleared here, so loading again needs LoadBegin first.
    for (Core::IAssetLoader* loader : loadedAssets) loader->Unload();
    loadedAssets.clear();
}

} // namespace Vek::Module::Battle
