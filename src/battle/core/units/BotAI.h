#pragma once
// Casts for a unit under automatic control, after every unit's step: a lord its next
// master skill, any other unit its active skill, once the gauge is full and the unit
// fights, never during a cut-scene.

#include "battle/core/world/BaseAI.h"

namespace Vek::Module::Battle {

class UnitAI;

class BotAI : public BaseAI, public ILateUpdate {
public:
    UnitAI* unitAI = nullptr;

    void StartRoutine() override;
    void DoLateUpdate() override;
    // A cut-scene holds the battle (its pause, globally or of the clock).
    static bool InCinema();
};

} // namespace Vek::Module::Battle
