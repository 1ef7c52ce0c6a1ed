#pragma once
// Runs on StartupSignal: registers the game flow's states by id, from what the
// flow-state catalog holds, and starts the flow with state 0.

#include <memory>

namespace Vek::Engine {
class Injector;
}

namespace Vek::Core {

class GameFlow;

class StartupCommand {
public:
    void Inject(Engine::Injector& injector);
    void Execute();

    std::shared_ptr<GameFlow> gameFlow;
};

} // namespace Vek::Core
