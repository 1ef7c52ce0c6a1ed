#pragma once
// The battlefield's city battle: the shared city-battle stage with its own counters and
// queues, taking all its input from the scripts: the players of each side, the fights
// with their results, the city name and the factions.

#include "nationwar/citybattle/SiegeStage.h"

#include <cstdint>

namespace Vek::Module::NationWar {

class BfieldSiege : public Engine::CloneableComponent<BfieldSiege, SiegeStage>, public SiegeFights {
public:
    BfieldSiege() = default;
    BfieldSiege(const BfieldSiege& other);
    std::string_view TypeName() const override { return "BfieldSiege"; }

    int myFaction = 1;

    // ---- called by the scripts ----
    void SetAttacker(int num) { totalPlayerNums[0] = num; }
    void SetDefender(int num) { totalPlayerNums[1] = num; }
    void AddBattle(std::uint32_t i1, std::uint32_t i2, int result, bool isDefNPC, bool isSelfBattle);
    // Removes every unit and forgets both totals.
    void Clear();

protected:
    SiegeFights* Fights() override { return this; }
    // The own unit shows the account's record under the battlefield faction.
    void ShowSelf(SiegeUnit* self) override;
};

} // namespace Vek::Module::NationWar
