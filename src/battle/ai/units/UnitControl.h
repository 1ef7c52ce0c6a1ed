#pragma once
// How a unit reacts to its control states: a stun, a shackle or a freeze hold it in
// the stun behaviour, confusion sets it wandering (a hero is stunned instead), a
// knock-back throws it (a hero is stunned instead), silence breaks its active cast.
// The control that took the unit last is in charge: clearing another one changes
// nothing; clearing it hands the unit to the next control still held, in the order
// freeze, stun-like, confusion, or back to its search.

#include "battle/ai/units/EffectStateVO.h"

namespace Vek::Module::Battle {

class UnitAI;

class UnitControl {
public:
    UnitControl(UnitAI& unit, EffectStateVO& effectState) : unit_(unit), effectState_(effectState) {}

    StateEffectType lastControl = StateEffectType::None;

    void Stun();
    void Chaos();
    void Hitback(UnitAI* caster);
    void OnEffectStateChange(StateEffectType type, bool on, UnitAI* caster);
    // After a revive of a controlled unit: puts it back under the control still held;
    // false when none holds it.
    bool ReviveRecontrol();
    // Before a search: the control layer is left unless a control state still holds.
    void ClearControlLayerUnlessHeld();

private:
    bool Held(StateEffectType type) const { return effectState_.GetState(type); }
    void ClearControlLayer();
    void Freeze(bool frozen);
    UnitAI& unit_;
    EffectStateVO& effectState_;
};

} // namespace Vek::Module::Battle
