#include "battle/core/units/LineAligner.h"

#include "engine/scene/GameObject.h"

#include <cmath>

namespace Vek::Module::Battle {

namespace {
constexpr float kAlignDegreesPerRadian = 57.29578f;
} // namespace

void LineAligner::Start() { AlignLine(); }

void LineAligner::Update() {
    if (isUpdate) AlignLine();
}

void LineAligner::AlignLine() {
    Engine::GameObject* from = start.Get();
    Engine::GameObject* to = end.Get();
    Engine::GameObject* shown = line.Get();
    if (from == nullptr || to == nullptr || shown == nullptr) return;
    const Engine::Vector3 a = from->Position() + startOffset;
    const Engine::Vector3 b = to->Position() + endOffset;
    shown->SetPosition((a + b) * 0.5f);
    // The span as the line's parent sees it: a line under a turned or scaled object (a link
    // hanging from its caster) still points and reaches from one end to the other.
    const Engine::GameObject* parent = shown->Parent();
    const Engine::Vector3 d =
        parent != nullptr ? parent->InverseTransformPoint(b) - parent->InverseTransformPoint(a) : b - a;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    shown->SetLocalScale({1.0f, 1.0f, length});
    if (length <= 0.0f) return;
    // Forward along d: yaw about y, then pitch about x (Z, X, Y order of the transform).
    const float yaw = std::atan2(d.x, d.z) * kAlignDegreesPerRadian;
    const float pitch = -std::asin(d.y / length) * kAlignDegreesPerRadian;
    shown->SetLocalEulerAngles({pitch, yaw, 0.0f});
}

} // namespace Vek::Module::Battle
