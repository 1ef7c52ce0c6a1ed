#include "battle/core/session/BattleAssetLoader.h"

#include "battle/core/data/EmbeddedValues.h"
#include "battle/core/data/UnitRecords.h"
#include "battle/core/record/HeroInfo.h"
#include "core/Debugger.h"

namespace Vek::Module::Battle {

std::vector<AssetLoader*> BattleAssetLoader::loadedAssets;
std::set<const void*> BattleAssetLoader::loadedCache;
std::shared_ptr<Engine::Asset> BattleAssetLoader::audioData;

void BattleAssetLoader::LoadBegin() { loadedCache.clear(); }

bool BattleAssetLoader::LoadCheck(const void* record) {
    return record != nullptr && loadedCache.insert(record).second;
}

void BattleAssetLoader::LoadLegionData(const LegionData* legion, Cells& cells, bool force,
                                       const HeroInfos& heroes, const HeroInfo* refHero, int gameVar) {
    if (!LoadCheck(legion)) return;
    for (std::size_t i = 0; i < legion->troops.size(); ++i)
        if (legion->troops[i] != nullptr)
            LoadTroopData(legion->troops[i], cells, force, i < heroes.size() ? heroes[i].get() : nullptr,
                          gameVar);
    if (legion->masterData != nullptr && LoadCheck(legion->masterData))
        LoadAsset(legion->masterData->assetLoader, cells, force);
    if (legion->refTroop != nullptr) LoadTroopData(legion->refTroop, cells, force, refHero, gameVar);
}

void BattleAssetLoader::LoadTroopData(const TroopData* troop, Cells& cells, bool force, const HeroInfo* hero,
                                      int gameVar) {
    if (troop == nullptr) {
        Core::Debugger::LogError("TroopData == null");
        return;
    }
    if (!LoadCheck(troop)) return;
    LoadHeroData(troop->heroData, cells, hero);
    if ((gameVar & rmBattleSoldier) != 0) return;
    const SoldierData* soldier =
        troop->newSoldierData != nullptr ? troop->newSoldierData : troop->soldierData;
    if (soldier != nullptr) LoadSoldierData(soldier, cells, force);
}

void BattleAssetLoader::LoadHeroData(const HeroData* hero, Cells& cells, const HeroInfo* info) {
    if (hero == nullptr || info == nullptr || !LoadCheck(hero)) return;
    LoadAsset(const_cast<HeroData*>(hero)->assetLoader, cells, true);
}

void BattleAssetLoader::LoadSoldierData(const SoldierData* soldier, Cells& cells, bool force) {
    if (soldier == nullptr) {
        Core::Debugger::LogError("SoldierData = null");
        return;
    }
    if (!LoadCheck(soldier)) return;
    auto* record = const_cast<SoldierData*>(soldier);
    LoadAsset(record->assetLoader, cells, force);
    LoadAsset(record->assetEnemeyLoader, cells, force);
}

void BattleAssetLoader::LoadAsset(AssetLoader& loader, Cells& cells, bool force) {
    if (loader.assetGUID.empty()) {
        Core::Debugger::LogWarning("Null Asset GUID");
        return;
    }
    if (!loader.isLoaded || force) {
        Core::Debugger::Log("LoadAsset " + loader.assetGUID + " " + loader.assetGUID);
        AssetLoader* target = &loader;
        cells.push_back(
            {.name = loader.assetGUID, .cb = [target](const std::string&, Engine::AssetPtr asset) {
                 if (!asset) return;
                 target->SetAsset(std::move(asset));
                 target->isLoaded = true;
             }});
    }
    loadedAssets.push_back(&loader);
}

void BattleAssetLoader::LoadBattleMap(const std::string& name, Cells& cells,
                                      std::function<void(Engine::AssetPtr map)> onMap) {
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
    if (audioData) return;
    cells.push_back({.name = "BundleAudioData", .cb = [](const std::string&, Engine::AssetPtr audio) {
                         if (!audio) {
                             Core::Debugger::LogError("Failed to Load Battle audio ");
                             return;
                         }
                         audioData = std::move(audio);
                     }});
}

void BattleAssetLoader::UnloadAllAssets() {
    for (AssetLoader* loader : loadedAssets) loader->Unload();
    loadedAssets.clear();
}

} // namespace Vek::Module::Battle
