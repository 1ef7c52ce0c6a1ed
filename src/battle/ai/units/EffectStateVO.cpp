/*
 * Counts how many effects hold each state on a unit and signals when a state begins or when a
 * removal leaves it unheld. The counts go by state alone, while refusals and visual objects are
 * filed under buff group and state together. A refusal therefore has to be recorded with the same
 * group and type that the later removal passes, because the removal looks there before it touches
 * a count.
 */
#include "battle/ai/units/EffectStateVO.h"

#include "battle/core/units/BattleString.h"
#include "core/Debugger.h"
#include "devtools/battlelog/DebugBattle.h"
#include "devtools/battlelog/TextToFile.h"
#include "engine/scene/GameObject.h"

#include <string>

namespace Vek::Module::Battle {

namespace {
bool Counted(StateEffectType type, const char* operation) {
    if (EffectStateVO::IsCounted(type)) return true;
    Core::Debugger::LogWarning(std::string("EffectStateVO.") + operation + ": state type " +
                               std::to_string(static_cast<int>(type)) + " is no counted state; ignored");
    return false;
}
} // namespace

bool EffectStateVO::IsCounted(StateEffectType type) {
    // The range test also admits 7 to 14, which have no enumerator but do have slots; Max (27) and
    // None (63) fail it.
    const int value = static_cast<int>(type);
    return value >= 0 && value < kStates;
}

void EffectStateVO::SetState(StateEffectType type, UnitAI* caster) {
    if (!Counted(type, "SetState")) return;
    // The count is raised before the signal, so a listener that asks GetState already sees the
    // state held. A second holder raises no signal.
    if (states[static_cast<std::size_t>(type)]++ == 0) OnStateChange.Dispatch(type, true, caster);
}

void EffectStateVO::UnSetState(int groupId, StateEffectType type, UnitAI* caster) {
    if (!Counted(type, "UnSetState")) return;
    // Group 5 with Freezed (2) gives key 5 * 256 + 2 = 1282. Two refusals there absorb two
    // removals, the first lowering the entry to 1 and the second erasing it; a third reaches the
    // count.
    if (auto refused = immuned.find(Key(groupId, type)); refused != immuned.end()) {
        if (refused->second <= 1)
            immuned.erase(refused);
        else
            --refused->second;
        return;
    }
    int& count = states[static_cast<std::size_t>(type)];
    if (--count < 0) {
        // Left at -1, the count would make the next SetState miss its zero test and turn the state
        // on without a signal.
        count = 0;
        DevTools::TextToFile::WriteToFile("state removal error!!!",
                                          static_cast<int>(DevTools::DebugBattle::LogType::Discrete));
    }
    if (count == 0) OnStateChange.Dispatch(type, false, caster);
}

bool EffectStateVO::GetState(StateEffectType type) const {
    return IsCounted(type) && states[static_cast<std::size_t>(type)] > 0;
}

void EffectStateVO::Immuned(int groupId, StateEffectType type) {
    if (!Counted(type, "Immuned")) return;
    ++immuned[Key(groupId, type)];
}

bool EffectStateVO::GetStunState() const {
    for (StateEffectType type :
         {StateEffectType::Stunned, StateEffectType::HitBack, StateEffectType::Confused,
          StateEffectType::Freezed, StateEffectType::Shackle})
        if (GetState(type)) return true;
    return false;
}

void EffectStateVO::AddFxEffect(int groupId, StateEffectType type, Engine::GameObject* fx) {
    if (!Counted(type, "AddFxEffect")) return;
    // emplace keeps the object already filed under the key; the newcomer is not stored, only
    // logged.
    if (!fxEffectDict.emplace(Key(groupId, type), fx).second)
        Core::Debugger::LogError("StateEffect stateType = " + BattleString::StateTypeName(type) +
                                 " fxEffectName = " + (fx ? fx->Name() : std::string()));
}

Engine::GameObject* EffectStateVO::RemoveFxEffect(int groupId, StateEffectType type) {
    auto found = fxEffectDict.find(Key(groupId, type));
    if (found == fxEffectDict.end()) return nullptr;
    // The pointer is handed back and forgotten, not destroyed here, so what becomes of the object
    // is up to the caller.
    Engine::GameObject* fx = found->second;
    fxEffectDict.erase(found);
    return fx;
}

} // namespace Vek::Module::Battle
