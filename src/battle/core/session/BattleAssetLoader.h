#pragma once
// Gathers what a shown battle shows into one load list before it starts, so nothing is
// fetched mid-fight: the avatars of every troop's hero and soldiers (each record walked
// once per load), the lords', skills' and effects' visual effects down to each effect
// record, the battle map and the battle audio bundle. Each record's loader gets its asset
// when it arrives; the battle's exit unloads every loader the walk handed out.

#include "data/AssetLoadTypes.h"
#include "engine/bundle/Asset.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Vek::Core {
class AssetLoader;
class IAssetLoader;
} // namespace Vek::Core

namespace Vek::Module::Battle {

class EffectData;
class EffectEntry;
class FxData;
class HealShieldData;
class HeroData;
class LibraryData;
class MasterData;
class OptionalData;
class SkillData;
class UnitData;
class HeroInfo;
class LegionData;
class SoldierData;
class TroopData;

// The game-variable bits the player switches in the settings.
enum GameVarType : int { rmBattleAudio = 1, rmBattleSoldier = 2, rmOptAvatar = 4, rmBattleEffect = 8 };

class BattleAssetLoader {
public:
    using Cells = std::vector<Core::AssetCell>;
    using HeroInfos = std::vector<std::shared_ptr<HeroInfo>>;

    static std::vector<Core::IAssetLoader*> loadedAssets;
    static std::set<const void*> loadedCache;
    // The hero records walked in this load, by record and form ("_L" marks the legend form).
    static std::set<std::string> loadedHeroCache;

    static void LoadBegin();
    // False for nothing or a record already walked in this load.
    static bool LoadCheck(const void* record);
    // The same for a hero record in one form; the record also counts as walked.
    static bool LoadHeroCheck(const void* record, bool isLegend);
    // A class-1 hero shows its second avatar at levels 13 to 24 and its third from 25.
    static std::string HeroAvatarName(const std::string& avatar, const HeroInfo& hero);
    // hasOptional: the optional asset pack is there (legend avatars, minion card soldiers).
    static void LoadLegionData(const LegionData* legion, Cells& cells, bool force, const HeroInfos& heroes,
                               const HeroInfo* refHero, bool hasOptional, int gameVar);
    static void LoadTroopData(const TroopData* troop, Cells& cells, bool force, const HeroInfo* hero,
                              bool hasOptional, int gameVar);
    // Hero avatars are always asked for again (forced), under the name the hero's class and
    // level choose; each form of a record once per load.
    static void LoadHeroData(const HeroData* hero, Cells& cells, const HeroInfo* info, bool hasOptional);
    // A cell for the loader's asset under the given name.
    static void LoadHeroAsset(Core::AssetLoader& loader, Cells& cells, bool force, const std::string& name);
    // A new soldier of a hero with a minion card shows the card's avatar on both sides.
    static void LoadSoldierData(const SoldierData* soldier, Cells& cells, bool force, const HeroInfo* hero,
                                bool isNewSoldier);
    // A unit's avatar (when asked) and its basic attack and active skill.
    static void LoadUnitData(const UnitData* unit, Cells& cells, bool force, bool withAvatar);
    // The same, the avatar loaded under the given name (a hero's form).
    static void LoadHeroUnitData(const UnitData* unit, Cells& cells, const std::string& avatarName,
                                 bool force, bool withAvatar);
    // A lord as a unit with its avatar, then each of its skills with their lord effects.
    static void LoadMasterData(const MasterData* master, Cells& cells, bool force);
    static void LoadLibraryData(const LibraryData* library, Cells& cells, bool force);
    static void LoadSkillData(const SkillData* skill, Cells& cells, bool force);
    static void LoadEffectList(const std::vector<EffectData*>& effects, Cells& cells, bool force);
    // Walks a definition by its kind down to the visual effects it shows.
    static void LoadEffectData(const EffectData* effect, Cells& cells, bool force);
    // A heal shield's shield and heal effects, each when present.
    static void LoadHealShieldData(const HealShieldData* healShield, Cells& cells, bool force);
    static void LoadFxData(const FxData* fx, Cells& cells, bool force);
    static void LoadEffectEntries(const std::vector<std::shared_ptr<EffectEntry>>& entries, Cells& cells,
                                  bool force);
    static void LoadOptionalData(const OptionalData* optional, Cells& cells, bool force);
    // A cell for the loader's asset unless the loader counts as loaded (or force); no loader
    // ever does, so every load asks afresh. A loader without a list name adds nothing and
    // is not kept for unloading.
    static void LoadAsset(Core::AssetLoader& loader, Cells& cells, bool force);
    static void LoadBattleMap(const std::string& name, Cells& cells,
                              std::function<void(Engine::AssetPtr map)> onMap);
    // Asks for the battle sounds unless they are current; they outlive battles until dropped.
    static void LoadBattleAudio(Cells& cells);
    static void UnloadAllAssets();

private:
    // A unit's basic attack and active skill, each when present.
    static void LoadUnitSkills(const UnitData* unit, Cells& cells, bool force);
};

} // namespace Vek::Module::Battle
