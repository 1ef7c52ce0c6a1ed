#pragma once
// The item-gain animation piece: an item rises (the creator's tween), waits, eases
// away from its target, flies into it, then pulses the target and reports its id.
// Positions are local positions in the creator's layer.

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Vector.h"
#include "engine/ui/UITweener.h"

#include <functional>

namespace Vek::Utils {

class FlyItem : public Engine::CloneableComponent<FlyItem> {
public:
    Engine::Ref<Engine::GameObject> sourceItem;
    Engine::Ref<Engine::TweenPosition> thisTw; // the tween on the own object when unset
    Engine::Ref<Engine::GameObject> flyTarget;
    float flyTimer = 2.f;
    int id = 0;
    float easingTimer = 0.3f;
    float stayTimer = 0.f;
    Engine::Ref<Engine::GameObject> easingForward;
    float easingDistance = 0.f;
    Engine::Vector3 targetPosition{};
    std::function<void(int)> PopUpFlyAction;

    // The rise has ended: settle the icon's offset, then wait and ease away.
    void OnGetItemCompelet();
    // The creator's skip: ease away at once.
    void FinishedEvent();
    // Waits the easing time, then flies.
    void EasingStart();
    // The flight has ended: pulse the target, report, go.
    void OnCompelet();

    bool IsFinishStay() const { return isFinishStay_; }
    std::string_view TypeName() const override { return "FlyItem"; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine Stay();
    Engine::Routine EaseThenFly();
    void EaseAway();
    void FlyStep();
    Engine::Vector3 TargetPoint() const;
    void Detach(const char* method);

    bool isFinishStay_ = false;
};

} // namespace Vek::Utils
