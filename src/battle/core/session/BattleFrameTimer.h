#pragma once
// The session's frame clock: a simulated object added to the world's object right
// after the world, so it runs once per battle step, after the world's state machine
// and before the battle clock.

#include "battle/core/world/BaseAI.h"
#include "core/Hook.h"

#include <functional>

namespace Vek::Module::Battle {

class BattleFrameTimer : public BaseAI {
public:
    Core::Hook<void()> UpdateFrameTimer{"BattleFrameTimer.UpdateFrameTimer"};

    void DoUpdate() override {
        if (UpdateFrameTimer) UpdateFrameTimer();
    }
};

} // namespace Vek::Module::Battle
