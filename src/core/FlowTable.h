#pragma once
// The game flow's states as data: for each state its class, the events it answers
// with a fixed successor (or leaves to its own rule), whether it reports events it
// does not handle, and every state its Check may lead to. The machine's states take
// their event handling from here (see FlowState), and start-up registers the
// states in the order given by FlowRegistrationOrder.

#include <array>
#include <span>
#include <string_view>

namespace Vek::Core {

// The successor of an event route whose outcome the state decides itself.
inline constexpr int kDecidedByState = -2;

struct FlowEventRoute {
    int eventId;
    int successor; // a state id, or kDecidedByState
};

struct FlowStateRow {
    int id;
    std::string_view className; // in Vek.Core
    std::span<const FlowEventRoute> events;
    // Every state that Check may answer, event routes included.
    std::span<const int> successors;
    // Unhandled events are reported as "Invalid State Event" rather than ignored.
    bool logsInvalidEvents;
};

// The 36 states, in the order of their ids (23 has no state).
std::span<const FlowStateRow> FlowTable();
// Null for an id without a state.
const FlowStateRow* FindFlowRow(int id);
// The ids in the order start-up registers them.
std::span<const int> FlowRegistrationOrder();

} // namespace Vek::Core
