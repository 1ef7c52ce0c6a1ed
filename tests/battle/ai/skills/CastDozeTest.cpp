// A cast dozes through the steps of a phase that would only count its countdowns down, and
// its alarm wakes it in the step the deciding count runs out in. Each run is played twice:
// once as it comes, once with the cast woken before each of its turns, so that every step
// of it is an awake one. Whatever the cast shows (its digest, the state it stepped in, the
// target's HP), read before its turn, after it and between steps, must be the same bit for
// bit: a wake-up that is missed shows as a count that goes on or a phase that ends late.

#include "../../StepHook.h"
#include "../AiField.h"

#include "battle/ai/skills/SkillCastAI.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/world/BattleTime.h"
#include "battle/core/world/DigestSink.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace Vek::Module::Battle {
namespace {

using Testing::StepHook;

struct Timing {
    SkillType type = SkillType::INSTANT;
    float pre = 0.0f, hold = 0.0f, post = 0.0f;
    int repeat = 1;
    float repeatCd = 0.5f;
    bool attack = false; // the caster's basic attack
};

enum When { Between, BeforeItsTurn, AfterItsTurn };

// What the cast and its target show at one read.
using Seen = std::tuple<std::uint64_t, SkillState, SkillState, double>;

// A caster, its target and one cast of the given timing, between two hooks, in a scene of
// their own.
struct CastRun {
    explicit CastRun(const Timing& t) {
        caster = field.Add({"A1", 0, 1, 3});
        target = field.Add({"E1", 1, 2, 3, 1000, 1000});
        other = field.Add({"E2", 1, 3, 3, 1000, 1000});
        caster->attackTarget(target);
        record.type = t.type;
        record.tAtkPre = t.pre;
        record.tAtkHold = t.hold;
        record.tAtkPost = t.post;
        record.repeat = t.repeat;
        record.repeatCd = t.repeatCd;
        field.Arm(record);
        before = Engine::GameObject::Create("before")->AddComponent<StepHook>();
        skill = Engine::GameObject::Create("cast")->AddComponent<SkillCastAI>();
        skill->caster = caster;
        skill->skillData = &record;
        skill->effects = record.effects;
        skill->isAttack = t.attack;
        if (t.attack) caster->attackAIBase = skill;
        after = Engine::GameObject::Create("after")->AddComponent<StepHook>();
        skill->Begin(target);
    }

    Seen Look() const {
        DigestSink sink;
        skill->AddDigest(sink);
        return {sink.Value(), skill->lastState(), skill->lastFrameState, target->hp};
    }

    // Steps `count` times, reading everything before the cast's turn, after it and between
    // steps; `change` is made once, at `at` steps from here, `when` it says. Kept awake, the
    // cast is woken before each of its turns, before anything is read.
    std::vector<Seen> Steps(int count, bool keptAwake, int at = -1, When when = Between,
                            const std::function<void(CastRun&)>& change = nullptr) {
        std::vector<Seen> seen;
        int step = 0;
        auto makeIf = [&](When now) {
            if (!change || step != at || when != now) return;
            dozingAtChange = skill->Dozing();
            change(*this);
        };
        before->onStep = [&] {
            if (keptAwake && !BaseAI::IsNothing(skill)) skill->Wake();
            seen.push_back(Look());
            makeIf(BeforeItsTurn);
        };
        after->onStep = [&] {
            seen.push_back(Look());
            makeIf(AfterItsTurn);
        };
        for (step = 0; step < count; ++step) {
            makeIf(Between);
            field.stepper.Step();
            seen.push_back(Look());
            if (!keptAwake && skill->Dozing()) ++dozed;
        }
        before->onStep = nullptr;
        after->onStep = nullptr;
        return seen;
    }

    Engine::Scene scene;
    Testing::AiField field;
    SkillData record;
    HeroAI* caster = nullptr;
    UnitAI* target = nullptr;
    UnitAI* other = nullptr;
    StepHook* before = nullptr;
    StepHook* after = nullptr;
    SkillCastAI* skill = nullptr;
    int dozed = 0;
    bool dozingAtChange = false;
};

constexpr int kSteps = 200;

TEST(CastDozeTest, EveryPhaseDozesBetweenItsEventsAndShowsTheFiguresOfAnAwakeCast) {
    struct Case {
        const char* name;
        Timing timing;
        int steps = kSteps;
    };
    const Case cases[] = {
        {"a wind-up", {.pre = 0.5f}},
        {"a hold", {.hold = 0.6f}},
        {"a recovery", {.post = 0.7f}},
        {"strikes repeated in the hold",
         {.pre = 0.1f, .hold = 0.2f, .post = 0.1f, .repeat = 3, .repeatCd = 0.3f}},
        {"a channel", {.type = SkillType::GUIDE, .hold = 0.1f, .repeat = 3, .repeatCd = 0.4f}},
        {"every phase", {.pre = 0.35f, .hold = 0.45f, .post = 1.3f, .repeat = 2, .repeatCd = 0.2f}},
        {"an attack", {.pre = 0.4f, .hold = 0.1f, .post = 0.6f, .attack = true}},
        // The step cannot move the figure: the cast wakes now and then and never ends.
        {"a recovery too long to count", {.post = 1.0e9f}, 9000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CastRun awake(c.timing);
        const std::vector<Seen> expected = awake.Steps(c.steps, true);
        CastRun dozing(c.timing);
        EXPECT_EQ(dozing.Steps(c.steps, false), expected);
        EXPECT_GT(dozing.dozed, c.steps / 2) << "it dozes through the counting";
    }
}

// Each change comes after a few dozing steps of a phase: between steps, or before or after
// the cast's turn in a step.
TEST(CastDozeTest, EveryWriteThatChangesWhenTheCastActsWakesIt) {
    struct Case {
        const char* change;
        std::function<void(CastRun&)> make;
    };
    const Case changes[] = {
        {"a break", [](CastRun& r) { r.skill->ForceComplete(true); }},
        {"a stun", [](CastRun& r) { r.skill->Stun(); }},
        {"a pause", [](CastRun& r) { r.skill->Pause(); }},
        {"its object hidden", [](CastRun& r) { r.skill->GetGameObject()->SetActive(false); }},
        {"the clock stops", [](CastRun& r) { r.field.clock->Pause(); }},
        {"the caster dies", [](CastRun& r) { r.caster->state(UnitState::DIE); }},
        {"the target dies", [](CastRun& r) { r.target->state(UnitState::DIE); }},
        {"the caster's new target", [](CastRun& r) { r.caster->attackTarget(r.other); }},
        {"the caster's new target, dead",
         [](CastRun& r) {
             r.other->state(UnitState::DIE);
             r.caster->attackTarget(r.other);
         }},
        {"the caster's target let go", [](CastRun& r) { r.caster->attackTarget(nullptr); }},
        {"begun again", [](CastRun& r) { r.skill->Begin(r.target); }},
    };
    struct Phase {
        const char* name;
        Timing timing;
        int at; // steps into the cast
    };
    const Phase phases[] = {
        {"the wind-up", {.pre = 1.0f, .post = 0.2f}, 12},
        {"an attack's wind-up", {.pre = 1.0f, .post = 0.2f, .attack = true}, 12},
        {"the strikes", {.hold = 0.1f, .repeat = 4, .repeatCd = 0.5f}, 40},
        {"the recovery", {.post = 1.0f}, 20},
    };
    for (const Phase& phase : phases)
        for (const Case& c : changes)
            for (When when : {Between, BeforeItsTurn, AfterItsTurn}) {
                SCOPED_TRACE(std::string(c.change) + " in " + phase.name +
                             (when == Between         ? ", between steps"
                              : when == BeforeItsTurn ? ", before its turn"
                                                      : ", after its turn"));
                CastRun awake(phase.timing);
                const std::vector<Seen> expected = awake.Steps(kSteps, true, phase.at, when, c.make);
                CastRun dozing(phase.timing);
                const std::vector<Seen> seen = dozing.Steps(kSteps, false, phase.at, when, c.make);
                EXPECT_TRUE(dozing.dozingAtChange) << "the change finds it dozing";
                EXPECT_EQ(seen, expected);
            }
}

TEST(CastDozeTest, ACastThatGoesTakesItsAlarmWithIt) {
    CastRun run({.post = 1.0f});
    run.Steps(10, false);
    ASSERT_TRUE(run.skill->Dozing());
    const std::size_t alarms = BaseAI::Alarms();
    Engine::Object::DestroyImmediate(run.skill->GetGameObject());
    EXPECT_EQ(BaseAI::Alarms(), alarms - 1);
}

} // namespace
} // namespace Vek::Module::Battle
