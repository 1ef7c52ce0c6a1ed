// The world's step over the registries: the snapshot it steps is the registries' units
// less the gone, taken anew whenever a unit joins, leaves or begins to go between steps,
// and the same units, asked afresh whether they are enabled, when nothing changed. A unit
// switched on or off by another's step is stepped or passed over when its turn comes, and
// one that dozed is passed over until it is woken.

#include "battle/core/scene/BattleWorld.h"
#include "battle/core/units/UnitAI.h"
#include "battle/core/world/BattleUtility.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace Vek::Module::Battle {
namespace {

// Writes its name into a shared journal when it starts and at each step.
class StepJournal : public BaseAI {
public:
    std::vector<std::string>* journal = nullptr;
    void StartRoutine() override {
        BaseAI::StartRoutine();
        journal->push_back("start " + GetGameObject()->Name());
    }
    void DoUpdate() override {
        journal->push_back("update " + GetGameObject()->Name());
        if (onStep) onStep();
    }
    std::function<void()> onStep; // what the unit does to others in its step
};

// A unit whose class has no step: it starts like any other and is never stepped.
class StepSilent : public BaseAI {
public:
    std::vector<std::string>* journal = nullptr;
    void StartRoutine() override {
        BaseAI::StartRoutine();
        journal->push_back("start " + GetGameObject()->Name());
    }
};

// A unit whose step has nothing to do until it is woken: with `dozes` set it dozes in
// each step it is stepped in.
class StepDozer : public StepJournal {
public:
    bool dozes = true;
    void DoUpdate() override {
        StepJournal::DoUpdate();
        if (dozes) Doze();
    }
    using BaseAI::Wake;
};

// A dozer that sets its alarm `alarmIn` steps on in each step it dozes in (none at 0) and
// notes when something woke it.
class StepSleeper : public StepDozer {
public:
    int alarmIn = 0;
    int wakes = 0;
    void DoUpdate() override {
        StepDozer::DoUpdate();
        if (alarmIn > 0) WakeAt(StepCount() + static_cast<std::uint64_t>(alarmIn));
    }

protected:
    void OnWake() override { ++wakes; }
};

// A unit that dozes in each step with its alarm set for the step `alarmAt`, and notes in the
// journal when it wakes, and whether a move concerns it.
class StepAlarmed : public StepJournal {
public:
    std::uint64_t alarmAt = 0;
    bool watches = true;
    void DoUpdate() override {
        StepJournal::DoUpdate();
        Doze();
        WakeAt(alarmAt);
    }
    using BaseAI::Wake;

protected:
    void OnWake() override { journal->push_back("wake " + GetGameObject()->Name()); }
    bool WatchesPlaceOf(const UnitAI&) const override { return watches; }
};

// A unit with a late step that dozes after each late step it takes, until it is woken;
// `onLate` is what it does to others in it.
class LateDozer : public StepJournal, public ILateUpdate {
public:
    void DoUpdate() override {}
    void DoLateUpdate() override {
        journal->push_back("late " + GetGameObject()->Name());
        if (onLate) onLate();
        DozeLate();
    }
    std::function<void()> onLate;
};

class WorldStepTest : public ::testing::Test {
protected:
    WorldStepTest() {
        BaseAI::AllUnits.clear();
        BaseAI::AllLateUnits.clear();
        BattleUtility::Clear();
    }

    template <class Unit = StepJournal>
    Unit* Make(const std::string& name) {
        auto* unit = Engine::GameObject::Create(name)->AddComponent<Unit>();
        unit->journal = &journal;
        return unit;
    }

    // One step of the world, as a frame or a headless settlement runs it.
    std::vector<std::string> Step() {
        journal.clear();
        world.SyncUnitAI();
        world.Forward();
        return journal;
    }

    static bool Registered(const BaseAI* unit) {
        return std::find(BaseAI::AllUnits.begin(), BaseAI::AllUnits.end(), unit) != BaseAI::AllUnits.end();
    }

    Engine::Scene scene;
    BattleWorld world; // not on an object: it steps the units and is not one of them
    std::vector<std::string> journal;
};

using Journal = std::vector<std::string>;

TEST_F(WorldStepTest, TheSnapshotFollowsUnitsThatJoinLeaveOrPauseBetweenSteps) {
    StepJournal* a = Make("a");
    StepJournal* b = Make("b");
    EXPECT_EQ(Step(), (Journal{"start a", "start b", "update a", "update b"}));
    EXPECT_EQ(Step(), (Journal{"update a", "update b"})) << "nothing changed";

    a->SetEnabled(false);
    EXPECT_EQ(Step(), (Journal{"update b"})) << "a disabled unit is passed over";
    a->SetEnabled(true);
    EXPECT_EQ(Step(), (Journal{"update a", "update b"}));

    a->GetGameObject()->SetActive(false);
    EXPECT_EQ(Step(), (Journal{"update b"})) << "so is one whose object is inactive";
    a->GetGameObject()->SetActive(true);

    Engine::Object::Destroy(b->GetGameObject());
    EXPECT_EQ(Step(), (Journal{"update a"})) << "a unit being destroyed is not stepped";
    EXPECT_FALSE(Registered(b)) << "and leaves the registry";

    Make("c");
    EXPECT_EQ(Step(), (Journal{"start c", "update a", "update c"})) << "a unit made between steps joins";
    EXPECT_EQ(Step(), (Journal{"update a", "update c"}));

    StepJournal* d = Make("d");
    d->SetEnabled(false);
    EXPECT_EQ(Step(), (Journal{"update a", "update c"})) << "a disabled newcomer does not start";
    d->SetEnabled(true);
    EXPECT_EQ(Step(), (Journal{"start d", "update a", "update c", "update d"}))
        << "it starts in the first step it is enabled in, the snapshot unchanged";
}

TEST_F(WorldStepTest, AUnitSwitchedDuringAStepIsSteppedByWhatItIsWhenItsTurnComes) {
    StepJournal* a = Make("a");
    auto* silent = Engine::GameObject::Create("s")->AddComponent<StepSilent>();
    silent->journal = &journal;
    StepJournal* b = Make("b");
    StepJournal* c = Make("c");
    StepJournal* d = Make("d");
    EXPECT_EQ(Step(), (Journal{"start a", "start s", "start b", "start c", "start d", "update a", "update b",
                               "update c", "update d"}))
        << "a unit without a step starts and is never stepped";
    d->SetEnabled(false);

    a->onStep = [b] { b->SetEnabled(false); };
    EXPECT_EQ(Step(), (Journal{"update a", "update c"})) << "disabled before its turn";
    a->onStep = [b] { b->SetEnabled(true); };
    EXPECT_EQ(Step(), (Journal{"update a", "update b", "update c"})) << "enabled before its turn";
    a->onStep = nullptr;

    c->onStep = [b] { b->SetEnabled(false); };
    EXPECT_EQ(Step(), (Journal{"update a", "update b", "update c"})) << "disabled after its turn";
    EXPECT_EQ(Step(), (Journal{"update a", "update c"}));
    c->onStep = [b] { b->SetEnabled(true); };
    EXPECT_EQ(Step(), (Journal{"update a", "update c"})) << "enabled after its turn: from the next step";
    c->onStep = [d] { d->SetEnabled(true); };
    EXPECT_EQ(Step(), (Journal{"update a", "update b", "update c", "update d"}))
        << "enabled by the last unit stepped, after it";
    c->onStep = nullptr;
    d->SetEnabled(false);

    a->onStep = [b] {
        b->SetEnabled(false);
        b->SetEnabled(true);
    };
    EXPECT_EQ(Step(), (Journal{"update a", "update b", "update c"})) << "switched off and on again";
    a->onStep = [b] { b->GetGameObject()->SetActive(false); };
    EXPECT_EQ(Step(), (Journal{"update a", "update c"})) << "its object deactivated";
    a->onStep = [b] { b->GetGameObject()->SetActive(true); };
    EXPECT_EQ(Step(), (Journal{"update a", "update b", "update c"})) << "and activated again";
    a->onStep = [b] { Engine::Object::Destroy(b->GetGameObject()); };
    EXPECT_EQ(Step(), (Journal{"update a", "update c"})) << "destroyed before its turn";
    a->onStep = nullptr;
    EXPECT_EQ(Step(), (Journal{"update a", "update c"}));
}

TEST_F(WorldStepTest, ADozingUnitIsPassedOverUntilItIsWokenAndThenSteppedInItsTurn) {
    StepJournal* a = Make("a");
    auto* z = Make<StepDozer>("z");
    StepJournal* c = Make("c");
    EXPECT_EQ(Step(), (Journal{"start a", "start z", "start c", "update a", "update z", "update c"}))
        << "it dozes in its first step";
    EXPECT_EQ(Step(), (Journal{"update a", "update c"}));

    z->Wake();
    EXPECT_EQ(Step(), (Journal{"update a", "update z", "update c"})) << "woken between steps";
    a->onStep = [z] { z->Wake(); };
    EXPECT_EQ(Step(), (Journal{"update a", "update z", "update c"})) << "woken before its turn";
    a->onStep = nullptr;
    c->onStep = [z] { z->Wake(); };
    EXPECT_EQ(Step(), (Journal{"update a", "update c"})) << "woken after its turn: from the next step";
    c->onStep = nullptr;
    EXPECT_EQ(Step(), (Journal{"update a", "update z", "update c"}));

    z->dozes = false;
    z->Wake();
    EXPECT_EQ(Step(), (Journal{"update a", "update z", "update c"})) << "awake, it stays in the walk";
    EXPECT_EQ(Step(), (Journal{"update a", "update z", "update c"}));
    z->dozes = true;
    EXPECT_EQ(Step(), (Journal{"update a", "update z", "update c"}));

    z->SetEnabled(false);
    z->Wake();
    EXPECT_EQ(Step(), (Journal{"update a", "update c"})) << "woken while disabled";
    z->SetEnabled(true);
    EXPECT_EQ(Step(), (Journal{"update a", "update z", "update c"})) << "back once enabled";
    z->SetEnabled(false);
    z->SetEnabled(true);
    EXPECT_EQ(Step(), (Journal{"update a", "update c"})) << "enabled while dozing, it dozes on";

    Make("d");
    z->Wake();
    EXPECT_EQ(Step(), (Journal{"start d", "update a", "update z", "update c", "update d"}))
        << "woken as the snapshot is taken anew";
    Make("e");
    EXPECT_EQ(Step(), (Journal{"start e", "update a", "update c", "update d", "update e"}))
        << "a new snapshot leaves it dozing";
}

// The walk keeps its place across a snapshot of many units: dozers ahead woken by the first
// unit's step, near it or far off, are stepped in their turns, one near the front woken by
// the last unit's step waits for the next step.
TEST_F(WorldStepTest, AWokenUnitFarAheadOfTheWalkOrBehindItIsSteppedInItsTurn) {
    std::vector<StepDozer*> units;
    for (int i = 0; i < 140; ++i) units.push_back(Make<StepDozer>("u" + std::to_string(i)));
    Step();
    StepDozer* first = units[0];
    StepDozer* last = units[139];
    first->dozes = false;
    last->dozes = false;
    first->Wake();
    last->Wake();
    EXPECT_EQ(Step(), (Journal{"update u0", "update u139"}));
    first->onStep = [&units] {
        units[100]->Wake();
        units[10]->Wake();
    };
    last->onStep = [&units] { units[1]->Wake(); };
    EXPECT_EQ(Step(), (Journal{"update u0", "update u10", "update u100", "update u139"}))
        << "woken ahead of the walk";
    first->onStep = nullptr;
    last->onStep = nullptr;
    EXPECT_EQ(Step(), (Journal{"update u0", "update u1", "update u139"})) << "u1 woken behind it";
    EXPECT_EQ(Step(), (Journal{"update u0", "update u139"}));
}

// An alarm brings a dozing unit back in the step it was set for, in its turn; a wake before
// it, or the unit's end, takes it out, so it never rings for a unit that dozes on without one
// or is gone.
TEST_F(WorldStepTest, AnAlarmWakesADozingUnitInTheStepItWasSetForUnlessSomethingWokeItOrItWent) {
    StepJournal* a = Make("a");
    auto* z = Make<StepSleeper>("z");
    Make("c");
    z->alarmIn = 3;
    Step();
    const Journal without{"update a", "update c"};
    const Journal with{"update a", "update z", "update c"};
    EXPECT_EQ(Step(), without);
    EXPECT_EQ(Step(), without);
    EXPECT_EQ(Step(), with) << "the third step after";
    EXPECT_EQ(z->wakes, 1);
    EXPECT_EQ(BaseAI::Alarms(), 1u) << "set again";

    z->alarmIn = 0;
    a->onStep = [z] { z->Wake(); };
    EXPECT_EQ(Step(), with) << "woken before its turn";
    a->onStep = nullptr;
    EXPECT_EQ(BaseAI::Alarms(), 0u) << "the wake took the alarm out";
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Step(), without) << "it dozes on without one";

    z->alarmIn = 1;
    z->Wake();
    EXPECT_EQ(Step(), with);
    z->alarmIn = 0;
    EXPECT_EQ(Step(), with) << "its alarm rang: it dozes on without one";
    EXPECT_EQ(Step(), without);

    auto* y = Make<StepSleeper>("y");
    y->alarmIn = 2;
    z->alarmIn = 5;
    z->Wake();
    Step();
    EXPECT_EQ(BaseAI::Alarms(), 2u);
    BaseAI::WakeSleepers();
    EXPECT_EQ(BaseAI::Alarms(), 0u);
    y->alarmIn = 0;
    z->alarmIn = 0;
    EXPECT_EQ(Step(), (Journal{"update a", "update z", "update c", "update y"})) << "all woken at once";
    EXPECT_EQ(y->wakes, 1);

    y->alarmIn = 1;
    y->Wake();
    Step();
    EXPECT_EQ(BaseAI::Alarms(), 1u);
    Engine::Object::DestroyImmediate(y->GetGameObject());
    EXPECT_EQ(BaseAI::Alarms(), 0u) << "freed with its alarm";
    EXPECT_EQ(Step(), without);
}

// Alarms ring by their step, and those of one step by when they were set, whatever the
// snapshot order; the alarms of the units a move concerns ring first in that order too, and
// waking all of them rings the rest in it.
TEST_F(WorldStepTest, AlarmsRingByTheirStepAndThenByWhenTheyWereSet) {
    std::vector<StepAlarmed*> units;
    for (const char* name : {"p", "q", "r", "s"}) units.push_back(Make<StepAlarmed>(name));
    StepAlarmed* q = units[1];
    StepAlarmed* r = units[2];
    StepAlarmed* s = units[3];
    const std::uint64_t n = BaseAI::StepCount() + 1;
    for (StepAlarmed* unit : units) unit->alarmAt = n + 4;
    Step();
    q->Wake();
    r->Wake();
    r->alarmAt = n + 3;
    journal.clear();
    EXPECT_EQ(Step(), (Journal{"update q", "update r"})) << "q set again after p and s, r for a step before";
    EXPECT_EQ(Step(), Journal{});
    for (StepAlarmed* unit : units) unit->alarmAt = n + 100;
    EXPECT_EQ(Step(), (Journal{"wake r", "update r"}));
    EXPECT_EQ(Step(), (Journal{"wake p", "wake s", "wake q", "update p", "update q", "update s"}));
    EXPECT_EQ(BaseAI::Alarms(), 4u);

    s->alarmAt = n + 50;
    s->Wake();
    Step();
    q->watches = false;
    auto* moved = Engine::GameObject::Create("moved")->AddComponent<UnitAI>();
    journal.clear();
    BaseAI::WakeSleepersWatching(*moved);
    EXPECT_EQ(journal, (Journal{"wake s", "wake r", "wake p"})) << "q is not concerned";
    journal.clear();
    BaseAI::WakeSleepers();
    EXPECT_EQ(journal, Journal{"wake q"});
    EXPECT_EQ(BaseAI::Alarms(), 0u);
    Engine::Object::DestroyImmediate(moved->GetGameObject());
}

// Whether a unit's turn in the step under way has passed, as the units before and after it,
// and code between steps, see it.
TEST_F(WorldStepTest, AUnitsTurnHasPassedForTheUnitsAfterItAndBetweenSteps) {
    StepJournal* a = Make("a");
    StepJournal* z = Make("z");
    StepJournal* c = Make("c");
    std::vector<std::pair<std::string, bool>> seen;
    auto look = [&seen, z](const char* who) { seen.push_back({who, z->TurnPassed()}); };
    a->onStep = [&look] { look("a, before it"); };
    z->onStep = [&look] { look("z itself"); };
    c->onStep = [&look] { look("c, after it"); };
    const std::uint64_t before = BaseAI::StepCount();
    Step();
    look("between steps");
    EXPECT_EQ(BaseAI::StepCount(), before + 1);
    const std::vector<std::pair<std::string, bool>> expected{
        {"a, before it", false}, {"z itself", false}, {"c, after it", true}, {"between steps", true}};
    EXPECT_EQ(seen, expected);
}

// Late steps that all doze are passed over until one is woken: between phases, by a late
// step ahead of it in the same phase (it takes its turn then), or behind it (the next phase).
TEST_F(WorldStepTest, DozingLateStepsArePassedOverUntilOneIsWokenWhereverItIsWoken) {
    LateDozer* a = Make<LateDozer>("a");
    LateDozer* b = Make<LateDozer>("b");
    auto lates = [this] {
        Journal late;
        for (const std::string& line : Step())
            if (line.starts_with("late ")) late.push_back(line);
        return late;
    };
    EXPECT_EQ(lates(), (Journal{"late a", "late b"}));
    EXPECT_EQ(lates(), Journal{});
    EXPECT_EQ(lates(), Journal{});

    b->WakeLate();
    EXPECT_EQ(lates(), (Journal{"late b"}));
    EXPECT_EQ(lates(), Journal{});

    a->WakeLate();
    a->onLate = [b] { b->WakeLate(); };
    EXPECT_EQ(lates(), (Journal{"late a", "late b"})) << "woken ahead of the walk";
    a->onLate = nullptr;
    b->onLate = [a] { a->WakeLate(); };
    b->WakeLate();
    EXPECT_EQ(lates(), (Journal{"late b"}));
    EXPECT_EQ(lates(), (Journal{"late a"})) << "woken behind the walk";
    EXPECT_EQ(lates(), Journal{});

    // One that may not step is idle too, until it is enabled again.
    LateDozer* c = Make<LateDozer>("c");
    EXPECT_EQ(lates(), (Journal{"late c"}));
    c->SetEnabled(false);
    c->WakeLate();
    EXPECT_EQ(lates(), Journal{});
    EXPECT_EQ(lates(), Journal{});
    c->SetEnabled(true);
    EXPECT_EQ(lates(), (Journal{"late c"}));
}

} // namespace
} // namespace Vek::Module::Battle
