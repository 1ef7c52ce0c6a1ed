/*
 * Checks that the flow's registration functions supply an implementation for each state in the
 * registration order and the type names a binding description needs.
 */
#include "core/FlowStateClass.h"
#include "core/FlowTable.h"
#include "engine/inject/TypeRegistry.h"
#include "flow/FlowStates.h"

#include <gtest/gtest.h>

using namespace Vek::Core;

namespace {

TEST(FlowRegistration, EveryStateOfTheFlowTableHasAnImplementation) {
    // The catalog is shared by the whole program, so it is emptied before and after: states left
    // by another test could hide a missing one.
    FlowStateCatalog::Clear();
    RegisterFlowStates();
    for (const int id : FlowRegistrationOrder()) {
        const FlowStateClass* state = FlowStateCatalog::Find(id);
        // Fatal on purpose, since the next line reads through the pointer.
        ASSERT_NE(state, nullptr) << "state " << id;
        EXPECT_NE(state->asState, nullptr) << state->fullName;
    }
    FlowStateCatalog::Clear();
}

TEST(FlowRegistration, TheBindingDescriptionCanNameTheCommandsSignalsAndRecovery) {
    Vek::Engine::TypeRegistry registry;
    RegisterFlowInjectables(registry);
    for (const char* name :
         {"Vek.Core.GameLoginOKSignal", "Vek.Core.GameLoginOKCommand", "Vek.Core.GameLogoutSignal",
          "Vek.Core.GameLogoutCommand", "Vek.Core.RecoverService"}) {
        EXPECT_NE(registry.Find(name), nullptr) << name;
    }
}

} // namespace
