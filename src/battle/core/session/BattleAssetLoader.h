#pragma once
// Gathers what a shown battle shows into one load list before it starts, so nothing is
// fetched mid-fight: the avatars of every troop's hero and soldiers (each record walked
// once per load), the battle map and the battle audio bundle. Each record's loader gets
// its asset when it arrives; the battle's exit unloads every loader the walk handed out.
// Skills and effects add their own assets once their records come with the battle AI.

#include "data/AssetLoadTypes.h"
#include "engine/bundle/Asset.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Vek::Module::Battle {

class AssetLoader;
class HeroData;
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

    static std::vector<AssetLoader*> loadedAssets;
    static std::set<const void*> loadedCache;
    // The battle-wide audio bundle; it outlives battles until dropped.
    static std::shared_ptr<Engine::Asset> audioData;

    static void LoadBegin();
    // False for nothing or a record already walked in this load.
    static bool LoadCheck(const void* record);
    static void LoadLegionData(const LegionData* legion, Cells& cells, bool force, const HeroInfos& heroes,
                               const HeroInfo* refHero, int gameVar);
    static void LoadTroopData(const TroopData* troop, Cells& cells, bool force, const HeroInfo* hero,
                              int gameVar);
    // Hero avatars are always asked for again (forced).
    static void LoadHeroData(const HeroData* hero, Cells& cells, const HeroInfo* info);
    static void LoadSoldierData(const SoldierData* soldier, Cells& cells, bool force);
    // A cell for the loader's asset unless it already has it (or force); a loader without a
    // list name adds nothing and is not kept for unloading.
    static void LoadAsset(AssetLoader& loader, Cells& cells, bool force);
    static void LoadBattleMap(const std::string& name, Cells& cells,
                              std::function<void(Engine::AssetPtr map)> onMap);
    static void LoadBattleAudio(Cells& cells);
    static void UnloadAllAssets();
};

} // namespace Vek::Module::Battle
