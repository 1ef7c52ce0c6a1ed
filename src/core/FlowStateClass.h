#pragma once
// A flow state class as the machine registers it: its full name, how the context
// makes it, and how to reach its state interface. FlowStateCatalog holds them by
// id; the code that implements a state adds it there, and start-up registers
// whatever the catalog holds.

#include "core/IGameStatus.h"
#include "engine/inject/ClassInfo.h"

#include <array>
#include <optional>
#include <string>
#include <type_traits>

namespace Vek::Core {

struct FlowStateClass {
    std::string fullName; // "Vek.Core.ConnectState"
    const Engine::ClassInfo* cls = nullptr;
    // Null for a class that does not implement IGameStatus.
    IGameStatus* (*asState)(void* object) = nullptr;

    template <class T>
    static FlowStateClass Of(std::string fullName) {
        FlowStateClass state;
        state.fullName = std::move(fullName);
        state.cls = &Engine::ClassInfo::Of<T>();
        if constexpr (std::is_base_of_v<IGameStatus, T>) {
            state.asState = [](void* object) -> IGameStatus* { return static_cast<T*>(object); };
        }
        return state;
    }
};

class FlowStateCatalog {
public:
    // Names the class after the flow table's entry for the id ("Vek.Core." + class).
    template <class T>
    static void Add(int id) {
        Set(id, FlowStateClass::Of<T>(FullNameOf(id)));
    }
    // Ids outside the flow's slots are refused with an error line.
    static void Set(int id, FlowStateClass state);
    static const FlowStateClass* Find(int id);
    static void Clear();
    // "Vek.Core.<class>" from the flow table, or empty for an id without a state.
    static std::string FullNameOf(int id);
};

} // namespace Vek::Core
