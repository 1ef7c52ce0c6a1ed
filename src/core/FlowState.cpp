/*
 * Routes an event through the flow table row of the state's own id; the first route for the signal
 * wins and ends the search.
 */
#include "core/FlowState.h"

#include "core/Debugger.h"
#include "core/FlowTable.h"

#include <string>

namespace Vek::Core {

void FlowState::Handle(int signal, const std::any& obj) {
    const FlowStateRow* row = FindFlowRow(id_);
    if (row == nullptr) return;
    for (const FlowEventRoute& route : row->events) {
        if (route.eventId != signal) continue;
        // Set before OnEvent, so that OnEvent can still replace it; kDecidedByState leaves next as
        // it was.
        if (route.successor != kDecidedByState) next = route.successor;
        OnEvent(signal, obj);
        return;
    }
    if (row->logsInvalidEvents) {
        Debugger::LogWarning("Invalid State Event: " + std::to_string(signal) + " ====> " +
                             std::to_string(id_));
    }
}

} // namespace Vek::Core
