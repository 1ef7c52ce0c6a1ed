#pragma once
// The battle statistics window (menu 1105): per unit its damage dealt, healing or damage
// taken, with its share of its side's total, one tab per figure. A battle against the
// computer lists the own side; a PvP battle lists both, side by side.

#include "battle/results/BattleStatistics.h"
#include "core/Hook.h"
#include "ui/framework/Window.h"

#include <string_view>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Battle {

class BattleResultDataView : public Engine::CloneableComponent<BattleResultDataView, UI::Window> {
public:
    BattleResultDataView() = default;
    // A copy (an instance of the template) takes no state: it finds its parts when it wakes.
    BattleResultDataView(const BattleResultDataView& other) : CloneableComponent(other) {}

    static constexpr int kMenuId = 1105;
    static constexpr const char* kPvePath = "PVE";
    static constexpr const char* kPvpPath = "PVP";
    static constexpr const char* kScrollPvePath = "PVE/Rows";
    static constexpr const char* kScrollMinePath = "PVP/Mine";
    static constexpr const char* kScrollEnemyPath = "PVP/Enemy";
    // A row template per holder: the one-side list's, and the own and enemy sides'.
    static constexpr const char* kPrefabPvePath = "PVE/RowTemplate";
    static constexpr const char* kPrefabMinePath = "PVP/MineTemplate";
    static constexpr const char* kPrefabEnemyPath = "PVP/EnemyTemplate";
    static constexpr const char* kClosePath = "Close";

    // The battle's statistics as the battle manager keeps them: its registered units, and
    // a unit's recorded value of a kind (damage dealt 0, healing 1, damage taken 2).
    static Core::Hook<BattleStatistics::Units()> units;
    static Core::Hook<std::int64_t(int uniqueId, int kind)> valueOf;

    int curtab = 0;

    void restTab(int tab);
    void UpdateBattleResultDataList(int type);
    void destroyCell();
    void Hide() override;
    std::string_view TypeName() const override { return "BattleResultDataView"; }

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::GameObject *pve = nullptr, *pvp = nullptr;
    Engine::GameObject *scrollPVE = nullptr, *scrollMine = nullptr, *scrollEnemy = nullptr;
    Engine::GameObject *prefabPVE = nullptr, *prefabPVPMine = nullptr, *prefabPVPEnemy = nullptr;
};

} // namespace Vek::Module::Battle
