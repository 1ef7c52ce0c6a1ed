#pragma once
// Views paired with mediators: when a view of a bound type registers, a mediator of
// each class bound to that type is created, injected (the view itself is offered as
// the view's type) and told OnRegister; when the view is removed its mediators are
// told OnRemove and dropped.

#include "engine/inject/ClassInfo.h"

#include <map>
#include <memory>
#include <vector>

namespace Vek::Engine {

class InjectionBinder;

class MediationBinder {
public:
    explicit MediationBinder(InjectionBinder& injection) : injection_(injection) {}
    ~MediationBinder();
    MediationBinder(const MediationBinder&) = delete;
    MediationBinder& operator=(const MediationBinder&) = delete;

    template <class View, class Mediator>
    void Bind() {
        Bind(TypeIdOf<View>(), ClassInfo::Of<Mediator>());
    }
    void Bind(TypeId view, const ClassInfo& mediator);
    void Unbind(TypeId view);

    template <class View>
    void RegisterView(View& view) {
        RegisterView(TypeIdOf<View>(), &view);
    }
    // A view registered twice keeps its first mediators.
    void RegisterView(TypeId viewType, void* view);
    void RemoveView(const void* view);
    std::size_t MediatorCount(const void* view) const;

private:
    struct Attached {
        const ClassInfo* cls;
        std::shared_ptr<void> mediator;
    };

    InjectionBinder& injection_;
    std::map<TypeId, std::vector<const ClassInfo*>> mediatorsByView_;
    std::map<const void*, std::vector<Attached>> attached_;
};

} // namespace Vek::Engine
