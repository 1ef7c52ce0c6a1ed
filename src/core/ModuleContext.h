#pragma once
// The application context: applies the binding description, binds the fixed
// single-instance components, injects them and dispatches StartupSignal. Once
// started it is the program's service locator (GetInstance) and signal dispatcher.

#include "core/BindInfo.h"
#include "engine/inject/Context.h"
#include "engine/scene/GameObject.h"

#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace Vek::Engine {
class TypeRegistry;
struct RegisteredClass;
} // namespace Vek::Engine

namespace Vek::Core {

class ModuleRoot;

class ModuleContext : public Engine::Context {
public:
    // Automatic start is off: the root starts the context once the description is read.
    ModuleContext(ModuleRoot& root, const Engine::TypeRegistry& registry);

    // The description applied at start; absent means none.
    std::optional<BindInfo> BInfo;

    // From the first context's injection binder: a new object, the single instance or
    // the bound value; null when nothing is bound.
    template <class T>
    static std::shared_ptr<T> GetInstance() {
        Engine::Context* first = Engine::Context::First();
        return first ? first->injectionBinder().GetInstance<T>() : nullptr;
    }
    static std::shared_ptr<void> GetInstance(Engine::TypeId type);

    // Signals are single instances; one that nothing bound yet is bound on first dispatch.
    template <class S, class... Args>
    void DispatchSignal(Args&&... args) {
        injectionBinder().GetOrBindSingle<S>()->Dispatch(std::forward<Args>(args)...);
    }

    // Binds and injects the battle manager once the deferred object has made it.
    void DeferMapping();

    template <class T>
    T* GetComponentFromContextView() const {
        return ViewObject() ? ViewObject()->GetComponentInChildren<T>() : nullptr;
    }
    template <class T>
    std::vector<T*> GetAllComponentsFromContextView() const {
        return ViewObject() ? ViewObject()->GetComponentsInChildren<T>() : std::vector<T*>{};
    }
    template <class T>
    bool HasComponentInContextView() const {
        return GetComponentFromContextView<T>() != nullptr;
    }

    ModuleRoot& Root() const { return root_; }
    const Engine::TypeRegistry& Registry() const { return registry_; }

protected:
    void MapBindings() override;
    void PostBindings() override;

private:
    Engine::GameObject* ViewObject() const;
    void bindInjections();
    void ApplyInjection(const InjectInfo& entry);
    void ApplyMediator(const MediatorInfo& entry);
    void ApplyCommand(const CommandInfo& entry);
    // Null, with a log line, when the name is not registered.
    const Engine::RegisteredClass* Resolve(std::string_view fullName, std::string_view role) const;
    void BindExisting(std::string_view fullName);
    void InjectExisting(std::string_view fullName);

    ModuleRoot& root_;
    const Engine::TypeRegistry& registry_;
};

} // namespace Vek::Core
