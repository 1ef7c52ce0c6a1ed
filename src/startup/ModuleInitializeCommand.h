#pragma once
// The signal-driven initialisation (on ModuleInitializeSignal): creates every
// service marked for eager creation and initialises most of them in one step,
// without waiting for any. It stands beside the start-up list's walk, and a service
// registers its handlers each time it is initialised, so it refuses to run once that
// walk has started in this run.

#include "startup/ModuleInitializeService.h"

#include <memory>
#include <vector>

namespace Vek::Engine {
class Injector;
}

namespace Vek::Core {

class ModelResolver;

class ModuleInitializeCommand {
public:
    void Inject(Engine::Injector& injector);
    // Creates the services and collects the ones to initialise.
    void Resolve(ModelResolver& resolver);
    void Execute();

    std::shared_ptr<ModuleInitializeService> dataInit;
    std::vector<ModuleInitializeService::Entry> services;

private:
    bool WalkStarted() const { return dataInit && dataInit->Status() != InitState::None; }
};

} // namespace Vek::Core
