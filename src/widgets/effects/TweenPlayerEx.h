#pragma once
// Plays the tweeners of one object as a timeline: a tweener with afterId 0 starts with the
// run, every other one after a tweener whose tweenId agrees with its afterId in the low six
// bits has finished; at the trigger when its delay is negative, else 1 second after it,
// whatever the delay.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Vector.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Vek::Module::TweenEx {

class TweenerEx;

struct InitItem {
    Engine::GameObject* target = nullptr;
    Engine::Vector3 position{0.f, 0.f, 0.f};
    Engine::Vector3 scale{1.f, 1.f, 1.f};
    Engine::Vector3 euler{0.f, 0.f, 0.f};
    float alpha = 1.f;
    bool isActived = true;
};

class TweenPlayerEx : public Engine::CloneableComponent<TweenPlayerEx> {
public:
    bool running = false;
    std::function<void()> OnAllTweenComplete;
    bool startOnEnable = false;
    std::vector<InitItem> inits;
    // Empty at the first Begin: the tweeners of this object, collected once.
    std::vector<TweenerEx*> tweeners;

    void Begin(bool restart);
    void Cancel();
    void Initialize();

    // A copy (with its window) resets the copies of its targets and plays the copied tweeners.
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnEnable() override;

private:
    void InitStartTime();
    // Triggers the tweeners waiting for an id of `mask` (bit id mod 64 per finished tweener).
    void CheckStartTime(std::uint64_t mask);
    float StartTimeAfterTrigger(const TweenerEx& tweener) const;
    Engine::Routine RunTimeline();

    bool collected_ = false;
    Engine::RoutineHandle timeline_;
};

} // namespace Vek::Module::TweenEx
