#pragma once
// The drawn chain lightning of a chain skill, on its own object under the battle's
// object: the anchor of every unit of the chain is taken once when it starts; then one
// jump per wait of `delay` seconds: the struck unit's figure shakes for `duration`, a
// bolt runs from the one anchor to the next and lasts `duration`, and the flash of
// `damageFxData` lands on the struck unit, each with its record's sound. A unit whose
// object has gone skips its jump's drawing, and the chain still waits.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Vector.h"

#include <string_view>
#include <vector>

namespace Vek::Module::Battle {

class BattleView;
class FxData;
class UnitAI;

class Chain : public Engine::CloneableComponent<Chain> {
public:
    std::string_view TypeName() const override { return "Chain"; }

    const FxData* lighteningFxData = nullptr;
    const FxData* damageFxData = nullptr;
    std::vector<Engine::Ref<const UnitAI>> targets; // in chain order
    float delay = 0.1f;
    float duration = 2.0f;
    BattleView* view = nullptr; // draws the flash

    // Starts drawing when there is a lightning record.
    void Run();
    Engine::Routine CreateLightening();

protected:
    void OnDestroy() override;

private:
    void Jump(const UnitAI& from, const UnitAI& to, Engine::Vector3 start, Engine::Vector3 end);

    Engine::RoutineHandle createLightening_;
};

} // namespace Vek::Module::Battle
