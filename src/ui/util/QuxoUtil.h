#pragma once
// Helpers over the widget toolkit: panel and widget depth arithmetic, layers of
// whole trees, resetting, removing and stopping tweens, re-stacking widgets by
// their height on screen, and the shared tween builder.

#include "engine/scene/Vector.h"

#include <functional>
#include <map>
#include <span>

namespace Vek::Engine {
class Component;
class GameObject;
} // namespace Vek::Engine

namespace Vek::Utils {

// Adds simple tweens to one object and hooks a callback on the one that ends last;
// after that hook it adds nothing until it is pointed at an object again.
class TweenBuilder {
public:
    TweenBuilder& Build(Engine::GameObject* object);
    TweenBuilder& Clear();
    TweenBuilder& PositionTo(float delay, float duration, Engine::Vector3 to);
    TweenBuilder& PositionTo(float delay, float duration, Engine::Vector3 to, Engine::Vector3 from);
    // A negative `from` starts at the current alpha; a negative `to` keeps the default end.
    TweenBuilder& AlphaTo(float delay, float duration, float to, float from);
    TweenBuilder& ScaleTo(float delay, float duration, float to, float from);
    TweenBuilder& ScaleTo(float delay, float duration, Engine::Vector3 to, Engine::Vector3 from);
    TweenBuilder& OnComplete(std::function<void()> callback);

    Engine::GameObject* obj = nullptr;
    bool isComp = false;

private:
    template <class T>
    T* AddTween(float delay, float duration);
};

class QuxoUtil {
public:
    static int CalculateNextUIPanelDepth(Engine::GameObject* object, bool includeInvisible);
    // Over the window objects by menu id: only windows whose own object is active count.
    static int CalculateNextUIPanelDepth(const std::map<int, Engine::GameObject*>& windows);
    static void AddUIPanelDepth(const std::map<int, Engine::GameObject*>& windows, int delta);
    static void SetLayerRecursively(Engine::GameObject* object, int layer);
    static void AdjustDepth(Engine::GameObject* object, int dep);
    static void ResetAllTweens(Engine::GameObject* object);
    static void RemoveAllTweens(Engine::GameObject* object);
    static void StopAllTweens(Engine::GameObject* object, bool isClearCallback);
    // Re-stacks the widgets of the components by local height, highest first, from the
    // lowest of their depths (at most 1000), `delta` apart; children keep their offsets.
    static void SortDepth(std::span<Engine::Component* const> components, int delta);
    static TweenBuilder& BuildTween(Engine::GameObject* object);
};

} // namespace Vek::Utils
