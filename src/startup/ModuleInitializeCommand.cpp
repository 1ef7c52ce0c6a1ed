/*
 * Creates the eager services in Resolve and initialises the collected ones in Execute, in list
 * order. Inject only builds the resolver from the context, and without a context nothing is
 * collected.
 */
#include "startup/ModuleInitializeCommand.h"

#include "core/Debugger.h"
#include "core/ModuleContext.h"
#include "engine/inject/Injector.h"
#include "startup/ModelCatalog.h"
#include "startup/ServiceLists.h"

#include <algorithm>

namespace Vek::Core {
namespace {

constexpr std::string_view kUser = "ModuleInitializeCommand";

} // namespace

void ModuleInitializeCommand::Inject(Engine::Injector& injector) {
    auto context = injector.Get<ModuleContext>();
    if (!context) return;
    ModelResolver resolver(context->Registry(), injector.Binder());
    Resolve(resolver);
}

void ModuleInitializeCommand::Resolve(ModelResolver& resolver) {
    dataInit = std::static_pointer_cast<ModuleInitializeService>(
        resolver.Instance("Vek.Core.ModuleInitializeService", kUser));
    if (WalkStarted()) return;
    const auto toInitialize = AutogenInitializeOrder();
    for (std::string_view name : AutogenServiceNames()) {
        // Requested only so that the service gets made; the pointer is dropped. These come before
        // the services that will be initialised.
        if (std::find(toInitialize.begin(), toInitialize.end(), name) == toInitialize.end())
            resolver.Instance(name, kUser);
    }
    services.clear();
    for (std::string_view name : toInitialize) {
        if (auto model = resolver.Model(name, kUser)) services.push_back({std::string(name), model});
    }
}

void ModuleInitializeCommand::Execute() {
    // Tested again because the walk may have started after Resolve filled the list; a second
    // Initialize would register handlers twice.
    if (WalkStarted()) {
        Debugger::LogWarning(
            "ModuleInitializeCommand: the start-up list initialises the services in this run; skipped");
        return;
    }
    for (const ModuleInitializeService::Entry& entry : services) {
        // A std::exception from one service is logged and the loop goes on to the next.
        try {
            entry.model->Initialize();
        } catch (const std::exception& error) {
            Debugger::LogException("ModuleInitializeCommand: " + entry.name + ".Initialize failed", error);
        }
    }
}

} // namespace Vek::Core
