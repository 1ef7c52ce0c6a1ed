/*
 * Checks when a state set on an FSM or FSM2 takes effect. Setting a state replaces the current one
 * at once, but the entry hook or the listeners run in the next step of TestStepper and see only
 * the state that is current then. Machine records its entries and checks for comparison, while the
 * FSM2 tests use listeners that change the state or the listener list during an announcement. The
 * tests set states, step, and read the records afterwards.
 */
#include "TestStepper.h"

#include "battle/core/world/FSM.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vek::Module::Battle {
namespace {

enum class Phase { NONE = 0, INIT = 1, ENTER = 2, BATTLE = 3 };

class Machine : public FSM<Phase> {
public:
    std::vector<std::pair<Phase, Phase>> entered; // (entered, lastState during the entry)
    int checks = 0;
    std::optional<Phase> setOnEntry;

protected:
    void OnStateChange() override {
        entered.emplace_back(state(), lastState());
        // The wish is cleared before the state is set, so only one entry sets a further state.
        if (setOnEntry) {
            Phase next = *setOnEntry;
            setOnEntry.reset();
            state(next);
        }
    }
    void OnStateUpdate() override { ++checks; }
};

class StateMachineTest : public ::testing::Test {
protected:
    StateMachineTest() {
        BaseAI::AllUnits.clear();
        BaseAI::AllLateUnits.clear();
    }
    Engine::Scene scene;
    Testing::TestStepper stepper;
};

TEST_F(StateMachineTest, OnlyTheStateCurrentAtTheStepIsEntered) {
    struct Case {
        const char* what;
        std::vector<Phase> sets;
        std::vector<std::pair<Phase, Phase>> entered;
    };
    // A state that was left and set back still counts as a change: INIT and then NONE enters NONE
    // with NONE as the last state, while setting NONE on NONE enters nothing.
    const Case cases[] = {
        {"INIT then ENTER", {Phase::INIT, Phase::ENTER}, {{Phase::ENTER, Phase::NONE}}},
        {"a state set back", {Phase::INIT, Phase::NONE}, {{Phase::NONE, Phase::NONE}}},
        {"the current state again", {Phase::NONE}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* machine = Engine::GameObject::Create("machine")->AddComponent<Machine>();
        // This step has no entry and gives the first check. The second step adds another only if
        // it enters nothing, hence 2 checks or 1.
        stepper.Step();
        for (Phase p : c.sets) machine->state(p);
        stepper.Step();
        EXPECT_EQ(machine->entered, c.entered);
        EXPECT_EQ(machine->checks, c.entered.empty() ? 2 : 1) << "no check in an entry step";
        Engine::Object::DestroyImmediate(machine->GetGameObject());
    }
}

TEST_F(StateMachineTest, AStateSetDuringAnEntryIsEnteredInTheNextStep) {
    auto* machine = Engine::GameObject::Create("world")->AddComponent<Machine>();
    machine->setOnEntry = Phase::ENTER;
    machine->state(Phase::INIT);
    stepper.Step();
    EXPECT_EQ(machine->entered, (std::vector<std::pair<Phase, Phase>>{{Phase::INIT, Phase::NONE}}));
    stepper.Step();
    EXPECT_EQ(machine->entered.back(), (std::pair{Phase::ENTER, Phase::INIT}));
    // During the entry lastState still holds the state before; afterwards it takes the entered
    // one.
    EXPECT_EQ(machine->lastState(), Phase::ENTER);
}

TEST_F(StateMachineTest, AListenerThatSetsAStateIsNotToldAgain) {
    auto* unit = Engine::GameObject::Create("unit")->AddComponent<FSM2<Phase>>();
    std::vector<Phase> told;
    int second = 0;
    unit->AddStateChange([&] {
        told.push_back(unit->state());
        if (unit->state() == Phase::INIT) unit->state(Phase::BATTLE);
    });
    int id = unit->AddStateChange([&] { ++second; });
    unit->state(Phase::ENTER);
    // INIT replaces ENTER before the step, so ENTER is not announced here.
    unit->state(Phase::INIT);
    stepper.Step();
    EXPECT_EQ(told, (std::vector<Phase>{Phase::INIT}));
    EXPECT_EQ(second, 1);
    EXPECT_EQ(unit->state(), Phase::BATTLE);
    EXPECT_EQ(unit->lastState(), Phase::INIT);
    stepper.Step();
    EXPECT_EQ(told.size(), 1u) << "the listener's own change is not announced";
    unit->RemoveStateChange(id);
    unit->state(Phase::ENTER);
    stepper.Step();
    EXPECT_EQ(told.back(), Phase::ENTER);
    EXPECT_EQ(second, 1);
}

// The listeners told are those there when the announcement began, each once, whatever
// they add or remove meanwhile; the next announcement tells the list as it then stands.
TEST_F(StateMachineTest, AnAnnouncementTellsTheListenersItBeganWith) {
    auto* unit = Engine::GameObject::Create("unit")->AddComponent<FSM2<Phase>>();
    std::vector<std::string> told;
    int second = 0;
    unit->AddStateChange([&] {
        told.push_back("first");
        // True only in the first call, when the listener's own entry is the only one.
        if (told.size() == 1) {
            unit->RemoveStateChange(second);
            unit->AddStateChange([&] { told.push_back("third"); });
        }
    });
    second = unit->AddStateChange([&] { told.push_back("second"); });
    unit->state(Phase::INIT);
    stepper.Step();
    EXPECT_EQ(told, (std::vector<std::string>{"first", "second"}));
    told.clear();
    // Keeps the list from being empty, so the first listener finds two entries after its push and
    // does not change the listeners a second time.
    told.push_back("-");
    unit->state(Phase::ENTER);
    stepper.Step();
    EXPECT_EQ(told, (std::vector<std::string>{"-", "first", "third"}));
    unit->state(Phase::BATTLE);
    stepper.Step();
    EXPECT_EQ(told, (std::vector<std::string>{"-", "first", "third", "first", "third"}));
}

} // namespace
} // namespace Vek::Module::Battle
