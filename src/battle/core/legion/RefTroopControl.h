#pragma once
// The relief-troop controller's seat in the battle world: it is told the legions of
// each wave and whether the fight is on. Bringing the relief heroes in belongs to the
// skill code, which completes this controller.

#include "engine/scene/Component.h"

namespace Vek::Module::Battle {

class BattleVO;
class Legion;
class LegionData;

class RefTroopControl : public Engine::Component {
public:
    enum State { Enter = 0, Out = 1 };

    Legion* legionA = nullptr;
    Legion* legionB = nullptr;
    BattleVO* battleVO = nullptr;
    const LegionData* legionDataA = nullptr;
    const LegionData* legionDataB = nullptr;
    State state = Out;

    void Init(Legion* a, Legion* b, BattleVO* record, const LegionData* dataA, const LegionData* dataB) {
        SetLegion(a, b);
        battleVO = record;
        legionDataA = dataA;
        legionDataB = dataB;
    }
    void SetLegion(Legion* a, Legion* b) {
        legionA = a;
        legionB = b;
    }
};

} // namespace Vek::Module::Battle
