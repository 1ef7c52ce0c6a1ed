/*
 * Hands out copies of one template object and takes them back for reuse, so a new copy is made
 * only when no returned one is waiting.
 */
#include "data/AssetReferences.h"

#include "engine/scene/GameObject.h"

GoPool::GoPool(Vek::Engine::GameObject* templateObject, Action onInstantiate, Action onDispose)
    : template_(templateObject), OnInstantiate(std::move(onInstantiate)), OnDispose(std::move(onDispose)) {}

Vek::Engine::GameObject* GoPool::GetGO() {
    Vek::Engine::GameObject* go = nullptr;
    if (!goPool.empty()) {
        go = goPool.back();
        goPool.pop_back();
    } else {
        if (!template_) return nullptr;
        go = Vek::Engine::Object::Instantiate(*template_);
        // The hook runs for new copies only; a reused object is just activated again.
        if (OnInstantiate) OnInstantiate(go);
    }
    go->SetActive(true);
    return go;
}

void GoPool::DisposeGO(Vek::Engine::GameObject* go) {
    if (!go) return;
    if (OnDispose) OnDispose(go);
    go->SetActive(false);
    goPool.push_back(go);
}
