#pragma once
// Spring movement of a clipping panel: the panel's object approaches a local position
// while its clip offset moves the other way, so the content slides under a fixed view
// (a list springing to bring one of its items into view).

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

#include <functional>

namespace Vek::Engine {

class SpringPanel : public CloneableComponent<SpringPanel> {
public:
    Vector3 target{};
    float strength = 10.f;
    std::function<void()> onFinished;

    // Starts (or retargets) the spring on the panel's object, adding it when missing.
    static SpringPanel* Begin(GameObject* panelObject, Vector3 position, float strength);

protected:
    void Update() override;
};

} // namespace Vek::Engine
