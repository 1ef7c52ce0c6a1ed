#pragma once
// The battlefield's city battle: attackers on side 0 and defenders on side 1 walk up in
// three rows, the fights the scripts report are shown one against one at the front of the
// rows, and the signed-in player's own fights are shown with the own unit. It keeps its
// own counters and queues and takes all its input from the scripts: the players of each
// side, the fights with their results, the city name and the factions.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "nationwar/citybattle/SiegeBattle.h"

#include <array>
#include <deque>
#include <memory>
#include <optional>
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

class BfieldSiege : public Engine::CloneableComponent<BfieldSiege> {
public:
    static constexpr int kSides = 2, kRows = 3;
    static constexpr const char* kBundleAsset = "NationWarBundle";

    BfieldSiege() = default;
    BfieldSiege(const BfieldSiege& other);
    std::string_view TypeName() const override { return "BfieldSiege"; }
    void RemapReferences(const Engine::CloneMap& map) override;

    PlayerInfoService* playerInfoService = nullptr;
    Engine::GameObject* unitTemplate = nullptr;
    Effects::SceneSortLayer* sortLayer = nullptr;
    std::array<SiegeSide*, kSides> sides{};
    float cdMax = 0.5f;
    int selfSide = 0;
    int npcFaction = 3;
    int myFaction = 1;
    bool isSelfFighting = false;
    std::string cityName;
    std::shared_ptr<NationWarBundle> bundle;
    std::deque<SiegeBattle> pendingBattles, pendingSelfBattles;
    float cd = 0;
    std::array<int, kSides> fightingPlayerNums{}, totalPlayerNums{};
    std::array<MatchPattern, 15> matchPatterns = kMatchPatterns;
    bool showDebugGUI = false;
    Engine::Ref<SiegeUnit> selfPlayer;
    std::array<std::optional<SiegeBattle>, kRows> ongoingBattles;
    // The signed-in player's record, shown on the own unit; the shared asset loader of the
    // looks. Set by whoever places the scene.
    std::shared_ptr<const CommonUI::CommonPlayer> account;
    Core::AssetManager* assetManager = nullptr;

    // ---- called by the scripts ----
    void SetAttacker(int num) { totalPlayerNums[0] = num; }
    void SetDefender(int num) { totalPlayerNums[1] = num; }
    void AddBattle(std::uint32_t i1, std::uint32_t i2, int result, bool isDefNPC, bool isSelfBattle);
    void SpawnPlayers();
    void Clear();

    // ---- the stage ----
    SiegeUnit* EnqueuePlayer(int side, int row);
    SiegeUnit* CreatePlayer(Engine::GameObject* anchor, int side);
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
    // Takes what the scene did not set from its children: "side0", "side1", the unit
    // template "unit" (kept inactive) and the sort layer on its own object or below.
    void Awake() override;
    void Update() override;

private:
    void Refill();
    void Advance();
    void CloseOrStartFights();
    void StartOwnFight();
    void StartOtherFights();
    void Trim();
    void ApplyLooks(SiegeUnit* unit);
    void ShowRecord(SiegeUnit* unit, std::uint32_t playerId);
};

} // namespace Vek::Module::NationWar
