#pragma once
// A battle clock at its first step in a scene of its own, with the registries of battle
// objects emptied, for the tests of the units: what the battle's objects read of the clock
// they find through BattleUtility, which forgets it when the field goes.

#include "battle/core/world/BaseAI.h"
#include "battle/core/world/BattleTime.h"
#include "battle/core/world/BattleUtility.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Vek::Module::Battle::Testing {

class ClockField {
public:
    ClockField() {
        BaseAI::AllUnits.clear();
        BaseAI::AllLateUnits.clear();
        clock = Engine::GameObject::Create("clock")->AddComponent<BattleTime>();
        clock->ResetTimeStamp();
        BattleUtility::battleTime = clock;
    }
    ~ClockField() { BattleUtility::battleTime = nullptr; }
    ClockField(const ClockField&) = delete;
    ClockField& operator=(const ClockField&) = delete;

    Engine::Scene scene;
    BattleTime* clock = nullptr;
};

} // namespace Vek::Module::Battle::Testing
