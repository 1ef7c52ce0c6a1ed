/*
 * Runs one item through rise, wait, easing and flight, reusing a single position tween for all the
 * movement. The end of the rise starts Stay, which leads to EaseAway, a timed wait and FlyStep;
 * the end of the flight reaches OnCompelet, which destroys the object. FinishedEvent enters at
 * EaseAway instead.
 */
#include "ui/util/FlyItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UITweener.h"

#include <algorithm>
#include <cmath>

namespace Vek::Utils {
namespace {

// These names tag the callbacks on the tween; adding and detaching must use the same one.
constexpr const char* kRiseEnd = "OnGetItemCompelet";
constexpr const char* kFlightEnd = "OnCompelet";

Engine::Vector3 Add(Engine::Vector3 a, Engine::Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

} // namespace

// A tween set beforehand wins over the object's own. With neither, no rise end is reported and the
// sequence waits for FinishedEvent.
void FlyItem::Start() {
    if (!thisTw)
        thisTw = Engine::Ref<Engine::TweenPosition>(GetGameObject()->GetComponent<Engine::TweenPosition>());
    if (thisTw) thisTw->onFinished.push_back({[this] { OnGetItemCompelet(); }, this, kRiseEnd});
}

// Matches both target and name, so callbacks that others put on the tween stay.
void FlyItem::Detach(const char* method) {
    if (thisTw)
        std::erase_if(thisTw->onFinished, [this, method](const Engine::EventDelegate& d) {
            return d.target.Get() == this && d.methodName == method;
        });
}

// Adds the position of one parent level only. Without a target it returns the own position, which
// makes both easing and flight stand still.
Engine::Vector3 FlyItem::TargetPoint() const {
    Engine::GameObject* target = flyTarget.Get();
    if (target == nullptr) return GetGameObject()->LocalPosition();
    Engine::Vector3 point = target->LocalPosition();
    if (Engine::GameObject* parent = target->Parent()) point = Add(point, parent->LocalPosition());
    return point;
}

void FlyItem::OnGetItemCompelet() {
    isFinishStay_ = false;
    if (Engine::GameObject* icon = sourceItem.Get()) {
        // The icon's x offset moves to this object: own x 100 and icon x 20 become 120 and 0.
        Engine::Vector3 own = GetGameObject()->LocalPosition();
        Engine::Vector3 offset = icon->LocalPosition();
        GetGameObject()->SetLocalPosition({own.x + offset.x, own.y, own.z});
        icon->SetLocalPosition({0.f, offset.y, offset.z});
    }
    if (thisTw) thisTw->SetEnabled(false);
    Detach(kRiseEnd);
    StartRoutine(Stay());
}

Engine::Routine FlyItem::Stay() {
    co_await Engine::WaitSeconds(stayTimer);
    // A skip during the wait has already eased away, so the routine must not do it again.
    if (!isFinishStay_) EaseAway();
}

void FlyItem::FinishedEvent() {
    isFinishStay_ = true;
    EaseAway();
}

void FlyItem::EaseAway() {
    // A skip during the rise must not start a second wait when the rise ends.
    Detach(kRiseEnd);
    if (thisTw) {
        Engine::Vector3 own = GetGameObject()->LocalPosition();
        Engine::Vector3 target = TargetPoint();
        Engine::Vector3 away{own.x - target.x, own.y - target.y, own.z - target.z};
        const float length = std::sqrt(away.x * away.x + away.y * away.y + away.z * away.z);
        // For own (30, 40, 0), target (0, 0, 0) and distance 10, the length is 50 and the scale
        // 0.2, giving (36, 48, 0). A zero length has no direction, so the item stays put.
        const float scale = length > 0.f ? easingDistance / length : 0.f;
        thisTw->from = own;
        thisTw->to = {own.x + away.x * scale, own.y + away.y * scale, own.z + away.z * scale};
        thisTw->duration = easingTimer;
        thisTw->SetEnabled(true);
        thisTw->ResetToBeginning();
        thisTw->PlayForward();
    }
    EasingStart();
}

void FlyItem::EasingStart() { StartRoutine(EaseThenFly()); }

Engine::Routine FlyItem::EaseThenFly() {
    co_await Engine::WaitSeconds(easingTimer);
    FlyStep();
}

void FlyItem::FlyStep() {
    if (!thisTw) {
        OnCompelet();
        return;
    }
    // Removing an earlier entry first keeps OnCompelet registered once.
    Detach(kFlightEnd);
    thisTw->onFinished.push_back({[this] { OnCompelet(); }, this, kFlightEnd});
    thisTw->from = GetGameObject()->LocalPosition();
    thisTw->to = TargetPoint();
    thisTw->duration = flyTimer;
    thisTw->SetEnabled(true);
    thisTw->ResetToBeginning();
    thisTw->PlayForward();
}

void FlyItem::OnCompelet() {
    Detach(kFlightEnd);
    if (Engine::GameObject* target = flyTarget.Get())
        if (auto* pulse = target->GetComponent<Engine::TweenScale>()) {
            pulse->ResetToBeginning();
            pulse->PlayForward();
        }
    if (PopUpFlyAction) PopUpFlyAction(id);
    Engine::Object::Destroy(GetGameObject());
}

// The callbacks capture this, and the tween may outlive the component, so they must go.
void FlyItem::OnDestroy() {
    Detach(kRiseEnd);
    Detach(kFlightEnd);
    PopUpFlyAction = nullptr;
}

} // namespace Vek::Utils
