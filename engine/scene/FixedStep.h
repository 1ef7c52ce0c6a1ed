#pragma once
// Components that move in fixed steps of game time instead of once a frame, so that how
// far they move does not depend on the frame rate. Each frame, after the starts and before
// Update, the scene runs as many steps of kFixedDeltaTime as the frame's game time covers
// (what is left over carries into the next frame; none while paused) and, in each step,
// FixedUpdate of every started, active and enabled component of this kind, in the order
// they were made. A component made during a step first steps in the next one.

#include "engine/scene/Component.h"

namespace Vek::Engine {

class FixedStepComponent : public Component {
public:
    static constexpr float kFixedDeltaTime = 0.02f;

    ~FixedStepComponent() override;

protected:
    FixedStepComponent();
    FixedStepComponent(const FixedStepComponent& other);

    // One step of kFixedDeltaTime seconds of game time.
    virtual void FixedUpdate() {}

private:
    friend class FixedSteps;
};

// The frame's part of the stepping, for the scene: runs the steps that `carried` plus
// `deltaTime` seconds hold and keeps the rest in `carried`. Returns the steps run.
class FixedSteps {
public:
    static int Run(double& carried, float deltaTime);
};

} // namespace Vek::Engine
