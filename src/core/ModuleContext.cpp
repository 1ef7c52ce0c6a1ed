#include "core/ModuleContext.h"

#include "core/Debugger.h"
#include "core/ModuleRoot.h"
#include "core/StartupSignal.h"
#include "engine/inject/TypeRegistry.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace Vek::Core {
namespace {

constexpr std::string_view kRootClass = "Vek.Core.ModuleRoot";
constexpr std::string_view kContextClass = "Vek.Core.ModuleContext";
constexpr std::string_view kBattleManagerClass = "Vek.Module.Battle.BattleManager";

// Bound after the description's own bindings, so these replace any binding it made
// for the same classes. Each names its scene component's existing instance.
constexpr std::string_view kFixedSingles[] = {
    "Vek.Module.Indicum.IndicumService",
    "Vek.Core.GameFlow",
    "Vek.Core.ModuleRoot",
    "Vek.Core.SocketManager",
    "Vek.Core.PacketManager",
    "Vek.Core.ConfigManager",
    "Vek.Core.PlatformManager",
    "Vek.Core.AssetManager",
    "Vek.Module.UI.ModuleManager",
    "Vek.Module.UI.MenuManager",
    "Vek.Core.TimeManager",
    kBattleManagerClass,
    kContextClass,
};

// Injected after binding, which runs their post-construction set-up. DataManager is
// injected without being bound; GameFlow and ModuleRoot are bound but not injected.
constexpr std::string_view kInjectedSingles[] = {
    "Vek.Module.Indicum.IndicumService",
    "Vek.Core.PacketManager",
    "Vek.Core.SocketManager",
    "Vek.Core.AssetManager",
    "Vek.Core.ConfigManager",
    "Vek.Core.PlatformManager",
    "Vek.Module.UI.ModuleManager",
    "Vek.Module.UI.MenuManager",
    "Vek.Core.DataManager",
    "Vek.Core.TimeManager",
    kBattleManagerClass,
};

} // namespace

ModuleContext::ModuleContext(ModuleRoot& root, const Engine::TypeRegistry& registry)
    : Engine::Context(false), root_(root), registry_(registry) {}

std::shared_ptr<void> ModuleContext::GetInstance(Engine::TypeId type) {
    Engine::Context* first = Engine::Context::First();
    return first ? first->injectionBinder().GetInstance(type) : nullptr;
}

Engine::GameObject* ModuleContext::ViewObject() const { return root_.GetGameObject(); }

void ModuleContext::MapBindings() {
    Debugger::Log("bindInjections start===>" + ModuleRoot::SinceStartup());
    bindInjections();
    for (std::string_view name : kFixedSingles) BindExisting(name);
    Debugger::Log("bindInjections end===>" + ModuleRoot::SinceStartup());
}

void ModuleContext::PostBindings() {
    for (std::string_view name : kInjectedSingles) InjectExisting(name);
    Debugger::Log("DispatchSignal<StartupSignal> ===>" + ModuleRoot::SinceStartup());
    DispatchSignal<StartupSignal>();
}

void ModuleContext::DeferMapping() {
    Debugger::Log("DeferMapping start ===> " + ModuleRoot::SinceStartup());
    BindExisting(kBattleManagerClass);
    InjectExisting(kBattleManagerClass);
    Debugger::Log("DeferMapping end ===> " + ModuleRoot::SinceStartup());
}

void ModuleContext::bindInjections() {
    if (!BInfo) return;
    for (const InjectInfo& entry : BInfo->injections) ApplyInjection(entry);
    for (const MediatorInfo& entry : BInfo->mediators) ApplyMediator(entry);
    // The command binder keeps one binding per signal, so every entry of the same
    // signal adds its command to that one binding.
    for (const CommandInfo& entry : BInfo->commands) ApplyCommand(entry);
}

const Engine::RegisteredClass* ModuleContext::Resolve(std::string_view fullName,
                                                      std::string_view role) const {
    const Engine::RegisteredClass* entry = registry_.Find(fullName);
    if (!entry) {
        Debugger::LogWarning("bindInjections: " + std::string(role) + " \"" + std::string(fullName) +
                             "\" is not a known class; skipped");
    }
    return entry;
}

void ModuleContext::ApplyInjection(const InjectInfo& entry) {
    const Engine::RegisteredClass* cls = Resolve(entry.type, "injection");
    if (!cls) return;
    auto skip = [&](std::string_view why) {
        Debugger::LogWarning("bindInjections: injection \"" + entry.type + "\" " + std::string(why) +
                             "; skipped");
    };
    auto& binder = injectionBinder();
    if (entry.value == InjectValue::ContextRoot) {
        // The root can stand only for its own class: binding it under another class
        // would hand out an object of the wrong type.
        if (cls->cls.id != Engine::TypeIdOf<ModuleRoot>())
            return skip("cannot be bound to the root component");
        binder.BindValue(cls->cls.id, entry.name, std::shared_ptr<void>(std::shared_ptr<void>(), &root_));
        return;
    }
    if (!entry.name.empty()) return; // named entries bind the root only
    if (entry.value != InjectValue::None && entry.value != InjectValue::Single)
        return skip("has an unknown value");
    if (!cls->cls.create) return skip("cannot be created");
    binder.Bind(cls->cls.id, {}, cls->cls,
                entry.value == InjectValue::Single ? Engine::BindingKind::Single
                                                   : Engine::BindingKind::NewPerRequest);
}

void ModuleContext::ApplyMediator(const MediatorInfo& entry) {
    const Engine::RegisteredClass* view = Resolve(entry.view, "view");
    const Engine::RegisteredClass* mediator = Resolve(entry.mediator, "mediator");
    if (view && mediator) mediationBinder().Bind(view->cls.id, mediator->cls);
}

void ModuleContext::ApplyCommand(const CommandInfo& entry) {
    const Engine::RegisteredClass* signal = Resolve(entry.signal, "signal");
    const Engine::RegisteredClass* command = Resolve(entry.command, "command");
    if (!signal || !command) return;
    Engine::CommandBinding* binding = commandBinder().Bind(signal->cls);
    if (!binding) return;
    binding->To(command->cls);
    if (entry.once) binding->Once();
}

void ModuleContext::BindExisting(std::string_view fullName) {
    auto& binder = injectionBinder();
    if (fullName == kRootClass) return binder.BindValue<ModuleRoot>(root_);
    if (fullName == kContextClass) return binder.BindValue<ModuleContext>(*this);
    const Engine::RegisteredClass* cls = Resolve(fullName, "single instance");
    if (!cls) return;
    if (cls->existingInstance) {
        // Without an instance (the battle manager before the deferred object is made;
        // DeferMapping binds it then) the class is left unbound: the fixed binding still
        // replaces whatever the description made for it.
        if (void* existing = cls->existingInstance())
            binder.BindValue(cls->cls.id, {}, std::shared_ptr<void>(std::shared_ptr<void>(), existing));
        else
            binder.Unbind(cls->cls.id);
        return;
    }
    // A service that is no scene component: its one instance is made on first request.
    if (cls->cls.create) binder.Bind(cls->cls.id, {}, cls->cls, Engine::BindingKind::Single);
}

void ModuleContext::InjectExisting(std::string_view fullName) {
    // Names of the fixed list were reported already when they were bound.
    const bool reported =
        std::find(std::begin(kFixedSingles), std::end(kFixedSingles), fullName) != std::end(kFixedSingles);
    const Engine::RegisteredClass* cls =
        reported ? registry_.Find(fullName) : Resolve(fullName, "single instance");
    if (!cls) return;
    auto& binder = injectionBinder();
    const Engine::BindingKind* kind = binder.KindOf(cls->cls.id);
    void* target = nullptr;
    if (!kind) {
        target = cls->existingInstance ? cls->existingInstance() : nullptr;
    } else if (*kind == Engine::BindingKind::Single) {
        binder.GetInstance(cls->cls.id); // made and injected on its first request, once
    } else if (*kind == Engine::BindingKind::Value) {
        target = binder.GetInstance(cls->cls.id).get();
    }
    if (target) binder.InjectInto(target, cls->cls);
}

} // namespace Vek::Core
