/*
 * Turns screen pointer positions into messages on the objects under them. Move, Press and Release
 * share one static pointer state: Press records the object hit, Move then sends drags to it
 * instead of updating hover, and Release ends the press and decides whether it was a click. Hits
 * come from the colliders under the first active root, ranked by panel depth and then by collider
 * depth.
 */
#include "engine/ui/UICamera.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace Vek::Engine {
namespace {

// pressPosition stays fixed to measure the drag threshold, while lastPosition follows the moves of
// a press to give the next drag delta.
struct PointerState {
    Ref<GameObject> hovered;
    Ref<GameObject> pressed;
    Vector2 pressPosition{};
    Vector2 lastPosition{};
    bool dragging = false;
};

PointerState& Pointer() {
    static PointerState state;
    return state;
}

UIRoot* ActiveRoot() {
    for (UIRoot* root : UIRoot::list())
        if (root->IsActiveAndEnabled()) return root;
    return nullptr;
}

// The panels on the object and on its ancestors must all show the point, so nested clip areas act
// as their intersection.
bool VisibleThroughPanels(const GameObject& object, Vector3 world) {
    for (const GameObject* o = &object; o; o = o->Parent())
        if (const UIPanel* panel = o->GetComponent<UIPanel>(); panel && !panel->IsVisible(world))
            return false;
    return true;
}

} // namespace

Vector3 UICamera::ScreenToWorld(Vector2 screen) {
    UIRoot* root = ActiveRoot();
    Vector2 pixels = UIRoot::ScreenSize();
    float adjust = root ? root->pixelSizeAdjustment() : 1.f;
    // Moves the origin from the top left corner to the screen centre and turns y upward: on a 1000
    // by 600 screen with adjust 1, (600, 100) becomes (100, 200).
    Vector3 local{(screen.x - pixels.x * 0.5f) * adjust, (pixels.y * 0.5f - screen.y) * adjust, 0.f};
    return root ? root->GetGameObject()->TransformPoint(local) : local;
}

Vector2 UICamera::WorldToScreen(Vector3 world) {
    UIRoot* root = ActiveRoot();
    const Vector2 pixels = UIRoot::ScreenSize();
    const float adjust = root ? root->pixelSizeAdjustment() : 1.f;
    const Vector3 local = root ? root->GetGameObject()->InverseTransformPoint(world) : world;
    // Undoes the steps of ScreenToWorld in reverse; z is dropped.
    return {local.x / adjust + pixels.x * 0.5f, pixels.y * 0.5f - local.y / adjust};
}

GameObject* UICamera::Raycast(Vector2 screen) {
    UIRoot* root = ActiveRoot();
    if (!root) return nullptr;
    Vector3 world = ScreenToWorld(screen);
    GameObject* best = nullptr;
    std::tuple<int, int> bestKey{0, 0};
    for (UICollider* collider : root->GetGameObject()->GetComponentsInChildren<UICollider>()) {
        if (!collider->Enabled()) continue;
        GameObject* object = collider->GetGameObject();
        // The point is brought into the collider's own space because LocalRect is given there.
        Vector3 local = object->InverseTransformPoint(world);
        if (!collider->LocalRect().Contains({local.x, local.y}) || !VisibleThroughPanels(*object, world))
            continue;
        const UIPanel* panel = object->GetComponentInParent<UIPanel>();
        std::tuple<int, int> key{panel ? panel->depth() : 0, collider->RaycastDepth()};
        // Panel depth decides first, so key (2, 0) beats (1, 50). On a tie the later collider
        // wins, and testing best lets the first hit in even when its depth is negative.
        if (!best || key >= bestKey) {
            best = object;
            bestKey = key;
        }
    }
    return best;
}

// Uses the same tests and key as Raycast but returns the hits in ascending order, so the last
// entry is the object Raycast would pick.
std::vector<GameObject*> UICamera::RaycastAll(Vector2 screen) {
    std::vector<GameObject*> hits;
    UIRoot* root = ActiveRoot();
    if (!root) return hits;
    Vector3 world = ScreenToWorld(screen);
    std::vector<std::pair<std::tuple<int, int>, GameObject*>> ranked;
    for (UICollider* collider : root->GetGameObject()->GetComponentsInChildren<UICollider>()) {
        if (!collider->Enabled()) continue;
        GameObject* object = collider->GetGameObject();
        Vector3 local = object->InverseTransformPoint(world);
        if (!collider->LocalRect().Contains({local.x, local.y}) || !VisibleThroughPanels(*object, world))
            continue;
        const UIPanel* panel = object->GetComponentInParent<UIPanel>();
        ranked.push_back({{panel ? panel->depth() : 0, collider->RaycastDepth()}, object});
    }
    // Equal ranks keep the walk's order, as Raycast lets the later one win.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : ranked) hits.push_back(entry.second);
    return hits;
}

void UICamera::Move(Vector2 screen) {
    PointerState& p = Pointer();
    PointerInput::Move(screen);
    // A pressed object captures the pointer: it keeps getting drags after the pointer leaves it,
    // and hover stays unchanged until a Move after the release.
    if (GameObject* pressed = p.pressed.Get()) {
        float dx = screen.x - p.pressPosition.x, dy = screen.y - p.pressPosition.y;
        // Measured from the press point, not from the last position, so slow movement still adds
        // up to a drag.
        if (!p.dragging && std::hypot(dx, dy) >= kDragThreshold) {
            p.dragging = true;
            pressed->SendMessage("OnDragStart");
        }
        if (p.dragging) {
            UIRoot* root = ActiveRoot();
            float adjust = root ? root->pixelSizeAdjustment() : 1.f;
            // The y difference is reversed to make upward positive. As lastPosition advances even
            // below the threshold, the first OnDrag carries only the latest step.
            Vector2 delta{(screen.x - p.lastPosition.x) * adjust, (p.lastPosition.y - screen.y) * adjust};
            if (delta.x != 0.f || delta.y != 0.f) pressed->SendMessage("OnDrag", delta);
        }
        p.lastPosition = screen;
        return;
    }
    GameObject* hit = Raycast(screen);
    GameObject* previous = p.hovered.Get();
    if (hit == previous) return;
    if (previous) previous->SendMessage("OnHover", false);
    // Set between the two messages, so the new object's handler already finds itself in
    // hoveredObject().
    p.hovered = hit;
    if (hit) hit->SendMessage("OnHover", true);
}

void UICamera::Press(Vector2 screen) {
    PointerState& p = Pointer();
    // Brings hover up to date at this point before the press captures the pointer.
    Move(screen);
    PointerInput::Press(screen);
    GameObject* hit = Raycast(screen);
    // The press state is complete before OnPress goes out, so a handler can read it.
    p.pressed = hit;
    p.pressPosition = p.lastPosition = screen;
    p.dragging = false;
    if (hit) hit->SendMessage("OnPress", true);
}

void UICamera::Release(Vector2 screen) {
    PointerState& p = Pointer();
    // Delivers the last stretch of a drag, or even starts one, while the press is still recorded.
    Move(screen);
    PointerInput::Release(screen);
    GameObject* pressed = p.pressed.Get();
    bool wasDragging = p.dragging;
    // Cleared before the messages, so handlers find no press in progress; the locals keep what the
    // rest needs.
    p.pressed = nullptr;
    p.dragging = false;
    if (!pressed) return;
    if (wasDragging) pressed->SendMessage("OnDragEnd");
    pressed->SendMessage("OnPress", false);
    // A click needs a press without a drag that ends over the same object. The raycast comes after
    // OnPress, so it sees changes made by that handler.
    if (!wasDragging && Raycast(screen) == pressed) pressed->SendMessage("OnClick");
}

void UICamera::Tap(Vector2 screen) {
    Press(screen);
    Release(screen);
}

void UICamera::Scroll(Vector2 screen, float notches) {
    // Goes to the object under the pointer even while another one is pressed.
    if (GameObject* hit = Raycast(screen)) hit->SendMessage("OnScroll", notches);
}

namespace {
std::vector<UICamera*>& Cameras() {
    static std::vector<UICamera*> cameras;
    return cameras;
}
} // namespace

// OnDestroy removes the entry too; erasing an absent pointer does nothing, so the two can run in
// either order.
UICamera::~UICamera() { std::erase(Cameras(), this); }

const std::vector<UICamera*>& UICamera::list() { return Cameras(); }

void UICamera::Awake() {
    // Keeps a camera listed once even if Awake runs again.
    if (std::find(Cameras().begin(), Cameras().end(), this) == Cameras().end()) Cameras().push_back(this);
}

void UICamera::OnDestroy() { std::erase(Cameras(), this); }

Vector2 UICamera::lastEventPosition() { return Pointer().lastPosition; }
GameObject* UICamera::hoveredObject() { return Pointer().hovered.Get(); }
GameObject* UICamera::pressedObject() { return Pointer().pressed.Get(); }
void UICamera::ResetPointer() {
    // Forgets hover and press without sending the objects a closing OnHover or OnPress.
    Pointer() = PointerState{};
    PointerInput::Reset();
}

} // namespace Vek::Engine
