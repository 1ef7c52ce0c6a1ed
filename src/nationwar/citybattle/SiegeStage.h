#pragma once
// The city-battle stage both city battles share: attackers on side 0 and defenders on side
// 1 walk up in three rows, the reported fights are shown one against one at the front of
// the rows, and the signed-in player's own fights are shown with the own unit. The scene
// deriving from it says where the fights come from and how the own unit is dressed.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "nationwar/citybattle/SiegeFights.h"

#include <array>
#include <memory>
#include <string>

namespace Vek::Engine {
class GameObject;
}
namespace Vek::Core {
class AssetManager;
}
namespace Vek::Module::CommonUI {
class CommonPlayer;
}
namespace Vek::Module::Effects {
class SceneSortLayer;
}

namespace Vek::Module::NationWar {

class NationWarBundle;
class PlayerInfoService;
class SiegeRow;
class SiegeSide;
class SiegeUnit;

class SiegeStage : public Engine::Component {
public:
    static constexpr int kSides = 2, kRows = 3;
    static constexpr const char* kBundleAsset = "NationWarBundle";

    SiegeStage() = default;
    SiegeStage(const SiegeStage& other);
    void RemapReferences(const Engine::CloneMap& map) override;

    PlayerInfoService* playerInfoService = nullptr;
    Engine::GameObject* unitTemplate = nullptr;
    Effects::SceneSortLayer* sortLayer = nullptr;
    std::array<SiegeSide*, kSides> sides{};
    float cdMax = 0.5f;
    // The guards of a city fight under the city's name and this faction's flag.
    int npcFaction = 3;
    std::string cityName;
    std::shared_ptr<NationWarBundle> bundle;
    float cd = 0;
    std::array<int, kSides> fightingPlayerNums{};
    std::array<MatchPattern, 15> matchPatterns = kMatchPatterns;
    bool showDebugGUI = false;
    Engine::Ref<SiegeUnit> selfPlayer;
    // The signed-in player's record, shown on the own unit; the shared asset loader of the
    // looks. Set by whoever places the scene.
    std::shared_ptr<const CommonUI::CommonPlayer> account;
    Core::AssetManager* assetManager = nullptr;

    void SpawnPlayers();
    void Clear();
    SiegeUnit* EnqueuePlayer(int side, int row, int sex = 0);
    // A unit of the side standing at the anchor, in the looks of the sex (0 man, 1 woman).
    SiegeUnit* CreatePlayer(Engine::GameObject* anchor, int side, int sex = 0);
    void RemovePlayer(SiegeUnit* unit);
    void SpawnSelfPlayer();
    void EnterFight(const SiegeBattle& battle, SiegeUnit* playerA, SiegeUnit* playerB, int posA, int posB,
                    int rowA, int rowB, int battleRow);
    void MovePlayer(SiegeUnit* unit, int side, int row, int from, int to);
    void MovePlayerToBattle(SiegeUnit* unit, int side, int row, int from, int to);
    void UpdateField(float deltaTime);
    void UpdateRows();

    SiegeRow* Row(int side, int row) const;

protected:
    // The fights the stage plays out; none leaves the stage still.
    virtual SiegeFights* Fights() = 0;
    // Dresses the unit chosen as the own one with the player's record.
    virtual void ShowSelf(SiegeUnit* self) = 0;
    // The own unit is about to go.
    virtual void OnSelfLeaving() {}
    // The looks of an own unit that has to walk in (0 man, 1 woman).
    virtual int SelfSex() const { return 0; }

    // Takes what the scene did not set from its children: "side0", "side1", the unit
    // template "unit" (kept inactive) and the sort layer on its own object or below.
    void Awake() override;
    void Update() override;

private:
    void Refill(SiegeFights& fights);
    void Advance();
    void CloseOrStartFights(SiegeFights& fights);
    void StartOwnFight(SiegeFights& fights);
    void StartOtherFights(SiegeFights& fights);
    void Trim(const SiegeFights& fights);
    void ApplyLooks(SiegeUnit* unit, int sex);
    void ShowRecord(SiegeUnit* unit, std::uint32_t playerId);
};

} // namespace Vek::Module::NationWar
