#pragma once
// Reuses instances of one scene-object template: returned instances wait inactive on a
// stack and the last returned is handed out first.

#include <functional>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Core {

class GoPool {
public:
    using Action = std::function<void(Engine::GameObject*)>;
    GoPool(Engine::GameObject* templateObject, Action OnInstantiate = {}, Action OnDispose = {});

    Engine::GameObject* GetGO();
    void DisposeGO(Engine::GameObject* go);

    Engine::GameObject* template_;
    Action OnInstantiate;
    Action OnDispose;

private:
    std::vector<Engine::GameObject*> goPool;
};

} // namespace Vek::Core
