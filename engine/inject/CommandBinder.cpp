#include "engine/inject/CommandBinder.h"

#include "engine/inject/InjectionBinder.h"
#include "engine/log/EngineLog.h"

#include <string>

namespace Vek::Engine {

CommandBinding& CommandBinding::To(const ClassInfo& command) {
    if (!command.execute) {
        std::string line = "Command binding: not a command: ";
        line += command.cppName ? command.cppName() : std::string_view("?");
        EngineLog::Write(LogType::Error, line);
        return *this;
    }
    commands_.push_back(&command);
    return *this;
}

void CommandBinding::Run(InjectionBinder& binder, std::span<const InjectArgument> arguments) {
    // Index loop: a command may add commands to this binding while it runs.
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        const ClassInfo& cls = *commands_[i];
        std::shared_ptr<void> command = binder.Create(cls, arguments);
        if (command) cls.execute(command.get());
    }
}

CommandBinder::~CommandBinder() {
    for (auto& [type, binding] : bindings_) {
        if (binding->listener) binding->signal->RemoveListener(binding->listener);
    }
}

CommandBinding* CommandBinder::Find(TypeId signal) {
    auto it = bindings_.find(signal);
    return it == bindings_.end() ? nullptr : it->second.get();
}

CommandBinding* CommandBinder::Bind(const ClassInfo& signal) {
    if (CommandBinding* existing = Find(signal.id); existing && existing->listener) return existing;
    if (!signal.asSignal) {
        std::string line = "Command binding: not a signal: ";
        line += signal.cppName ? signal.cppName() : std::string_view("?");
        EngineLog::Write(LogType::Error, line);
        return nullptr;
    }
    if (!injection_.HasBinding(signal.id)) injection_.Bind(signal.id, {}, signal, BindingKind::Single);
    std::shared_ptr<void> object = injection_.GetInstance(signal.id);
    if (!object) return nullptr;

    auto binding = std::make_shared<CommandBinding>();
    binding->signalObject = object;
    binding->signal = signal.asSignal(object.get());
    std::weak_ptr<CommandBinding> weak = binding;
    InjectionBinder& injection = injection_;
    binding->listener =
        binding->signal->AddErasedListener([weak, &injection](std::span<const InjectArgument> args) {
            std::shared_ptr<CommandBinding> self = weak.lock();
            if (!self || !self->listener) return;
            if (self->once_) {
                // Unbind before running, so a command that dispatches the same signal again
                // does not run the commands a second time. The spent binding stays in the
                // table until it is bound anew, so nothing it owns dies mid-dispatch.
                self->signal->RemoveListener(self->listener);
                self->listener = 0;
            }
            self->Run(injection, args);
        });
    bindings_[signal.id] = binding;
    return binding.get();
}

void CommandBinder::Unbind(TypeId signal) {
    auto it = bindings_.find(signal);
    if (it == bindings_.end()) return;
    if (it->second->listener) it->second->signal->RemoveListener(it->second->listener);
    bindings_.erase(it);
}

} // namespace Vek::Engine
