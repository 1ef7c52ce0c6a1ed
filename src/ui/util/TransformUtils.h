#pragma once
// Helpers over the scene-object tree: one or two coordinates of a local position or
// scale, widgets laid out in a row, depth-first searches by name or component, the
// layer of a whole tree and the get-or-add of a component.

#include "engine/scene/GameObject.h"

#include <span>
#include <string_view>

namespace Vek::Engine {
class UIWidget;
}

namespace Vek::Utils {

class TransformUtils {
public:
    static void ToLocalPositionX(Engine::GameObject* object, float x);
    static void ToLocalPositionY(Engine::GameObject* object, float y);
    static void ToLocalPositionZ(Engine::GameObject* object, float z);
    static void ToLocalPositionXY(Engine::GameObject* object, float x, float y);
    static void ToLocalPositionYZ(Engine::GameObject* object, float y, float z);
    static void ToLocalPositionXZ(Engine::GameObject* object, float x, float z);
    static void ToLocalScaleX(Engine::GameObject* object, float x);
    static void ToLocalScaleY(Engine::GameObject* object, float y);
    static void ToLocalScaleZ(Engine::GameObject* object, float z);

    // Places widgets [from, to) in a row from x = left, `padding` apart; only local x changes.
    static void HorizonQueueAlignLeft(std::span<Engine::UIWidget* const> widgets, int from, int to,
                                      int padding, int left);
    // The same row centred on x = cent.
    static void HorizonQueueAlignCenter(std::span<Engine::UIWidget* const> widgets, int from, int to,
                                        int padding, int cent);

    // The object itself first, then each child's subtree in order.
    static Engine::GameObject* FindInChild(Engine::GameObject* object, std::string_view name);
    template <class T>
    static T* GetComponentInChild(Engine::GameObject* object) {
        if (!object) return nullptr;
        if (T* own = object->GetComponent<T>()) return own;
        for (Engine::GameObject* child : object->Children())
            if (T* found = GetComponentInChild<T>(child)) return found;
        return nullptr;
    }
};

class ComponentUtils {
public:
    static void ChangeLayer(Engine::GameObject* object, int layer);
};

// The component of that type on the object, added when it has none.
template <class T>
T* GetOrAddComponent(Engine::GameObject* object) {
    if (T* existing = object->GetComponent<T>()) return existing;
    return object->AddComponent<T>();
}

} // namespace Vek::Utils
