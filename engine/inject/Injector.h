#pragma once
// What a class sees while it is being injected: its collaborators by type (and
// optional name) from the injection binder, plus the values that the occasion
// supplies (a signal's arguments for a command, the view for its mediator), which
// take precedence over the binder's bindings of the same type.
//
// Values supplied by the occasion are lent for the duration of the injection only:
// copy them, do not keep the pointer.

#include "engine/inject/TypeId.h"

#include <memory>
#include <span>
#include <string_view>

namespace Vek::Engine {

class InjectionBinder;

struct InjectArgument {
    TypeId type;
    const void* value;
};

class Injector {
public:
    explicit Injector(InjectionBinder& binder, std::span<const InjectArgument> arguments = {})
        : binder_(binder), arguments_(arguments) {}

    // The instance for T (a new one, the single one or the bound value); null and an
    // error line when nothing is bound, so a missing service never crashes the caller.
    template <class T>
    std::shared_ptr<T> Get(std::string_view name = {}) {
        return std::static_pointer_cast<T>(Get(TypeIdOf<T>(), name, TypeNameOf<T>()));
    }

    std::shared_ptr<void> Get(TypeId type, std::string_view name, std::string_view typeNameForLog);

    InjectionBinder& Binder() { return binder_; }

private:
    InjectionBinder& binder_;
    std::span<const InjectArgument> arguments_;
};

} // namespace Vek::Engine
