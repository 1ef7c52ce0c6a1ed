/*
 * Turns the UI's drag, press and click messages into star steps and scene clicks. Awake binds the
 * three messages. Drags between press and release record a direction, and the release hands over
 * to to(), which moves `off` and raises offChang. Click works apart from that state, with its own
 * clock reading.
 */
#include "heroes/redheroview/RedHeroDragMask.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEvents.h"

#include <any>
#include <string>

namespace Vek::Module::Hero {

void RedHeroDragMask::Awake() {
    RegisterMessage("OnDrag", [this](const std::any& delta) {
        // any_cast on a pointer gives null for another payload type, so such a message is dropped
        // instead of throwing.
        if (const auto* moved = std::any_cast<Engine::Vector2>(&delta)) OnDrag(*moved);
    });
    RegisterMessage("OnPress", [this](const std::any& down) {
        if (const bool* isDown = std::any_cast<bool>(&down)) OnPress(*isDown);
    });
    RegisterMessage("OnClick", [this](const std::any&) { Click(); });
}

void RedHeroDragMask::OnDrag(Engine::Vector2 delta) {
    if (isPressed) {
        // A move of 2 units or less keeps the direction set before: deltas of 5 and then 1 leave a
        // right drag, and a following -3 turns it into a left one.
        if (delta.x > kDragThreshold) {
            isDragRight = true;
            isDragLeft = false;
        } else if (delta.x < -kDragThreshold) {
            isDragLeft = true;
            isDragRight = false;
        }
    }
    Core::Debugger::Log("OnDrag = (" + std::to_string(delta.x) + ", " + std::to_string(delta.y) + ")");
}

void RedHeroDragMask::OnPress(bool isDown) {
    isPressed = isDown;
    if (!isDown) to();
}

void RedHeroDragMask::to() {
    if (isDragRight) --off;
    if (isDragLeft) ++off;
    if (off > len) off = 0;
    if (off < 0) off = len - 1;
    offChang.Dispatch();
}

float RedHeroDragMask::EngineRealTime() { return static_cast<float>(Engine::Time::RealtimeSinceStartup()); }

bool RedHeroDragMask::Click() {
    const float now = realTime();
    if (clicked_ && now - _time < kClickGap) return false;
    clicked_ = true;
    // Stamped before the rays are cast, so a click that hits nothing also starts the one-second
    // gap.
    _time = now;
    const Engine::Vector2 pointer = Engine::UICamera::lastEventPosition();
    for (Engine::Camera* camera : Engine::Camera::all()) {
        const auto hits = Engine::Physics::RaycastAll(camera->ScreenPointToRay(pointer));
        for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit)
            if (hit->object->ActiveInHierarchy() && hit->object->GetComponent<Engine::UIEventListener>()) {
                hit->object->BroadcastMessage("OnClick");
                return true;
            }
    }
    return false;
}

} // namespace Vek::Module::Hero
