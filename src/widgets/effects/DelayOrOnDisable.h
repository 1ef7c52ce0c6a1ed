#pragma once
// Deferred work on an object: Delay hides what lies under the object for a while when it
// starts (the object itself stays active, as it keeps the timer);
// DelayOrOnDisable runs queued actions when due, and at the latest when it is disabled, so
// that none is ever lost.

#include "engine/scene/Component.h"

#include <functional>
#include <utility>
#include <vector>

namespace Vek::Module::Effects {

class Delay : public Engine::Component {
public:
    float delayTime = 1.f;

protected:
    void Start() override;

private:
    Engine::Routine ShowAfterDelay();
    // The children that were active and are hidden now; only these are shown again.
    std::vector<Engine::Ref<Engine::GameObject>> hidden_;
};

class DelayOrOnDisable : public Engine::Component {
public:
    std::vector<std::pair<float, std::function<void()>>> actions;

    void Exec(float seconds, std::function<void()> action);

protected:
    void Update() override;
    void OnDisable() override;
};

// Deactivates its object; called from templates, for instance at the end of an animation
// (a clip's event "Inactive").
class AutoInactive : public Engine::CloneableComponent<AutoInactive> {
public:
    std::string_view TypeName() const override { return "AutoInactive"; }
    void Inactive();

protected:
    void Awake() override;
};

} // namespace Vek::Module::Effects
