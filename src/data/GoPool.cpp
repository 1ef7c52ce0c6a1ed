/*
 * Hands out a pooled instance when one waits and copies the template otherwise.
 */
#include "data/GoPool.h"

#include "engine/scene/GameObject.h"

namespace Vek::Core {

GoPool::GoPool(Engine::GameObject* templateObject, Action onInstantiate, Action onDispose)
    : template_(templateObject), OnInstantiate(std::move(onInstantiate)), OnDispose(std::move(onDispose)) {}

Engine::GameObject* GoPool::GetGO() {
    Engine::GameObject* go = nullptr;
    if (!goPool.empty()) {
        go = goPool.back();
        goPool.pop_back();
    } else {
        // Without a template an empty pool gives null, so callers must check the result; instances
        // already returned are still handed out.
        if (!template_) return nullptr;
        go = Engine::Object::Instantiate(*template_);
        if (OnInstantiate) OnInstantiate(go);
    }
    go->SetActive(true);
    return go;
}

void GoPool::DisposeGO(Engine::GameObject* go) {
    if (!go) return;
    // Runs on each return, while the object is still active; OnInstantiate runs only for new
    // copies.
    if (OnDispose) OnDispose(go);
    go->SetActive(false);
    goPool.push_back(go);
}

} // namespace Vek::Core
