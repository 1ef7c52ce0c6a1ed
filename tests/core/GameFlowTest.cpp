#include "core/GameFlow.h"

#include "FlowStandIns.h"
#include "LogCapture.h"
#include "core/FlowTable.h"
#include "core/StartupCommand.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace Vek::Core;
using namespace Vek::Core::Testing;

namespace {

class GameFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The script is one static object, and its actions may capture a test's locals by
        // reference, so none of them may survive into the next test.
        FlowScript::Current() = FlowScript();
        FillCatalogWithStandIns();
    }
    void TearDown() override { FlowStateCatalog::Clear(); }

    // A flow with every stand-in registered whose first state is `id`.
    void StartAt(int id) {
        // Init comes first because it opens the slots 0 to Max - 1 that RegState fills.
        flow->Init(StateID::Max);
        for (const FlowStateRow& row : FlowTable()) flow->RegState(row.id, *FlowStateCatalog::Find(row.id));
        flow->Run(id);
        // Run has just journaled "none->id"; dropping it leaves only the steps the test itself
        // causes. The script's entry count for the id stays at 1.
        FlowScript::Current().journal.clear();
    }

    // Declared before the flow, so it is built first and destroyed last.
    LogCapture log;
    std::shared_ptr<GameFlow> flow = std::make_shared<GameFlow>();
};

// Has no state base class, which makes it the candidate RegState must refuse.
struct NotAState {};

TEST_F(GameFlowTest, StartupRegistersThirtySixStatesInThirtySevenSlotsAndRunsStateZero) {
    // The start-up window says "connecting" (text 4) before the flow's first state runs.
    StartupCommand::startupWindowLine = [](int textId) {
        // Written to the same journal as the state entries, so one comparison proves the order of
        // the two.
        FlowScript::Current().journal.push_back("line " + std::to_string(textId));
    };
    StartupCommand command;
    command.gameFlow = flow;
    command.Execute();
    StartupCommand::startupWindowLine = nullptr;
    for (int id = 0; id < StateID::Max; ++id) EXPECT_EQ(flow->IsRegistered(id), id != 23) << id;
    EXPECT_FALSE(flow->IsRegistered(StateID::Max));
    EXPECT_EQ(FlowScript::Current().journal, (std::vector<std::string>{"line 4", "none->0"}));
    EXPECT_TRUE(log.Contains("================>null -> Vek.Core.GameStartState"));
    EXPECT_FALSE(log.Contains("not implemented"));

    // A second start changes nothing.
    flow->Run(StateID::Connect);
    EXPECT_TRUE(log.Contains("state machine is already running"));
    EXPECT_EQ(FlowScript::Current().journal.size(), 2u);
}

TEST_F(GameFlowTest, StartupWithMissingStatesNamesThemAndStillStarts) {
    FlowStateCatalog::Clear();
    // Only state 0 is available, so the report counts 1 of 36 and its list runs from 1 to 36.
    // Starting needs no more than the first state.
    FlowStateCatalog::Add<StandInState<StateID::GameStart>>(StateID::GameStart);
    StartupCommand command;
    command.gameFlow = flow;
    command.Execute();
    EXPECT_TRUE(
        log.Contains("1 of 36 flow states registered; not implemented: 1 Vek.Core.PlatformLoginState, "))
        << log.Messages().back();
    EXPECT_TRUE(log.Contains("36 Vek.Core.VoidState"));
    EXPECT_EQ(flow->Status(), 0);
    EXPECT_EQ(FlowScript::Current().journal, (std::vector<std::string>{"none->0"}));

    // With nothing registered at all, the start reports the missing first state.
    FlowStateCatalog::Clear();
    // A new flow is needed because the first one is already running and has state 0 registered.
    auto empty = std::make_shared<GameFlow>();
    command.gameFlow = empty;
    command.Execute();
    EXPECT_TRUE(log.Contains("state not exists 0"));
}

TEST_F(GameFlowTest, RegistrationRefusesOutOfRangeIdsConflictsAndNonStates) {
    flow->Init(StateID::Max);
    // -1 and Max lie just outside the slots on either side. An id out of range throws, while a
    // conflict or an unsuitable class is only logged.
    EXPECT_THROW(flow->RegState(-1, *FlowStateCatalog::Find(0)), std::out_of_range);
    EXPECT_THROW(flow->RegState(StateID::Max, *FlowStateCatalog::Find(0)), std::out_of_range);

    flow->RegState(5, *FlowStateCatalog::Find(5));
    flow->RegState(5, *FlowStateCatalog::Find(7));
    EXPECT_TRUE(log.Contains("state id conflict 5"));
    flow->RegState(6, FlowStateClass::Of<NotAState>("Vek.Core.NotAState"));
    EXPECT_TRUE(log.Contains("state must inherit from GameState:Vek.Core.NotAState"));
    EXPECT_FALSE(flow->IsRegistered(6));

    flow->Run(5); // the first registration stayed
    EXPECT_EQ(flow->Status(), 5);
    // The two failures differ: 40 has no slot and throws, whereas 6 has a slot that stayed empty,
    // so Switch logs it and the flow remains in 5.
    EXPECT_THROW(flow->Switch(40), std::out_of_range);
    flow->Switch(6);
    EXPECT_TRUE(log.Contains("state not exists 6"));
    EXPECT_EQ(flow->Status(), 5);
}

TEST_F(GameFlowTest, CheckFollowsSuccessorsUntilAStateStays) {
    // State 3 has no script entry and therefore stays, which ends the chain. A single CheckAll
    // walks it all: 0 answers 25, 25 answers 3, 3 stays.
    FlowScript::Current().check = {{0, [](int) { return 25; }}, {25, [](int) { return 3; }}};
    StartupCommand command;
    command.gameFlow = flow;
    command.Execute(); // Run enters 0 only; the successors come with the next check
    EXPECT_EQ(flow->Status(), 0);
    flow->CheckAll();
    EXPECT_EQ(flow->Status(), 3);
    EXPECT_EQ(FlowScript::Current().journal, (std::vector<std::string>{"none->0", "0->25", "25->3"}));
    EXPECT_TRUE(log.Contains("================>Vek.Core.GameStartState -> Vek.Core.PlatformInitState"));
}

TEST_F(GameFlowTest, AStateAnsweringItselfIsEnteredAnewTwiceThenTheCircleIsRefused) {
    StartAt(StateID::Connect);
    // The first step of a check is not recorded, so 13 can be entered once unrecorded and once
    // recorded. The third answer of 13 finds it on record and is refused, which leaves two journal
    // entries.
    FlowScript::Current().check[StateID::Connect] = [](int) { return StateID::Connect; };
    flow->CheckAll();
    EXPECT_EQ(FlowScript::Current().journal, (std::vector<std::string>{"13->13", "13->13"}));
    EXPECT_TRUE(log.Contains("Circle Status Exception :13"));
    EXPECT_EQ(flow->Status(), StateID::Connect);
}

TEST_F(GameFlowTest, ALongerCircleIsCutAtTheFirstRecordedRepeat) {
    StartAt(StateID::Connect);
    // 13 -> 15 (unrecorded) -> 13 (recorded) -> 15 (recorded) -> 13 again: refused.
    FlowScript::Current().check = {{StateID::Connect, [](int) { return StateID::GameLogin; }},
                                   {StateID::GameLogin, [](int) { return StateID::Connect; }}};
    flow->CheckAll();
    // The refused step is never entered, so the journal ends at "13->15" and the flow rests in 15,
    // the last state reached.
    EXPECT_EQ(FlowScript::Current().journal, (std::vector<std::string>{"13->15", "15->13", "13->15"}));
    EXPECT_TRUE(log.Contains("Circle Status Exception :13"));
    EXPECT_EQ(flow->Status(), StateID::GameLogin);
}

TEST_F(GameFlowTest, DuringEntryTheStateBeingLeftIsStillCurrent) {
    StartAt(StateID::LoginView);
    int statusSeen = -1;
    FlowScript::Current().onRun[StateID::PlatformLogin] = [&] {
        statusSeen = flow->Status();
        // An event raised from the entry action reaches the state being left.
        flow->HandleEvent(EventID::Game_LoginGuest);
    };
    flow->HandleEvent(EventID::Game_Login); // 10 answers 9 with 1
    EXPECT_EQ(statusSeen, StateID::LoginView);
    EXPECT_EQ(FlowScript::Current().journal.front(), "10->1");
    EXPECT_EQ(FlowScript::Current().journal.at(1), "10->29"); // 11 reached 10: on to 29
}

TEST_F(GameFlowTest, EachFrameAsksTheCurrentStateForItsSuccessor) {
    Vek::Engine::Scene scene;
    auto clock = Vek::Engine::Time::UseVirtualClock();
    // Here the flow is a component of a game object, so the frame loop performs the checks and the
    // test never calls CheckAll.
    GameFlow* component = Vek::Engine::GameObject::Create("MainRoot")->AddComponent<GameFlow>();
    // The fixture holds a second flow made without a game object, yet the static instance names
    // the attached one.
    EXPECT_EQ(GameFlow::instance, component);
    bool ready = false;
    // An answer of -1 means stay. The lambda reads the flag by reference, so flipping it later
    // changes the answer without touching the script.
    FlowScript::Current().check[StateID::PlatformInit] = [&](int) {
        return ready ? StateID::InitServerList : -1;
    };
    component->Init(StateID::Max);
    for (const FlowStateRow& row : FlowTable()) component->RegState(row.id, *FlowStateCatalog::Find(row.id));
    component->Run(StateID::PlatformInit);
    scene.RunFrames(*clock, 3);
    EXPECT_EQ(component->Status(), StateID::PlatformInit);
    ready = true; // the SDK answered
    scene.RunFrames(*clock, 1);
    EXPECT_EQ(component->Status(), StateID::InitServerList);
}

TEST_F(GameFlowTest, EventsBeforeStartAreDropped) {
    flow->Init(StateID::Max);
    flow->HandleEvent(EventID::Game_Timeout, 0);
    // The status reads 0 even before a start, so it cannot show by itself that no state was
    // entered; the empty journal does that.
    EXPECT_EQ(flow->Status(), 0);
    EXPECT_TRUE(FlowScript::Current().journal.empty());
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(GameFlowTest, EveryRoutedEventLeadsWhereTheTableSays) {
    for (const FlowStateRow& row : FlowTable()) {
        for (const FlowEventRoute& route : row.events) {
            SCOPED_TRACE("state " + std::to_string(row.id) + " event " + std::to_string(route.eventId));
            // Run refuses a flow that is already running, so each route needs a new one to begin
            // from its own state.
            flow = std::make_shared<GameFlow>();
            StartAt(row.id);
            FlowScript::Current().ownRuleEvents.clear();
            flow->HandleEvent(route.eventId, 0);
            const int expected = route.successor == kDecidedByState ? row.id : route.successor;
            EXPECT_EQ(flow->Status(), expected);
            // The state sees each routed event, whether the table or the state decides.
            EXPECT_EQ(FlowScript::Current().ownRuleEvents,
                      (std::vector<std::pair<int, int>>{{row.id, route.eventId}}));
        }
    }
}

TEST_F(GameFlowTest, UnhandledEventsAreReportedOnlyByTheStatesThatReportThem) {
    const std::set<int> reporting = {StateID::Connect, StateID::GameLogin, StateID::Play,
                                     StateID::PlayReconnectError, StateID::PlayRelogin};
    for (const FlowStateRow& row : FlowTable()) {
        SCOPED_TRACE(row.id);
        flow = std::make_shared<GameFlow>();
        StartAt(row.id);
        // Removes what starting the flow has logged, so that only the reaction to the event is
        // examined.
        log.entries.clear();
        flow->HandleEvent(EventID::Game_Switch); // no state handles 12
        EXPECT_EQ(flow->Status(), row.id);
        const std::string warning = "Invalid State Event: 12 ====> " + std::to_string(row.id);
        // Compares in both directions: the five listed states must warn, and the others must stay
        // silent.
        EXPECT_EQ(log.Contains(warning), reporting.count(row.id) == 1);
    }
}

TEST(FlowTable, HoldsEveryStateOnceAndLeadsOnlyToStatesThatExist) {
    std::set<int> ids;
    for (const FlowStateRow& row : FlowTable()) {
        EXPECT_TRUE(ids.insert(row.id).second) << "duplicate " << row.id;
        // Compares addresses, so the lookup must return the row inside the table and not a copy of
        // it.
        EXPECT_EQ(FindFlowRow(row.id), &row);
    }
    EXPECT_EQ(ids.size(), 36u);
    EXPECT_EQ(ids.count(23), 0u);
    // The set is sorted, so its last element is the largest id. With 36 distinct ids, none of them
    // 23 and the largest 36, the table covers 0 to 36 without a further gap, provided no id is
    // negative.
    EXPECT_EQ(*ids.rbegin(), StateID::Void);

    for (const FlowStateRow& row : FlowTable()) {
        SCOPED_TRACE(row.id);
        for (const int next : row.successors) {
            EXPECT_EQ(ids.count(next), 1u) << next;
            EXPECT_NE(next, StateID::PlayReconnectError) << "nothing leads to 20";
        }
        for (const FlowEventRoute& route : row.events) {
            if (route.successor == kDecidedByState) continue;
            // A row names its targets twice, as successors and in its event routes. A fixed route
            // to a state missing from the successors fails here, so both lists must be changed
            // together.
            EXPECT_NE(std::find(row.successors.begin(), row.successors.end(), route.successor),
                      row.successors.end())
                << "event " << route.eventId;
        }
    }
    // The registration order may differ from the table's order. Sorting a copy and comparing it
    // with the set proves that it holds the same ids, each exactly once.
    std::vector<int> order(FlowRegistrationOrder().begin(), FlowRegistrationOrder().end());
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, std::vector<int>(ids.begin(), ids.end()));
    EXPECT_EQ(FlowStateCatalog::FullNameOf(StateID::InitAssetListError), "Vek.Core.EInitAssetList");
    // An id without a state answers with an empty name.
    EXPECT_EQ(FlowStateCatalog::FullNameOf(23), "");
}

} // namespace
