/*
 * Shakes a target sideways while a budget lasts, and separately arranges list cells on a circle
 * that turns with a scroll view. CameraAnim takes the rest position in Start; CircleRotationBridge
 * places cells in Reposition and turns the list in Update.
 */
#include "widgets/effects/CameraAnim.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIWidget.h"

#include <cmath>

namespace Vek::Module::Effects {

namespace {
constexpr float kRestBudget = 0.0001f;
constexpr float kDegreesPerRadian = 57.29578f;
} // namespace

void CameraAnim::Start() {
    if (target) pos = target->Position();
}

void CameraAnim::Update() {
    if (!target) return;
    // The budget shrinks by frame, not by time; once it is spent, the target is held at its rest
    // position.
    if (_offset < kRestBudget) {
        target->SetPosition(pos);
        return;
    }
    const float phase = static_cast<float>(Engine::Time::GameTime()) * frequency;
    target->SetPosition({pos.x + TweenEx::EvaluateCurve(curve, phase) * amplitude, pos.y, pos.z});
    _offset -= kBudgetPerFrame;
}

void CircleRotationBridge::Update() {
    if (!list || !scrollView || circleRadius == 0.f) return;
    Engine::Vector3 euler = list->LocalEulerAngles();
    // Scrolled distance divided by the radius is an angle in radians, so the rim travels as far as
    // the content.
    euler.z = offsetAngle - (scrollView->LocalPosition().x / circleRadius) * kDegreesPerRadian;
    list->SetLocalEulerAngles(euler);
}

void CircleRotationBridge::Reposition() {
    if (!list || circleRadius == 0.f) return;
    std::vector<Engine::GameObject*> cells;
    for (Engine::GameObject* child : list->Children())
        if (child->ActiveSelf()) cells.push_back(child);
    const float count = static_cast<float>(cells.size());
    const float step = (flip ? -1.f : 1.f) * cellWidth / circleRadius;
    // Starts one step before the first cell so that the row is centred on angle 0: three cells
    // start at -2 steps and land on -1, 0 and 1.
    float angle = -step * (count + 1.f) / 2.f;
    for (Engine::GameObject* cell : cells) {
        angle += step;
        cell->SetLocalEulerAngles({0.f, 0.f, angle * kDegreesPerRadian - 90.f});
        cell->SetLocalPosition(
            {circleRadius * std::cos(angle), circleRadius * std::sin(angle), cell->LocalPosition().z});
    }
    if (dummyContainer) dummyContainer->width(static_cast<int>(std::lround(cellWidth * count)));
}

} // namespace Vek::Module::Effects
