#pragma once
// Child objects made for a component: the child is named after the component's class
// ("UILabel") and takes the parent's layer.

#include "engine/scene/GameObject.h"

#include <string>

namespace Vek::Utils {

struct NewQuxoTools {
    // A new inactive child of `parent` carrying a new T, so that the caller sets it up
    // before it shows.
    template <class T>
    static T* AddChildHide(Engine::GameObject* parent) {
        Engine::GameObject* child = Engine::GameObject::Create("", parent);
        if (parent) child->SetLayer(parent->Layer());
        child->SetActive(false);
        T* component = child->AddComponent<T>();
        child->SetName(std::string(component->TypeName()));
        return component;
    }
};

} // namespace Vek::Utils
