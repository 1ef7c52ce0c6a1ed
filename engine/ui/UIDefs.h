#pragma once
// Small types the widget toolkit shares: pivots, rectangles, click delegates.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Vector.h"

#include <any>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Vek::Engine {

class GameObject;

struct Vector4 {
    float x = 0.f, y = 0.f, z = 0.f, w = 0.f;
    friend bool operator==(const Vector4&, const Vector4&) = default;
};

// Nine pivots; the offset is the pivot's place in the rectangle, (0, 0) bottom left.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
Vector2 PivotOffset(Pivot pivot);

// Axis-aligned rectangle in some space: x, y of the bottom-left corner.
struct Rect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A callback with the metadata tools need to list it: the component it calls into and
// the method's name (the interface crawler reads both).
template <typename... Args>
struct UIDelegate {
    std::function<void(Args...)> call;
    Ref<Component> target;
    std::string methodName;

    UIDelegate() = default;
    UIDelegate(std::function<void(Args...)> fn, Component* owner = nullptr, std::string method = {})
        : call(std::move(fn)), target(owner), methodName(std::move(method)) {}

    explicit operator bool() const { return static_cast<bool>(call); }
    void operator()(Args... args) const {
        if (call) call(args...);
    }
};

// The argument of a pointer message, or `fallback` when it carries something else.
template <typename T>
T MessageArgument(const std::any& argument, T fallback) {
    const T* value = std::any_cast<T>(&argument);
    return value ? *value : fallback;
}

// The finish and click lists of tweens, buttons and play-tweens.
using EventDelegate = UIDelegate<>;
void ExecuteAll(const std::vector<EventDelegate>& delegates);

} // namespace Vek::Engine
