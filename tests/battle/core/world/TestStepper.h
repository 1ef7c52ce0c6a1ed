#pragma once
// Steps the simulated objects as the battle world does, for tests of the kernel: a
// snapshot of the registries per frame (without destroyed objects), then the start,
// update and late phases over it in registration order, passing over a dozing object
// (or late step) until it is woken; a failing object is logged and the next one is stepped.

#include "battle/core/world/BaseAI.h"
#include "battle/core/world/BattleUtility.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"

#include <exception>
#include <string>
#include <vector>

namespace Vek::Module::Battle::Testing {

class TestStepper {
public:
    void Step() {
        Sync();
        const std::size_t n = units_.size();
        BattleUtility::LifeCirclePhase = BattleUtility::StartPhase;
        for (std::size_t i = 0; i < n; ++i) units_[i]->startable = true;
        for (std::size_t i = 0; i < n; ++i) {
            BaseAI* unit = units_[i];
            if (!BaseAI::IsNothing(unit) && !unit->isStarted && unit->IsActiveAndEnabled())
                unit->StartRoutine();
        }
        BattleUtility::LifeCirclePhase = BattleUtility::UpdatePhase;
        BaseAI::BeginStep();
        for (std::size_t i = 0; i < n; ++i) {
            BaseAI* unit = units_[i];
            if (!BaseAI::IsNothing(unit) && unit->isStarted && !unit->Dozing() && unit->IsActiveAndEnabled())
                Guard([unit] { unit->Step(); });
        }
        BaseAI::EndTurns();
        BattleUtility::LifeCirclePhase = BattleUtility::LatePhase;
        for (std::size_t i = 0; i < late_.size(); ++i) {
            BaseAI* unit = late_[i];
            if (!BaseAI::IsNothing(unit) && unit->isStarted && !unit->LateDozing() &&
                unit->IsActiveAndEnabled())
                Guard([unit] { unit->LateStep()->DoLateUpdate(); });
        }
        BattleUtility::LifeCirclePhase = BattleUtility::IdlePhase;
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) Step();
    }

private:
    void Sync() {
        units_.clear();
        late_.clear();
        // Each unit's place in the snapshot, as the world gives it: a woken unit is stepped
        // in its turn, and a count kept by turns knows whether that turn has passed.
        for (BaseAI* unit : BaseAI::AllUnits)
            if (!BaseAI::IsNothing(unit)) {
                unit->stepOrder = static_cast<int>(units_.size());
                units_.push_back(unit);
            }
        BaseAI::Woken.clear();
        for (BaseAI* unit : BaseAI::AllLateUnits)
            if (!BaseAI::IsNothing(unit)) late_.push_back(unit);
    }

    template <class F>
    static void Guard(F&& step) {
        try {
            step();
        } catch (const std::exception& error) {
            Core::Debugger::Log(std::string("battle step failed: ") + error.what());
        }
    }

    std::vector<BaseAI*> units_;
    std::vector<BaseAI*> late_;
};

} // namespace Vek::Module::Battle::Testing
