// A container dozes through the steps that only count its buffs' periods down; whatever
// changes a buff's time wakes it. Each case runs on two units carrying the same buffs: one
// whose container may doze, and one kept awake by a listener on a buff's step, which walks
// its groups in every step. Both must tell the same story, step by step: the same figures in
// the digest and the same applications and removals in the same steps.

#include "BuffField.h"

#include "battle/core/data/EffectRecords.h"
#include "battle/core/world/DigestSink.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Vek::Module::Battle {
namespace {

using Testing::BuffField;

// Does what a case does to both units in its turn of the given step.
class Actor : public BaseAI {
public:
    std::uint64_t at = 0;
    std::function<void()> act;

private:
    void DoUpdate() override {
        if (act && StepCount() == at) act();
    }
};

// Where in the step a case acts: between steps, or in the turn of an object stepped before
// the containers or after them.
enum class When { BetweenSteps, TurnBefore, TurnAfter };

struct Carrier {
    HeroAI* unit = nullptr;
    std::vector<std::string> journal;
    std::vector<std::uint64_t> digests;
    std::vector<Buff*> laid;
};

// One case's field, stepped as the world steps it.
class CountdownRun {
public:
    static constexpr int kSteps = 240;

    CountdownRun() {
        before = Engine::GameObject::Create("before")->AddComponent<Actor>();
        caster = field.Carrier({"A1", 0, 1, 3});
        dozer.unit = field.Carrier({"E1", 1, 5, 3});
        awake.unit = field.Carrier({"E2", 1, 5, 5});
        after = Engine::GameObject::Create("after")->AddComponent<Actor>();

        Record(1, 0.25f, 4);                                   // ticks every 15 steps, four times
        Record(2, 2.0f, 1);                                    // runs out once
        Record(3, 100.0f, 1);                                  // outlasts the run; keeps the awake unit awake
        Record(4, 0.0f, 0);                                    // lasts for good
        Record(5, 1.5f, 3);                                    // survives purges and death
        Record(6, 3.0f, 1);                                    // ends at its unit's first attack
        Record(7, 0.8f, 1, BuffExclusion::DiscardFromHead, 1); // a new one replaces it
        Record(8, 0.1f, 1);                                    // laid by a case
        field.buffRecords[2].dontRemove = true;
        field.buffRecords[4].dontRemove = true;
        field.buffRecords[5].trigger_type = TriggerTypeBattle::Attack;
        field.buffRecords[5].trigger_value = {1.0f};
        for (Carrier* carrier : {&dozer, &awake})
            for (int uid : {1, 2, 3, 4, 5, 6, 7}) Lay(*carrier, uid);
        awake.laid[2]->OnUpdate.AddListener([] {});
        stack.uid = 9;
    }

    void Record(int uid, float duration, int repeat, BuffExclusion rule = BuffExclusion::AlwaysAdd,
                int maxStack = 0) {
        BuffData& record = field.Record(uid, rule, maxStack);
        record.duration = duration;
        record.repeat = repeat;
    }
    Buff* Lay(Carrier& carrier, int uid) {
        Buff* buff =
            BuffField::Lay(field.buffRecords[static_cast<std::size_t>(uid - 1)], caster, carrier.unit);
        if (buff == nullptr) return nullptr;
        const std::string name = std::to_string(uid) + "#" + std::to_string(carrier.laid.size());
        std::vector<std::string>* journal = &carrier.journal;
        buff->OnApply.AddListener([journal, name] { journal->push_back(Now() + " apply " + name); });
        buff->OnRemove.AddListener([journal, name] { journal->push_back(Now() + " remove " + name); });
        carrier.laid.push_back(buff);
        return buff;
    }
    static std::string Now() { return std::to_string(BaseAI::StepCount()); }
    // Runs the battle steps, `act` done to both units at step `at` and `then` at step `at2`.
    void Run(When when, std::uint64_t at, const std::function<void()>& act, std::uint64_t at2,
             const std::function<void()>& then) {
        const std::uint64_t start = BaseAI::StepCount();
        auto schedule = [&](Actor* actor, std::uint64_t step, const std::function<void()>& what) {
            actor->at = start + step;
            actor->act = what;
        };
        for (int i = 1; i <= kSteps; ++i) {
            const auto step = static_cast<std::uint64_t>(i);
            if (when == When::TurnBefore) {
                if (step == at) schedule(before, at, act);
                if (step == at2) schedule(before, at2, then);
            } else if (when == When::TurnAfter) {
                if (step == at) schedule(after, at, act);
                if (step == at2) schedule(after, at2, then);
            }
            field.stepper.Step();
            if (dozer.unit->buffContainer->Dozing()) ++dozed;
            for (Carrier* carrier : {&dozer, &awake}) {
                DigestSink sink;
                carrier->unit->buffContainer->AddDigest(sink);
                carrier->digests.push_back(sink.Value());
            }
            if (when == When::BetweenSteps) {
                if (step == at && act) act();
                if (step == at2 && then) then();
            }
        }
    }

    BuffField field;
    BuffStackData stack;
    HeroAI* caster = nullptr;
    Actor* before = nullptr;
    Actor* after = nullptr;
    Carrier dozer;
    Carrier awake;
    int dozed = 0;
};

TEST(BuffCountdownTest, ADozingContainerCountsAsAnAwakeOneWhateverWakesItAndWhenever) {
    using Action = std::function<void(CountdownRun&, Carrier&)>;
    struct Case {
        const char* what;
        Action act;  // at step 20, in the middle of a doze
        Action then; // at step 50, or none
    };
    const auto stepOf = [](int uid) {
        return [uid](CountdownRun&, Carrier& carrier) {
            carrier.laid[static_cast<std::size_t>(uid - 1)]->OnUpdate.AddListener([&carrier, uid] {
                carrier.journal.push_back(CountdownRun::Now() + " step of " + std::to_string(uid));
            });
        };
    };
    const Case cases[] = {
        {"nothing", nullptr, nullptr},
        {"a timed buff laid", [](CountdownRun& t, Carrier& c) { t.Lay(c, 8); }, nullptr},
        {"a buff lasting for good laid", [](CountdownRun& t, Carrier& c) { t.Lay(c, 4); }, nullptr},
        {"a buff re-laid in its group", [](CountdownRun& t, Carrier& c) { t.Lay(c, 7); }, nullptr},
        {"a buff removed at once",
         [](CountdownRun&, Carrier& c) { c.unit->buffContainer->RemoveBuff(c.laid[1]); }, nullptr},
        {"a buff flagged", [](CountdownRun&, Carrier& c) { c.laid[1]->Remove(); }, nullptr},
        {"a purge", [](CountdownRun&, Carrier& c) { c.unit->buffContainer->PurgeBuffs(0, PurgeType::All); },
         nullptr},
        {"a counted event",
         [](CountdownRun&, Carrier& c) {
             c.unit->buffContainer->trigger_buffs_add(TriggerTypeBattle::Attack);
         },
         nullptr},
        {"a stack laid",
         [](CountdownRun& t, Carrier& c) {
             BuffParam param;
             param.caster = t.caster;
             param.target = c.unit;
             BuffStack::Lay(t.stack, param);
         },
         nullptr},
        {"a listener on a buff's step", stepOf(2), nullptr},
        {"the unit paused, then resumed", [](CountdownRun&, Carrier& c) { c.unit->Pause(); },
         [](CountdownRun&, Carrier& c) { c.unit->Resume(); }},
        {"the unit's death", [](CountdownRun&, Carrier& c) { c.unit->Die(); }, nullptr},
    };
    // The clock is one for both units: its cases act once.
    struct ClockCase {
        const char* what;
        std::function<void(BattleTime&)> act, then;
    };
    const ClockCase clockCases[] = {
        {"the clock paused, then resumed", [](BattleTime& clock) { clock.Pause(); },
         [](BattleTime& clock) { clock.Resume(); }},
    };
    const When whens[] = {When::BetweenSteps, When::TurnBefore, When::TurnAfter};
    const char* whenNames[] = {"between steps", "in a turn before the containers'", "in a turn after them"};

    auto check = [](CountdownRun& t, const std::string& trace) {
        SCOPED_TRACE(trace);
        EXPECT_EQ(t.dozer.journal, t.awake.journal);
        ASSERT_EQ(t.dozer.digests.size(), t.awake.digests.size());
        for (std::size_t i = 0; i < t.dozer.digests.size(); ++i)
            ASSERT_EQ(t.dozer.digests[i], t.awake.digests[i]) << "the figures part at step " << i + 1;
        EXPECT_FALSE(t.awake.journal.empty());
        EXPECT_GT(t.dozed, CountdownRun::kSteps / 2) << "the container dozed through most steps";
    };

    for (std::size_t w = 0; w < std::size(whens); ++w) {
        for (const Case& c : cases) {
            CountdownRun t;
            auto both = [&t](const Action& action) -> std::function<void()> {
                if (!action) return nullptr;
                return [&t, action] {
                    action(t, t.dozer);
                    action(t, t.awake);
                };
            };
            t.Run(whens[w], 20, both(c.act), 50, both(c.then));
            check(t, std::string(c.what) + ", " + whenNames[w]);
        }
        for (const ClockCase& c : clockCases) {
            CountdownRun t;
            BattleTime* clock = t.field.clock;
            t.Run(
                whens[w], 20, [clock, &c] { c.act(*clock); }, 50, [clock, &c] { c.then(*clock); });
            check(t, std::string(c.what) + ", " + whenNames[w]);
        }
    }
}

} // namespace
} // namespace Vek::Module::Battle
