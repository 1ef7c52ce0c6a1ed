#pragma once
// A UI camera and the pointer: the camera draws the layers of its culling mask; the
// static pointer functions find the top-most touch target under a screen point and
// send it press, release, click, drag and hover messages.

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

#include <cstdint>
#include <vector>

namespace Vek::Engine {

class UICamera : public CloneableComponent<UICamera> {
public:
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    float fieldOfView = 60.f;
    float orthographicSize = 1.f;
    float depth = 0.f;

    // Screen pixels (origin top left) to world units of the first active UI root.
    static Vector3 ScreenToWorld(Vector2 screen);
    // The reverse: where a world point of the first active UI root lies on the screen.
    static Vector2 WorldToScreen(Vector3 world);
    // The top-most active touch target under the point: highest panel depth, then
    // highest widget depth; clip regions of the panels hide what lies outside them.
    static GameObject* Raycast(Vector2 screen);
    // Every active touch target under the point, ranked as Raycast ranks them from the
    // bottom-most to the top-most (the last one is Raycast's answer).
    static std::vector<GameObject*> RaycastAll(Vector2 screen);

    static void Press(Vector2 screen);
    static void Move(Vector2 screen);
    static void Release(Vector2 screen);
    // Press and release at one point.
    static void Tap(Vector2 screen);
    // A mouse wheel turned by `notches` (up positive) over the point: the top-most touch
    // target there hears OnScroll, and the scroll view it drags (its own, or the one a
    // UIDragScrollView on it forwards to) moves its content.
    static void Scroll(Vector2 screen, float notches);

    // Screen position of the last press, move or release (the origin before any).
    static Vector2 lastEventPosition();
    static GameObject* hoveredObject();
    static GameObject* pressedObject();
    // Forget the pointer state (tests, scene changes).
    static void ResetPointer();

    // Pixels a pressed pointer must move before a drag starts.
    static constexpr float kDragThreshold = 5.f;

    ~UICamera() override;
    // The cameras awake now, in the order they woke: a lookup by name needs no walk of the
    // scene, whose cost would grow with every list cell under the UI root.
    static const std::vector<UICamera*>& list();

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Vek::Engine
