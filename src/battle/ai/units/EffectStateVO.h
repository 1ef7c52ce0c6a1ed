#pragma once
// The control and immunity states effects have put on a unit, counted per state:
// several effects may hold one state, which lasts until the last is taken off. It also
// remembers applications refused for immunity (so the later removal of that buff
// takes nothing off) and the visual object of each buff's state. A type outside the
// 27 counted states (Max, None, stray data) is logged and changes nothing.

#include "battle/core/data/BattleEnums.h"
#include "engine/inject/Signal.h"

#include <array>
#include <map>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Battle {

class UnitAI;

class EffectStateVO {
public:
    static constexpr int kStates = static_cast<int>(StateEffectType::Max);

    // A state turned on (true) or off (false), with the caster of the change.
    Engine::Signal<StateEffectType, bool, UnitAI*> OnStateChange;
    std::array<int, kStates> states{};
    // Keyed by state | buff group << 8.
    std::map<int, int> immuned;
    std::map<int, Engine::GameObject*> fxEffectDict;

    void SetState(StateEffectType type, UnitAI* caster);
    void UnSetState(int groupId, StateEffectType type, UnitAI* caster);
    bool GetState(StateEffectType type) const;
    void Immuned(int groupId, StateEffectType type);
    bool GetStunState() const;
    void AddFxEffect(int groupId, StateEffectType type, Engine::GameObject* fx);
    Engine::GameObject* RemoveFxEffect(int groupId, StateEffectType type);

    static bool IsCounted(StateEffectType type);
    static int Key(int groupId, StateEffectType type) { return static_cast<int>(type) | (groupId << 8); }
};

} // namespace Vek::Module::Battle
