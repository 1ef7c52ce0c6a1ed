#pragma once
// The persistent scene object that an SDK addresses its messages to, made once.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Vek::Engine {

// The object of that name with a T, creating both when the object is missing; it
// survives scene changes. Nothing without an active scene.
template <class T>
T* EnsureListenerObject(const char* name) {
    if (GameObject* existing = GameObject::Find(name))
        if (T* listener = existing->GetComponent<T>()) return listener;
    Scene* scene = Scene::Active();
    if (!scene) return nullptr;
    GameObject* object = GameObject::Create(name);
    T* listener = object->AddComponent<T>();
    scene->DontDestroyOnLoad(object);
    return listener;
}

} // namespace Vek::Engine
