/*
 * Keeps one optional class per state id in a fixed array, which Set fills, Find reads and Clear
 * empties.
 */
#include "core/FlowStateClass.h"

#include "core/Debugger.h"
#include "core/FlowIds.h"
#include "core/FlowTable.h"

namespace Vek::Core {
namespace {

std::array<std::optional<FlowStateClass>, StateID::Max>& Slots() {
    static std::array<std::optional<FlowStateClass>, StateID::Max> slots;
    return slots;
}

} // namespace

void FlowStateCatalog::Set(int id, FlowStateClass state) {
    if (id < 0 || id >= StateID::Max) {
        Debugger::LogError("flow state id out of range " + std::to_string(id) + ": " + state.fullName);
        return;
    }
    // A second Set for the same id silently replaces the first.
    Slots()[static_cast<std::size_t>(id)] = std::move(state);
}

const FlowStateClass* FlowStateCatalog::Find(int id) {
    if (id < 0 || id >= StateID::Max) return nullptr;
    const auto& slot = Slots()[static_cast<std::size_t>(id)];
    // Points into the slot itself, so Clear leaves the pointer dangling.
    return slot ? &*slot : nullptr;
}

void FlowStateCatalog::Clear() {
    for (auto& slot : Slots()) slot.reset();
}

std::string FlowStateCatalog::FullNameOf(int id) {
    const FlowStateRow* row = FindFlowRow(id);
    // Add takes the name from here before it calls Set, so a class without a table row is stored
    // nameless.
    return row ? "Vek.Core." + std::string(row->className) : std::string();
}

} // namespace Vek::Core
