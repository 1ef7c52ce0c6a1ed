#pragma once
// A battle object that does what it is given in its step. Made before or after the objects
// a test watches, it steps before or after their turn, which is how a test changes the
// field between steps or inside a step on either side of a turn.

#include "battle/core/world/BaseAI.h"

#include <functional>

namespace Vek::Module::Battle::Testing {

class StepHook : public BaseAI {
public:
    std::function<void()> onStep;
    void DoUpdate() override {
        if (onStep) onStep();
    }
};

} // namespace Vek::Module::Battle::Testing
