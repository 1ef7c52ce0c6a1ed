// The units' control: behaviour layers (the new behaviour enters before the old one
// leaves), the reactions to control states turning on and off, the return of a revived
// unit to the control still held, and the effect-state counters.

#include "../AiField.h"

#include "battle/ai/units/BattlePresenter.h"
#include "battle/core/units/Behaviors.h"
#include "battle/core/units/SkillAI.h"
#include "battle/core/world/HitVO.h"
#include "engine/scene/Scene.h"

#include "tests/core/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Vek::Module::Battle {
namespace {

using Testing::AiField;
using S = StateEffectType;

// Gives the kind of the behaviour now in a layer, or -1 when the layer is empty. The tables below
// use the same -1 for "no control".
int Kind(const UnitAI& unit, BehaviorLayer layer) {
    const Behavior* current = unit.behaviorMaster->Current(layer);
    return current ? static_cast<int>(current->kind()) : -1;
}
// Turns a kind into the number that Kind() returns, so that expected kinds and the -1 of an empty
// layer fit in one int column.
constexpr int K(BehaviorKind kind) { return static_cast<int>(kind); }

// A hero on the field or a plain unit (a soldier's kind), with its states and control.
struct Controlled {
    // The other two pointers lead into this unit, so they hold only as long as it lives.
    UnitAI* unit;
    EffectStateVO* states;
    UnitControl* control;
};
// The two kinds of unit are made apart because a control state can act differently on them:
// confusion stuns a hero but sends a soldier wandering. The plain unit is created on its own,
// without a place on the board.
Controlled Make(AiField& field, bool hero) {
    if (hero) {
        auto* made = static_cast<HeroUnit*>(field.Add({"U", 0, 1, 1}));
        return {made, &made->effectState, &made->control};
    }
    auto* made = Engine::GameObject::Create("soldier")->AddComponent<PlainUnit>();
    return {made, &made->effectState, &made->control};
}

TEST(BehaviorLayerTest, TheNewBehaviourEntersBeforeTheOldOneLeaves) {
    AiField field;
    UnitAI* unit = field.Add({"A1", 0, 1, 1});
    // Enters and exits of the three behaviours go into one list, because the test is about their
    // order relative to each other.
    std::vector<std::string> order;
    auto* idle = unit->behaviorMaster->GetBehavior<Idle>();
    auto* follow = unit->behaviorMaster->GetBehavior<Follow>();
    auto* stun = unit->behaviorMaster->GetBehavior<Stun>();
    for (auto [behavior, name] :
         {std::pair<Behavior*, const char*>{idle, "idle"}, {follow, "follow"}, {stun, "stun"}}) {
        // The name is copied into the listener, which is called long after the loop variable is
        // gone; only the list is held by reference, and it lives to the end of the test.
        behavior->OnEnter.AddListener(
            [&order, n = name](Behavior*) { order.push_back(std::string("enter ") + n); });
        behavior->OnExit.AddListener(
            [&order, n = name](Behavior*) { order.push_back(std::string("exit ") + n); });
    }
    struct Step {
        Behavior* entered;
        std::vector<std::string> calls;
        int general, control;
    };
    // Each step starts from the layers the one before left. Follow replaces Idle within the
    // general layer, so Idle's exit is heard after Follow's enter. Stun goes to the control layer,
    // so Follow gets no exit and is still current underneath.
    const Step steps[] = {
        {idle, {"enter idle"}, K(BehaviorKind::Idle), -1},
        {follow, {"enter follow", "exit idle"}, K(BehaviorKind::Follow), -1},
        {follow, {}, K(BehaviorKind::Follow), -1},                              // entered already: nothing
        {stun, {"enter stun"}, K(BehaviorKind::Follow), K(BehaviorKind::Stun)}, // its own layer
    };
    for (const Step& step : steps) {
        order.clear();
        unit->behaviorMaster->Enter(*step.entered);
        EXPECT_EQ(order, step.calls);
        EXPECT_EQ(Kind(*unit, BehaviorLayer::General), step.general);
        EXPECT_EQ(Kind(*unit, BehaviorLayer::EffectState), step.control);
    }
    EXPECT_EQ(stun->layer, BehaviorLayer::EffectState);
    // Clearing hands back the behaviour it took out and leaves it not entered; with nothing in the
    // layer it hands back null.
    EXPECT_EQ(unit->behaviorMaster->ClearLayer(BehaviorLayer::EffectState), stun);
    EXPECT_FALSE(stun->isEntered());
    EXPECT_EQ(unit->behaviorMaster->ClearLayer(BehaviorLayer::EffectState), nullptr) << "an empty layer";
    // HitBack and Chaos share Stun's layer, so one of them takes the place of another control, not
    // of what the unit was doing in the general layer.
    EXPECT_EQ(unit->behaviorMaster->GetBehavior<HitBack>()->layer, BehaviorLayer::EffectState);
    EXPECT_EQ(unit->behaviorMaster->GetBehavior<Chaos>()->layer, BehaviorLayer::EffectState);
    EXPECT_EQ(unit->behaviorMaster->GetBehavior<Combat>()->layer, BehaviorLayer::General);
}

TEST(BehaviorLayerTest, CombatIsAnnouncedBeforeTheFightBegins) {
    AiField field;
    UnitAI* unit = field.Add({"A1", 0, 1, 1});
    std::vector<int> heard;
    // The listener notes which behaviour is current at the moment of the announcement. Hearing
    // Idle exactly once shows that the listeners run before Combat is entered, and that one call
    // announces once.
    unit->OnCombat.AddListener([&](UnitAI* fighter) {
        EXPECT_EQ(fighter, unit);
        heard.push_back(Kind(*unit, BehaviorLayer::General));
    });
    unit->Idle();
    unit->Combat();
    EXPECT_EQ(heard, std::vector<int>{K(BehaviorKind::Idle)});
    EXPECT_EQ(Kind(*unit, BehaviorLayer::General), K(BehaviorKind::Combat));
}

// One application of a state, or one removal of it, to the unit under test.
struct Op {
    S type;
    bool on;
};

// The ops run in order on a new unit; the last three fields are what must hold afterwards: the
// behaviour in the control layer (-1 for none), the control recorded as in charge and the unit's
// state.
struct ReactionRow {
    const char* name;
    bool hero;
    std::vector<Op> ops;
    int control;
    S lastControl;
    UnitState state;
};

TEST(ControlReactionTest, ControlStatesTakeAndReleaseTheUnit) {
    const int stun = K(BehaviorKind::Stun);
    const int chaos = K(BehaviorKind::Chaos);
    // The control applied last is the one in charge. Clearing a different one changes nothing:
    // stunned, frozen, stun cleared leaves Freezed in charge. Clearing the one in charge resets
    // the record to None, yet the unit stays held while another state is still counted, under that
    // state's behaviour: a confused soldier whose stun ends goes from Stun back to Chaos. Only
    // when no control is left does the unit search again, and two stuns need two removals.
    const ReactionRow rows[] = {
        {"stunned", true, {{S::Stunned, true}}, stun, S::Stunned, UnitState::CONTROLLED},
        {"stun cleared", true, {{S::Stunned, true}, {S::Stunned, false}}, -1, S::None, UnitState::SEARCH},
        {"two stuns, one cleared",
         true,
         {{S::Stunned, true}, {S::Stunned, true}, {S::Stunned, false}},
         stun,
         S::Stunned,
         UnitState::CONTROLLED},
        {"confused soldier wanders", false, {{S::Confused, true}}, chaos, S::Confused, UnitState::CONTROLLED},
        {"confused hero is stunned", true, {{S::Confused, true}}, stun, S::Confused, UnitState::CONTROLLED},
        {"thrown soldier",
         false,
         {{S::HitBack, true}},
         K(BehaviorKind::HitBack),
         S::HitBack,
         UnitState::CONTROLLED},
        {"another control in charge",
         true,
         {{S::Stunned, true}, {S::Freezed, true}, {S::Stunned, false}},
         stun,
         S::Freezed,
         UnitState::CONTROLLED},
        {"the control in charge cleared",
         true,
         {{S::Stunned, true}, {S::Freezed, true}, {S::Freezed, false}},
         stun,
         S::None,
         UnitState::CONTROLLED},
        {"back to wandering",
         false,
         {{S::Confused, true}, {S::Stunned, true}, {S::Stunned, false}},
         chaos,
         S::None,
         UnitState::CONTROLLED},
    };
    for (const ReactionRow& row : rows) {
        // A new field and unit for each row, so no count or control carries over from the row
        // before.
        AiField field;
        const Controlled made = Make(field, row.hero);
        for (const Op& op : row.ops) {
            if (op.on)
                made.states->SetState(op.type, nullptr);
            else
                made.states->UnSetState(0, op.type, nullptr);
        }
        EXPECT_EQ(Kind(*made.unit, BehaviorLayer::EffectState), row.control) << row.name;
        EXPECT_EQ(made.control->lastControl, row.lastControl) << row.name;
        EXPECT_EQ(made.unit->state(), row.state) << row.name;
    }
}

// A held unit's figure shows it: "hurt" on a hero, "stun" on any other unit.
TEST(ControlReactionTest, AStunnedFigureShowsHurtOnAHeroAndStunOnAnyOther) {
    auto presenter = std::make_shared<RecordingPresenter>();
    BattlePresenter::Use(presenter);
    for (const bool hero : {true, false}) {
        AiField field;
        const Controlled made = Make(field, hero);
        // Drops what was logged while the unit was being made, so a match can only come from the
        // stun.
        presenter->calls.clear();
        made.states->SetState(S::Stunned, nullptr);
        const std::string shown =
            "AvatarAction " + std::to_string(made.unit->uniqueId) + (hero ? " hurt" : " stun");
        EXPECT_NE(std::find(presenter->calls.begin(), presenter->calls.end(), shown), presenter->calls.end())
            << shown;
    }
    // The presenter is set through the class, not through this test's field, so it is taken out
    // again before other tests run.
    BattlePresenter::Use(nullptr);
}

// A fallen hero's figure shows its death and goes beneath the living figures, whether it
// fell to a hit or died outright.
TEST(ControlReactionTest, AFallenFigureShowsItsDeathBeneathTheLiving) {
    auto presenter = std::make_shared<RecordingPresenter>();
    BattlePresenter::Use(presenter);
    for (const bool hit : {true, false}) {
        AiField field;
        const Controlled made = Make(field, true);
        presenter->calls.clear();
        if (hit) {
            HitVO blow;
            // One point more than the unit's HP, so the blow is meant to kill whatever HP the
            // field gave the unit.
            blow.damageVO.value = made.unit->hp + 1.0;
            made.unit->Damage(blow);
        } else {
            made.unit->Die();
        }
        // The figure's calls are only worth checking once the unit has really died, by the blow or
        // outright.
        ASSERT_EQ(made.unit->state(), UnitState::DIE);
        const std::string id = std::to_string(made.unit->uniqueId);
        for (const std::string& shown : {"AvatarAction " + id + " die", "Layer " + id + " 0"})
            EXPECT_NE(std::find(presenter->calls.begin(), presenter->calls.end(), shown),
                      presenter->calls.end())
                << shown;
    }
    BattlePresenter::Use(nullptr);
}

// A won battle's end leaves the control layer and stands the unit as a winner; the dead
// stay dead.
TEST(ControlReactionTest, AWinnerLeavesItsControlAndStandsAsAWinner) {
    AiField field;
    const Controlled stunned = Make(field, true);
    stunned.states->SetState(S::Stunned, nullptr);
    // Makes sure that the unit is held to begin with; otherwise an empty control layer after the
    // win would prove nothing.
    ASSERT_EQ(Kind(*stunned.unit, BehaviorLayer::EffectState), K(BehaviorKind::Stun));
    UnitAI* dead = field.Add({"D", 0, 2, 2, 0, 100, 0, 0, 0, 0, HeroRangeType::Melee, true});
    // Both units get the same call, and only their state tells them apart: the stunned one loses
    // its control and enters Win, while the dead one keeps DIE.
    for (UnitAI* unit : {stunned.unit, dead}) unit->BattleWin();
    EXPECT_EQ(Kind(*stunned.unit, BehaviorLayer::EffectState), -1);
    EXPECT_EQ(Kind(*stunned.unit, BehaviorLayer::General), K(BehaviorKind::Win));
    EXPECT_EQ(stunned.unit->state(), UnitState::WIN);
    EXPECT_EQ(dead->state(), UnitState::DIE);
    stunned.unit->Search();
    EXPECT_EQ(stunned.unit->state(), UnitState::WIN) << "a winner searches no more";
}

TEST(ControlReactionTest, ADeadUnitIgnoresControlAndSilenceBreaksTheCast) {
    AiField field;
    auto* dead =
        static_cast<HeroUnit*>(field.Add({"D", 0, 1, 1, 0, 100, 0, 0, 0, 0, HeroRangeType::Melee, true}));
    // The unit is dead before the stun arrives, so neither a behaviour nor a state change may
    // follow: being controlled would overwrite DIE.
    dead->effectState.SetState(S::Stunned, nullptr);
    EXPECT_EQ(Kind(*dead, BehaviorLayer::EffectState), -1);
    EXPECT_EQ(dead->state(), UnitState::DIE);

    auto* caster = static_cast<HeroUnit*>(field.Add({"C", 0, 2, 2}));
    auto* cast = caster->GetGameObject()->AddComponent<SkillAI>();
    // The cast is made the caster's current skill and begun before the silence comes, since it is
    // a running cast that must break.
    caster->currentSkill(cast);
    cast->Begin(nullptr);
    caster->effectState.SetState(S::Silence, nullptr);
    EXPECT_TRUE(cast->broken) << "a running cast is broken";
    EXPECT_EQ(caster->control.lastControl, S::None) << "silence takes no control";
}

TEST(ControlReactionTest, ARevivedUnitGoesBackUnderTheControlStillHeld) {
    // What the unit has before the call is its last recorded control and the states still counted.
    // What is expected is whether a control took it back, the behaviour that holds it and how many
    // freeze visuals were switched on.
    struct Row {
        const char* name;
        bool hero;
        S last;
        std::vector<S> held;
        bool taken;
        int control;
        int freezes;
    };
    const int stun = K(BehaviorKind::Stun);
    // In the "frozen" row both held states would stun a hero, so the behaviour alone can't tell
    // which was chosen; the one freeze visual shows that Freezed went before Confused. When the
    // last control is no longer held and nothing else is, or when the held state has no reaction,
    // the call returns false and the control layer stays empty.
    const Row rows[] = {
        {"the last control still holds", true, S::Stunned, {S::Stunned}, true, stun, 0},
        {"frozen", true, S::None, {S::Freezed, S::Confused}, true, stun, 1},
        {"shackled", true, S::None, {S::Shackle}, true, stun, 0},
        {"confused soldier", false, S::None, {S::Confused}, true, K(BehaviorKind::Chaos), 0},
        {"the last control is gone", true, S::Confused, {}, false, -1, 0},
        {"a control without a reaction", true, S::HitUp, {S::HitUp}, false, -1, 0},
    };
    for (const Row& row : rows) {
        AiField field;
        auto presenter = std::make_shared<RecordingPresenter>();
        BattlePresenter::Use(presenter);
        const Controlled made = Make(field, row.hero);
        // Held without their reactions, as after a revive.
        for (S type : row.held) ++made.states->states[static_cast<std::size_t>(type)];
        made.control->lastControl = row.last;
        made.unit->state(UnitState::CONTROLLED);
        EXPECT_EQ(made.unit->ReviveRecontrol(), row.taken) << row.name;
        EXPECT_EQ(Kind(*made.unit, BehaviorLayer::EffectState), row.control) << row.name;
        int frozen = 0;
        // Counts only calls that begin with "Freeze" and contain " on", so switching the visual
        // off doesn't count.
        for (const std::string& line : presenter->calls)
            if (line.find("Freeze") == 0 && line.find(" on") != std::string::npos) ++frozen;
        EXPECT_EQ(frozen, row.freezes) << row.name;
        BattlePresenter::Use(nullptr);
    }
}

TEST(EffectStateTest, StatesAreCountedAndRefusalsConsumedByTheirBuff) {
    EffectStateVO states;
    std::vector<std::pair<S, bool>> events;
    states.OnStateChange.AddListener([&events](S type, bool on, UnitAI*) { events.emplace_back(type, on); });
    states.SetState(S::Stunned, nullptr);
    states.SetState(S::Stunned, nullptr);
    // Marks one application by group 7 as refused, so that group's removal uses up the mark and
    // leaves the count alone. The count runs 2, 2 after group 7, 1 after group 1, 0 after group 2.
    // Had the refused removal been counted, the stun would already be over at the GetStunState
    // check.
    states.Immuned(7, S::Stunned);
    states.UnSetState(7, S::Stunned, nullptr); // the refused application of group 7
    EXPECT_TRUE(states.GetState(S::Stunned));
    states.UnSetState(1, S::Stunned, nullptr);
    EXPECT_TRUE(states.GetStunState());
    states.UnSetState(2, S::Stunned, nullptr);
    EXPECT_FALSE(states.GetState(S::Stunned));
    states.UnSetState(2, S::Stunned, nullptr); // one removal too many
    // The surplus removal leaves the counter at 0. At -1, the next application would only bring it
    // back to 0 and the unit would not count as stunned.
    EXPECT_EQ(states.states[0], 0);
    // Two applications announce a single "on", since the second only raises the count. The four
    // removals announce "off" twice, so a listener must cope with hearing "off" more than once.
    EXPECT_EQ(events, (std::vector<std::pair<S, bool>>{
                          {S::Stunned, true}, {S::Stunned, false}, {S::Stunned, false}}));
}

// One visual per buff group and state: a second is refused with the state's name and the
// visual's; the first is handed back once and then forgotten.
TEST(EffectStateTest, ASecondVisualOfOneGroupsStateIsRefusedByName) {
    Engine::Scene scene;
    Core::Testing::LogCapture log;
    EffectStateVO states;
    Engine::GameObject* first = Engine::GameObject::Create("Dizzy");
    Engine::GameObject* second = Engine::GameObject::Create("Stars");
    states.AddFxEffect(7, S::Stunned, first);
    // Same group and same state as before, so this one is refused and logged, and the first visual
    // stays registered, as the removal below shows.
    states.AddFxEffect(7, S::Stunned, second);
    states.AddFxEffect(8, S::Stunned, second); // another group's own
    EXPECT_EQ(log.Count("StateEffect stateType = Stunned fxEffectName = Stars"), 1);
    EXPECT_EQ(states.RemoveFxEffect(7, S::Stunned), first);
    // The entry went with the first removal, so asking again gives null and the same visual can't
    // be handed out twice.
    EXPECT_EQ(states.RemoveFxEffect(7, S::Stunned), nullptr);
    EXPECT_EQ(states.RemoveFxEffect(8, S::Stunned), second);
}

TEST(EffectStateTest, TypesOutsideTheCountedStatesChangeNothing) {
    EffectStateVO states;
    int events = 0;
    states.OnStateChange.AddListener([&events](S, bool, UnitAI*) { ++events; });
    // A state's number is its index into the counters, so values such as -1, 40 and the two end
    // markers must be turned away before they are used as one. All four calls have to hold to
    // this, including the plain query, which answers false.
    for (S type : {S::Max, S::None, static_cast<S>(40), static_cast<S>(-1)}) {
        states.SetState(type, nullptr);
        states.UnSetState(0, type, nullptr);
        states.Immuned(0, type);
        EXPECT_FALSE(states.GetState(type));
    }
    EXPECT_EQ(events, 0);
    // A refusal of such a type must not be remembered either: no removal of it would ever use the
    // mark up.
    EXPECT_TRUE(states.immuned.empty());
    for (int count : states.states) EXPECT_EQ(count, 0);
}

} // namespace
} // namespace Vek::Module::Battle
