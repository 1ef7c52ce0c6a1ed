#pragma once
// Runs on StartupSignal: puts the start-up window's first line up, registers the game
// flow's states by id, from what the flow-state catalog holds, and starts the flow with
// state 0.

#include "core/Hook.h"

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

    // The text of the start-up window's line while the platform SDK starts.
    static constexpr int kStartingText = 4;
    // Shows a text of the text table as the start-up window's line, without progress bar;
    // the program plugs the flow's start-up window.
    static Core::Hook<void(int textId)> startupWindowLine;

    std::shared_ptr<GameFlow> gameFlow;
};

} // namespace Vek::Core
