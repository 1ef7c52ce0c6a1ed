#pragma once
// Which registered classes follow the service life cycle, and how to reach it on
// their instance. The type registry knows a class only as untyped object, so a
// class that the data initialisation may start is listed here as well: classes
// deriving from IModel directly, and scene components that carry the same four
// operations without deriving from it (the configuration manager, the window
// manager), which get a small forwarding view.
//
// Feature libraries register their services with AddModel, which makes both entries:
//   AddModel<LoginService>(registry, "Vek.Core.LoginService", {.single = true});

#include "core/IModel.h"
#include "engine/inject/TypeRegistry.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Vek::Engine {
class InjectionBinder;
}

namespace Vek::Core {

template <class T>
concept ModelLike = requires(T& t, const T& c) {
    t.Initialize();
    t.Cleanup();
    t.Logout();
    { c.Status() } -> std::convertible_to<InitState>;
};

// Forwards the life cycle to an object that has it without deriving from IModel.
template <ModelLike T>
class ModelView final : public IModel {
public:
    explicit ModelView(std::shared_ptr<T> target) : target_(std::move(target)) {}
    void Initialize() override { target_->Initialize(); }
    void Cleanup() override { target_->Cleanup(); }
    void Logout() override { target_->Logout(); }
    InitState Status() const override { return target_->Status(); }

private:
    std::shared_ptr<T> target_;
};

class ModelCatalog {
public:
    using ViewMaker = std::function<std::shared_ptr<IModel>(std::shared_ptr<void> instance)>;

    // The catalog the program's registration functions fill.
    static ModelCatalog& Shared();

    template <class T>
    void Add(std::string fullName) {
        if constexpr (std::is_base_of_v<IModel, T>) {
            Add(std::move(fullName), [](std::shared_ptr<void> instance) -> std::shared_ptr<IModel> {
                return std::shared_ptr<IModel>(instance,
                                               static_cast<IModel*>(static_cast<T*>(instance.get())));
            });
        } else {
            static_assert(ModelLike<T>, "a listed service needs Initialize, Cleanup, Logout and Status");
            Add(std::move(fullName), [](std::shared_ptr<void> instance) -> std::shared_ptr<IModel> {
                return std::make_shared<ModelView<T>>(std::static_pointer_cast<T>(std::move(instance)));
            });
        }
    }
    void Add(std::string fullName, ViewMaker maker);

    // The life cycle of `instance`, which must be an object of the class registered as
    // `fullName`; null when the class is not listed here.
    std::shared_ptr<IModel> View(std::string_view fullName, std::shared_ptr<void> instance) const;
    bool Has(std::string_view fullName) const;

private:
    std::map<std::string, ViewMaker, std::less<>> makers_;
};

// Registers a service class in the type registry and in the shared catalog.
template <class T>
Engine::RegisteredClass& AddModel(Engine::TypeRegistry& registry, std::string fullName,
                                  std::optional<Engine::InjectableInfo> marker = Engine::InjectableInfo{
                                      .single = true}) {
    ModelCatalog::Shared().Add<T>(fullName);
    return registry.Add<T>(std::move(fullName), marker);
}

// Finds the instances of listed services by class name: through the registry to the
// class, through the injection binder to its instance, through the catalog to its
// life cycle. A name that leads nowhere answers null with one log line naming why.
class ModelResolver {
public:
    ModelResolver(const Engine::TypeRegistry& registry, Engine::InjectionBinder& binder,
                  const ModelCatalog& catalog = ModelCatalog::Shared())
        : registry_(registry), binder_(binder), catalog_(catalog) {}

    // The instance of the class (made on first request for a single binding). A class
    // that carries the injection marker but was not bound is bound here as the marker
    // says, so that a binding description that forgot it does not lose the service.
    std::shared_ptr<void> Instance(std::string_view fullName, std::string_view user);
    std::shared_ptr<IModel> Model(std::string_view fullName, std::string_view user);

private:
    // The entry of the name; when no class has exactly that name but one class has the
    // same last part, that one (feature libraries may sit in another namespace).
    const Engine::RegisteredClass* Find(std::string_view fullName, std::string_view user) const;
    std::shared_ptr<void> InstanceOf(const Engine::RegisteredClass& entry, std::string_view user);
    static std::nullptr_t NotBuilt(std::string_view fullName, std::string_view user);

    const Engine::TypeRegistry& registry_;
    Engine::InjectionBinder& binder_;
    const ModelCatalog& catalog_;
};

} // namespace Vek::Core
