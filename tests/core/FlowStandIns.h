#pragma once
// Small stand-in states for the game flow: each records its entries in a shared
// journal and answers Check from a per-id script (staying when there is none).

#include "core/FlowIds.h"
#include "core/FlowState.h"
#include "core/FlowStateClass.h"
#include "core/GameFlow.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Vek::Core::Testing {

struct FlowScript {
    // Check answers by state id; called with how many times that id was entered.
    std::map<int, std::function<int(int entries)>> check;
    // Entry actions by state id, run inside Run.
    std::map<int, std::function<void()>> onRun;
    std::vector<std::string> journal;
    std::map<int, int> entries;
    std::vector<std::pair<int, int>> ownRuleEvents; // (state, event) left to the state

    static FlowScript& Current() {
        static FlowScript script;
        return script;
    }
};

template <int Id>
class StandInState : public FlowState {
public:
    StandInState() : FlowState(Id) {}

    void Run(IGameStatus* prev) override {
        FlowScript& script = FlowScript::Current();
        ++script.entries[Id];
        script.journal.push_back((prev ? std::to_string(prev->ID()) : std::string("none")) + "->" +
                                 std::to_string(Id));
        if (auto found = script.onRun.find(Id); found != script.onRun.end()) found->second();
    }
    int Check() override {
        FlowScript& script = FlowScript::Current();
        if (auto found = script.check.find(Id); found != script.check.end())
            return found->second(script.entries[Id]);
        return FlowState::Check();
    }

protected:
    void OnEvent(int signal, const std::any&) override {
        FlowScript::Current().ownRuleEvents.emplace_back(Id, signal);
    }
};

// Puts a stand-in for every state of the flow table into the catalog.
template <int... Ids>
void AddStandIns(std::integer_sequence<int, Ids...>) {
    (([] {
         if constexpr (Ids != 23) FlowStateCatalog::Add<StandInState<Ids>>(Ids);
     }()),
     ...);
}

inline void FillCatalogWithStandIns() {
    FlowStateCatalog::Clear();
    AddStandIns(std::make_integer_sequence<int, StateID::Max>{});
}

} // namespace Vek::Core::Testing
