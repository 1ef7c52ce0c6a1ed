/*
 * Prepares the game flow and sets it going. Inject must run before Execute, which stops with an
 * error when no GameFlow was bound. States are registered in the order given by
 * FlowRegistrationOrder, and ids without a catalog entry are gathered for one warning instead of
 * ending the start.
 */
#include "core/StartupCommand.h"

#include "core/Debugger.h"
#include "core/FlowIds.h"
#include "core/FlowTable.h"
#include "core/GameFlow.h"
#include "engine/inject/Injector.h"

#include <string>

namespace Vek::Core {

Core::Hook<void(int textId)> StartupCommand::startupWindowLine{"StartupCommand.startupWindowLine"};

void StartupCommand::Inject(Engine::Injector& injector) { gameFlow = injector.Get<GameFlow>(); }

void StartupCommand::Execute() {
    if (!gameFlow) {
        Debugger::LogError("StartupCommand: no GameFlow is bound, the game flow cannot start");
        return;
    }
    startupWindowLine(kStartingText);
    gameFlow->Init(StateID::Max);
    int registered = 0;
    std::string missing;
    for (const int id : FlowRegistrationOrder()) {
        if (const FlowStateClass* state = FlowStateCatalog::Find(id)) {
            gameFlow->RegState(id, *state);
            ++registered;
        } else {
            // The separator goes before each entry but the first, giving "id name, id name".
            missing +=
                (missing.empty() ? "" : ", ") + std::to_string(id) + " " + FlowStateCatalog::FullNameOf(id);
        }
    }
    if (registered == 0) {
        Debugger::LogWarning("StartupCommand: no flow state is implemented yet; the game flow cannot start");
    } else if (!missing.empty()) {
        Debugger::LogWarning("StartupCommand: " + std::to_string(registered) + " of " +
                             std::to_string(FlowRegistrationOrder().size()) +
                             " flow states registered; not implemented: " + missing);
    }
    // Comes after the loop, so the first state can already find the others that were registered.
    gameFlow->Run(StateID::GameStart);
}

} // namespace Vek::Core
