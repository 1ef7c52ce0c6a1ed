#pragma once
// Signal-driven commands: a signal type is bound to one or more command classes;
// every dispatch of the signal creates each command in turn, injects it (the
// signal's arguments are offered by their types) and runs its Execute, then drops
// it. A binding marked once runs its commands on the first dispatch and unbinds.

#include "engine/inject/ClassInfo.h"
#include "engine/inject/Signal.h"

#include <map>
#include <memory>
#include <vector>

namespace Vek::Engine {

class InjectionBinder;

class CommandBinding {
public:
    CommandBinding& To(const ClassInfo& command);
    template <class Command>
    CommandBinding& To() {
        static_assert(Executable<Command>, "a command needs an Execute()");
        return To(ClassInfo::Of<Command>());
    }
    // Applies to the whole binding, with all its commands.
    CommandBinding& Once(bool once = true) {
        once_ = once;
        return *this;
    }
    bool IsOnce() const { return once_; }
    std::size_t CommandCount() const { return commands_.size(); }

private:
    friend class CommandBinder;
    void Run(InjectionBinder& binder, std::span<const InjectArgument> arguments);

    std::shared_ptr<void> signalObject; // keeps the signal alive while it is bound
    SignalBase* signal = nullptr;
    ListenerId listener = 0;
    std::vector<const ClassInfo*> commands_;
    bool once_ = false;
};

class CommandBinder {
public:
    explicit CommandBinder(InjectionBinder& injection) : injection_(injection) {}
    ~CommandBinder();
    CommandBinder(const CommandBinder&) = delete;
    CommandBinder& operator=(const CommandBinder&) = delete;

    // The binding of the signal, made on first use; the signal itself is bound as a
    // single instance in the injection binder unless it is bound already.
    template <class S>
    CommandBinding& Bind() {
        static_assert(std::is_base_of_v<SignalBase, S>, "commands are bound to signals");
        return *Bind(ClassInfo::Of<S>());
    }
    // Null (and an error line) when the class is not a signal.
    CommandBinding* Bind(const ClassInfo& signal);
    CommandBinding* Find(TypeId signal);
    template <class S>
    void Unbind() {
        Unbind(TypeIdOf<S>());
    }
    void Unbind(TypeId signal);

private:
    InjectionBinder& injection_;
    std::map<TypeId, std::shared_ptr<CommandBinding>> bindings_;
};

} // namespace Vek::Engine
