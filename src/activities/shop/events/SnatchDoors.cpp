/*
 * Animates the gates by writing material offsets. Enabling an opening door restarts its
 * GateOpening; Update then steps that clock and writes its progress. The step's result becomes
 * running_, so the frame that ends the opening still writes the final offset, and later frames
 * return early. The closed door writes its offset once, in Awake.
 */
#include "activities/shop/events/SnatchDoors.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Material.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>

namespace Vek::Module::Snatch {
namespace {

constexpr float kSettleSeconds = 0.1f;

// The gate's material; a widget without one has nothing to slide (its asset is missing).
Engine::Material* MaterialOf(const Engine::Ref<Engine::UIWidget>& gate) {
    Engine::UIWidget* widget = gate.Get();
    return widget && widget->material ? widget->material.get() : nullptr;
}

// A template names no widgets: its wings are the children called after the fields.
void TakeNamedChild(const Engine::GameObject* self, Engine::Ref<Engine::UIWidget>& gate, const char* name) {
    // A wing already set is kept. One still missing after the lookup has no material, so SetOffset
    // skips it.
    if (gate.Get() == nullptr && self != nullptr)
        if (auto* widget = self->GetComponentAt<Engine::UIWidget>(name)) gate = widget;
}

void SetOffset(const Engine::Ref<Engine::UIWidget>& gate, float x, float y) {
    if (Engine::Material* material = MaterialOf(gate)) {
        material->SetFloat(kTexOffX, x);
        material->SetFloat(kTexOffY, y);
    }
}

} // namespace

bool GateOpening::Step(float deltaTime) {
    // The frame that reaches 1 starts the settle time without adding its own delta. At speed 2
    // with 0.25 s frames, t goes 0.5, 1, and the third frame ends the opening.
    if (settled_ >= 0) {
        settled_ += deltaTime;
        return settled_ < kSettleSeconds;
    }
    t_ = std::min(1.f, t_ + speed_ * deltaTime);
    if (t_ >= 1.f) settled_ = 0;
    return true;
}

void SnatchDoorOpen::Awake() {
    if (Engine::GameObject* self = GetGameObject()) doorGate = self->GetComponent<Engine::UIWidget>();
}

void SnatchDoorOpen::OnEnable() {
    opening_.Restart();
    running_ = true;
}

void SnatchDoorOpen::Update() {
    if (!running_) return;
    running_ = opening_.Step(Engine::Time::DeltaTime());
    if (Engine::Material* material = MaterialOf(doorGate)) material->SetFloat(kTexOffY, -opening_.T());
}

void SnatchDoor2Open::OnEnable() {
    TakeNamedChild(GetGameObject(), leftGate, "leftGate");
    TakeNamedChild(GetGameObject(), rightGate, "rightGate");
    opening_.Restart();
    running_ = true;
}

void SnatchDoor2Open::Update() {
    if (!running_) return;
    running_ = opening_.Step(Engine::Time::DeltaTime());
    Apply(opening_.T());
}

void SnatchDoor2Open::Apply(float t) {
    // Halfway, at t 0.5, the default left mask gives an x offset of 0.26.
    SetOffset(leftGate, t * left_mask.x, t * left_mask.y);
    SetOffset(rightGate, t * right_mask.x, t * right_mask.y);
}

// Points a cloned door at the wings the clone map gives, not at its source's.
void SnatchDoor2Open::RemapReferences(const Engine::CloneMap& map) {
    leftGate = map.Map(leftGate.Get());
    rightGate = map.Map(rightGate.Get());
}

void SnatchDoor2closed::Awake() {
    TakeNamedChild(GetGameObject(), leftGate, "leftGate");
    SetOffset(leftGate, left_mask.x, left_mask.y);
}

void SnatchDoor2closed::RemapReferences(const Engine::CloneMap& map) { leftGate = map.Map(leftGate.Get()); }

} // namespace Vek::Module::Snatch
