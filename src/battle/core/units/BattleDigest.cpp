/*
 * Folds the battle clock, the units and an optional extra state into one DigestSink in a fixed
 * sequence. Digests of two runs can be compared only if both add the same values in the same
 * order, so adding, dropping or moving a field here breaks comparison with digests taken before.
 */
#include "battle/core/units/BattleDigest.h"

#include "battle/core/units/Chess.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/world/BattleTime.h"
#include "battle/core/world/BattleUtility.h"
#include "battle/core/world/DigestSink.h"
#include "engine/scene/GameObject.h"

namespace Vek::Module::Battle {

std::uint64_t BattleDigest::Compute() {
    DigestSink fnv;
    const BattleTime* clock = BattleUtility::battleTime;
    // Without a clock -1, 0 and -1 stand in for its three values, so a digest can still be taken.
    fnv.Add(clock ? clock->timeStamp : -1);
    fnv.Add(clock && clock->BattleRandom ? clock->BattleRandom->State() : std::uint64_t{0});
    fnv.Add(clock ? clock->randomIndex : -1);
    for (const BaseAI* object : BaseAI::AllUnits) {
        const UnitAI* unit = object->AsUnit();
        if (unit == nullptr || BaseAI::IsNothing(unit) || !unit->isLogic() ||
            unit->type == BattleUnitType::Soldier)
            continue;
        fnv.Add(static_cast<int>(unit->type));
        fnv.Add(unit->side);
        fnv.Add(unit->heroIndex);
        fnv.Add(static_cast<int>(unit->state()));
        fnv.Add(unit->hp);
        const Engine::Vector3 position = unit->GetGameObject()->Position();
        fnv.Add(position.x);
        fnv.Add(position.y);
        fnv.Add(position.z);
        // A unit without a board piece adds -1 twice, which keeps the number of values the same as
        // for one with a cell.
        fnv.Add(unit->chess ? unit->chess->coord().row : -1);
        fnv.Add(unit->chess ? unit->chess->coord().col : -1);
        unit->AddDigest(fnv);
    }
    if (addBattleState != nullptr) addBattleState(fnv);
    return fnv.Value();
}

} // namespace Vek::Module::Battle
