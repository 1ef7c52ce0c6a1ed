// The buff container: group admission, the lifetime cap, the step's order and removal
// pass, purges by type, clearing on death, the listing; and a buff's timing, its weighted
// choice and the stacks' counts and thresholds.

#include "BuffField.h"

#include "battle/ai/units/BattlePresenter.h"
#include "battle/core/data/EffectRecords.h"
#include "tests/core/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace Vek::Module::Battle {
namespace {

using Testing::BuffField;

constexpr int kOutputsPerDraw = 2; // one double draw takes two outputs of the generator

// GoogleTest builds a new fixture for each test, so every test starts with its own field and with
// a carrier that no earlier test has laid buffs on. The caster stands on side 0 and the carrier,
// with 1000 HP, on side 1.
class BuffContainerTest : public ::testing::Test {
protected:
    BuffContainerTest() {
        caster = field.Carrier({"A1", 0, 1, 3});
        unit = field.Carrier({"E1", 1, 2, 3, 1000, 1000});
    }
    BuffField field;
    HeroAI* caster = nullptr;
    HeroAI* unit = nullptr;
};

// With a cap of 3 the fourth laying is admitted and the oldest is merely flagged, so the group
// holds 4 until the next step. In that step the flagged buff still gets its update, then leaves,
// and the count is back at 3.
TEST_F(BuffContainerTest, DiscardFromHeadFlagsTheOldestWhichTakesOneMoreUpdate) {
    BuffData& record = field.Record(5, BuffExclusion::DiscardFromHead, 3);
    record.duration = 10.0f;
    Buff* a = BuffField::Lay(record, caster, unit);
    BuffField::Lay(record, caster, unit);
    BuffField::Lay(record, caster, unit);
    int updatesOfA = 0;
    a->OnUpdate.AddListener([&updatesOfA] { ++updatesOfA; });
    int lastRemoves = 0;
    // This event belongs to the group becoming empty, not to a single buff leaving, so the
    // discarded buff must not raise it.
    a->OnLastRemove.AddListener([&lastRemoves] { ++lastRemoves; });
    BuffField::Lay(record, caster, unit);
    EXPECT_TRUE(a->toRemove());
    EXPECT_EQ(unit->buffContainer->BuffStackNum(5), 4) << "the oldest stays until the group's pass";
    BuffField::Step(unit);
    EXPECT_EQ(updatesOfA, 1);
    EXPECT_TRUE(a->removed);
    EXPECT_EQ(unit->buffContainer->BuffStackNum(5), 3);
    EXPECT_EQ(lastRemoves, 0) << "the group never emptied";
}

// Zero means different things in the two limits. A maxStack of 0 under DontAdd refuses even the
// first buff, while a maxTriggerCount of 0 sets no limit. AlwaysAdd ignores maxStack, so three
// buffs get into a group of 1, but the lifetime cap of 2 still stops the third.
TEST_F(BuffContainerTest, GroupRulesAndTheLifetimeCapAdmitOrRefuse) {
    struct Case {
        BuffExclusion rule;
        int maxStack;
        int maxTriggerCount;
        int lays;
        int admitted;
    };
    const Case cases[] = {
        {BuffExclusion::DontAdd, 2, 0, 3, 2},
        {BuffExclusion::DontAdd, 0, 0, 2, 0},
        {BuffExclusion::AlwaysAdd, 1, 0, 3, 3},
        {BuffExclusion::AlwaysAdd, 0, 2, 3, 2},
    };
    int uid = 10;
    for (const Case& c : cases) {
        // A group of its own for each case, 11 to 14, keeps the buffs of one case from counting
        // against the limits of the next.
        BuffData& record = field.Record(++uid, c.rule, c.maxStack);
        record.maxTriggerCount = c.maxTriggerCount;
        int admitted = 0;
        for (int i = 0; i < c.lays; ++i) admitted += BuffField::Lay(record, caster, unit) != nullptr ? 1 : 0;
        EXPECT_EQ(admitted, c.admitted) << "group " << uid;
    }
    // The cap counts the battle: two expired buffs still refuse the third.
    BuffData& capped = field.Record(40);
    capped.maxTriggerCount = 2;
    // At 60 steps a second 0.02 s is little more than one step, so the three steps below are
    // enough to end both buffs. The third laying then meets an empty group and can be refused by
    // the lifetime count alone.
    capped.duration = 0.02f;
    BuffField::Lay(capped, caster, unit);
    BuffField::Lay(capped, caster, unit);
    BuffField::Step(unit, 3);
    EXPECT_EQ(unit->buffContainer->BuffStackNum(40), 0);
    EXPECT_EQ(BuffField::Lay(capped, caster, unit), nullptr);
}

// Group 7 is laid first and still steps second: the ids are kept sorted, and the step follows that
// list. The order has to be fixed because effects of one group can change what the next one finds.
TEST_F(BuffContainerTest, GroupsStepInAscendingIdWhateverTheirOrderOfArrival) {
    BuffData& seven = field.Record(7);
    BuffData& three = field.Record(3);
    seven.duration = three.duration = 5.0f;
    std::vector<int> order;
    BuffField::Lay(seven, caster, unit)->OnUpdate.AddListener([&order] { order.push_back(7); });
    BuffField::Lay(three, caster, unit)->OnUpdate.AddListener([&order] { order.push_back(3); });
    BuffField::Step(unit);
    EXPECT_EQ(order, (std::vector<int>{3, 7}));
    EXPECT_EQ(unit->buffContainer->buffIds, (std::vector<int>{3, 7}));
}

// A buff of type All goes with every purge, even with None, and a purge of All takes every type.
// Otherwise the two types have to match, except that a buff of type None stays when the purge is
// None. A buff marked dontRemove survives them all.
TEST_F(BuffContainerTest, PurgesFlagByTheirTypeAndSpareTheUnremovable) {
    const PurgeType kinds[] = {PurgeType::Positive, PurgeType::Negtive, PurgeType::All, PurgeType::None};
    struct Case {
        PurgeType purge;
        std::vector<bool> flagged; // per buff kind above, then a dontRemove buff
    };
    const Case cases[] = {
        {PurgeType::Positive, {true, false, true, false, false}},
        {PurgeType::None, {false, false, true, false, false}},
        {PurgeType::All, {true, true, true, true, false}},
        {PurgeType::Negtive, {false, true, true, false, false}},
    };
    int uid = 100;
    for (const Case& c : cases) {
        const int group = ++uid;
        std::vector<Buff*> laid;
        for (PurgeType kind : kinds) {
            // The five records share one id, so buffs with different purge types sit in the same
            // group and the purge has to judge each buff by its own record.
            BuffData& record = field.Record(group);
            record.purgeType = kind;
            laid.push_back(BuffField::Lay(record, caster, unit));
        }
        BuffData& kept = field.Record(group);
        kept.dontRemove = true;
        laid.push_back(BuffField::Lay(kept, caster, unit));
        // Group 0 stands for all groups here: the buffs lie in groups 101 to 104 and are flagged
        // all the same.
        unit->buffContainer->PurgeBuffs(0, c.purge);
        for (std::size_t i = 0; i < laid.size(); ++i)
            EXPECT_EQ(laid[i]->toRemove(), c.flagged[i])
                << "purge " << static_cast<int>(c.purge) << ", buff " << i;
        for (Buff* buff : laid) buff->SetToRemove(false);
        // Empties the container for the next case, whose purge over all groups would otherwise
        // reach these buffs too.
        unit->buffContainer->RemoveAll();
    }
}

// The ways differ in who sets the flag, the buff, a purge by group, a purge by a test function or
// a counted event, but removal is left to the step in each of them. So the buff must still go
// although it has no duration that could run out.
TEST_F(BuffContainerTest, ABuffLastingForGoodLeavesAtTheStepAfterItIsFlaggedHoweverItIsFlagged) {
    struct Case {
        const char* how;
        TriggerTypeBattle counted; // the event that ends the buff, None for none
        std::function<void(BuffContainer&, Buff&)> flag;
    };
    const Case cases[] = {
        {"removed", TriggerTypeBattle::None, [](BuffContainer&, Buff& buff) { buff.Remove(); }},
        {"purged", TriggerTypeBattle::None,
         [](BuffContainer& container, Buff& buff) { container.PurgeBuffs(buff.gourpId, PurgeType::All); }},
        {"purged by a test", TriggerTypeBattle::None,
         [](BuffContainer& container, Buff&) { container.PurgeBuffPred([](const Buff&) { return true; }); }},
        {"by its counted event", TriggerTypeBattle::Attack,
         [](BuffContainer& container, Buff&) { container.trigger_buffs_add(TriggerTypeBattle::Attack); }},
    };
    int uid = 300;
    for (const Case& c : cases) {
        BuffData& record = field.Record(++uid);
        record.trigger_type = c.counted;
        // One entry means that one event ends the buff; two entries would need a second event, as
        // the next test shows.
        if (c.counted != TriggerTypeBattle::None) record.trigger_value = {1.0f};
        Buff* buff = BuffField::Lay(record, caster, unit);
        ASSERT_NE(buff, nullptr) << c.how;
        BuffField::Step(unit, 3);
        EXPECT_FALSE(buff->removed) << "a buff without a duration stays: " << c.how;
        c.flag(*unit->buffContainer, *buff);
        BuffField::Step(unit);
        EXPECT_TRUE(buff->removed) << c.how;
        EXPECT_FALSE(unit->buffContainer->Contains(buff)) << c.how;
    }
}

// A counted event reaches every buff that counts it, whatever came and went before: buffs of
// other types and of none, laid and removed around it.
TEST_F(BuffContainerTest, ACountedEventReachesTheBuffsThatCountItWhateverCameAndWentBefore) {
    // The length of trigger_value is what counts here: with ends at 2 the buff outlives its first
    // event, with 1 that event flags it, and with 0 there is nothing to count.
    auto record = [this](int uid, TriggerTypeBattle counted, int ends) -> BuffData& {
        BuffData& made = field.Record(uid);
        made.trigger_type = counted;
        made.trigger_value.assign(static_cast<std::size_t>(ends), 1.0f);
        return made;
    };
    BuffContainer& container = *unit->buffContainer;
    Buff* twice = BuffField::Lay(record(401, TriggerTypeBattle::Attack, 2), caster, unit);
    Buff* dodge = BuffField::Lay(record(402, TriggerTypeBattle::Dodge, 1), caster, unit);
    Buff* none = BuffField::Lay(record(403, TriggerTypeBattle::None, 0), caster, unit);
    // Takes out the buffs laid after the first one, so the event that follows shows that its place
    // among the listeners for Attack survived the removals around it.
    container.RemoveBuff(dodge);
    container.RemoveBuff(none);
    container.trigger_buffs_add(TriggerTypeBattle::Attack);
    EXPECT_EQ(twice->triggerattack, 1);
    EXPECT_FALSE(twice->toRemove());
    // It leaves with its count at 1 of 2. If it were still listed, the Attack dispatched further
    // down would raise the count to 2.
    container.RemoveBuff(twice);
    Buff* once = BuffField::Lay(record(404, TriggerTypeBattle::Attack, 1), caster, unit);
    container.trigger_buffs_add(TriggerTypeBattle::Parry);
    EXPECT_EQ(once->triggerattack, 0) << "another type";
    container.trigger_buffs_add(TriggerTypeBattle::Attack);
    EXPECT_EQ(once->triggerattack, 1);
    EXPECT_TRUE(once->toRemove());
    EXPECT_EQ(twice->triggerattack, 1) << "a removed buff counts no more";
}

// A container dozes when it holds nothing that runs out. Two things have to wake it, or their
// buffs would stay for good: laying a buff with a duration, and flagging a buff it already holds.
TEST_F(BuffContainerTest, AContainerWithNothingToCountDozesYetCountsDownAndRemovesWhatComesLater) {
    BuffData& lasting = field.Record(350);
    Buff* kept = BuffField::Lay(lasting, caster, unit);
    field.stepper.Steps(2);
    EXPECT_TRUE(unit->buffContainer->Dozing()) << "only a buff without a duration";
    BuffData& brief = field.Record(351);
    // At 60 steps a second this is three steps, so ten leave enough for the buff to run out and
    // for the container to doze again.
    brief.duration = 0.05f;
    Buff* timed = BuffField::Lay(brief, caster, unit);
    field.stepper.Steps(10);
    EXPECT_TRUE(timed->removed) << "a buff with a duration laid on a dozing container runs out";
    EXPECT_TRUE(unit->buffContainer->Dozing());
    // Remove sets the flag and no more; the buff is gone after the next step, which the dozing
    // container has to take for it.
    kept->Remove();
    field.stepper.Step();
    EXPECT_TRUE(kept->removed) << "a buff flagged on a dozing container leaves at the next step";
}

TEST_F(BuffContainerTest, DeathPlaysTheDeathRecordsThenClearsAllButTheInitialBuff) {
    // Gives the unit its initial buff, the one that the clearing on death has to pass over.
    unit->SetInitializeInitBuff();
    BuffData& record = field.Record(9);
    Buff* buff = BuffField::Lay(record, caster, unit);
    bool removedAfterDeath = false;
    // Notes what a listener sees during the event itself. Listeners to the death may still read
    // the buffs of the dying unit, because the clearing comes after them.
    unit->OnDie.AddListener([&](UnitAI*) { removedAfterDeath = buff->removed; });
    unit->Die();
    EXPECT_FALSE(removedAfterDeath) << "the death event comes first";
    EXPECT_TRUE(buff->removed);
    EXPECT_TRUE(unit->buffContainer->Contains(unit->initBuff));
    // With a least count of 0 the question is whether the group exists; without it the group has
    // to hold a buff. An emptied group answers yes to the first and no to the second.
    EXPECT_TRUE(unit->buffContainer->Contains(9, 0)) << "the group stays, empty";
    EXPECT_FALSE(unit->buffContainer->Contains(9));
}

// A group's visual is a lasting one: shown once at the group's first buff, kept while a
// newer buff takes the discarded one's place, taken away with the group's last buff; a
// stack of the same id shares the entry, and shows nothing of its own.
TEST_F(BuffContainerTest, AGroupsVisualLastsFromItsFirstBuffToItsLast) {
    auto presenter = std::make_shared<RecordingPresenter>();
    // The presenter is shared by all battle code, so the last line of the test takes this one out
    // again.
    BattlePresenter::Use(presenter);
    FxData glow;
    glow.name = "Glow";
    BuffData& record = field.Record(6, BuffExclusion::DiscardFromHead, 1);
    record.fxbuff = &glow;
    const auto shown = [] { return Engine::GameObject::Find("Glow"); };
    BuffField::Lay(record, caster, unit);
    EXPECT_EQ(presenter->calls,
              std::vector<std::string>{"Visual " + std::to_string(unit->uniqueId) + " Glow lasting"});
    // Keeps hold of this very object, so that it can be asked later whether it is going away. A
    // second search by name could not tell it from a new visual called the same.
    const Engine::Ref<Engine::GameObject> first(shown());
    ASSERT_TRUE(first);
    BuffField::Lay(record, caster, unit); // flags the first
    BuffField::Step(unit, 2);
    EXPECT_EQ(presenter->Count("Visual"), 1);
    EXPECT_FALSE(first->IsDestroying()) << "the group never emptied";
    BuffStackData stack;
    // The stack takes the id of the buffs' group on purpose, since sharing the id is what makes it
    // share the entry.
    stack.uid = 6;
    stack.fxbuff = &glow;
    BuffParam param;
    param.caster = caster;
    param.target = unit;
    BuffStack::Lay(stack, param);
    EXPECT_EQ(presenter->Count("Visual"), 1) << "the stack shares the group's entry";
    unit->buffContainer->RemoveAll();
    EXPECT_TRUE(first->IsDestroying()) << "gone with the last buff";
    BattlePresenter::Use(nullptr);
}

TEST_F(BuffContainerTest, TheListingNamesEachHeldGroupWithItsEffects) {
    FxData dot, slow;
    dot.name = "Dot";
    slow.name = "Slow";
    BuffData& burn = field.Record(3);
    burn.name = "Burn";
    burn.effects = {&dot, &slow};
    BuffData& empty = field.Record(9);
    BuffField::Lay(burn, caster, unit);
    BuffField::Lay(burn, caster, unit);
    // Flagged at once and dropped by the step below, this buff leaves group 9 behind without
    // members. Such a group must not show up in the listing.
    BuffField::Lay(empty, caster, unit)->Remove();
    BuffField::Step(unit);
    EXPECT_EQ(unit->buffContainer->ShowBuff(),
              "     --buff-- count: 2 {Buff:Burn  id:3 stackCount:2 -Effects:[Dot Slow ]} ");
}

TEST_F(BuffContainerTest, BuffsOnMissingContainersOrUnknownGroupsAreLoggedNoOps) {
    Core::Testing::LogCapture log;
    // This unit comes from Add and not from Carrier, so it has no buff container to lay on.
    HeroAI* bare = field.Add({"E2", 1, 4, 4})->AsHero();
    BuffData& record = field.Record(4);
    EXPECT_EQ(BuffField::Lay(record, caster, bare), nullptr);
    Buff stranger(&record);
    // No buff was ever laid in group 77, so the container does not know it and logs the removal
    // instead of carrying it out.
    stranger.gourpId = 77;
    unit->buffContainer->RemoveBuff(&stranger);
    EXPECT_EQ(log.Count("NonRegisteredBuff"), 1);
    Buff* laid = BuffField::Lay(record, caster, unit);
    unit->buffContainer->RemoveBuff(laid);
    // The buff has already left, so this call and the one after it each log once, which makes the
    // two counted below. Neither may set the flag again on a buff that is gone.
    laid->Remove();
    unit->buffContainer->RemoveBuff(laid);
    EXPECT_EQ(log.Count("already removed"), 2);
    EXPECT_FALSE(laid->toRemove());
}

// One second is 60 steps. The buff applies when added and at the ends of the first two periods,
// steps 60 and 120; the end of the third, step 180, removes it without a fourth effect.
TEST_F(BuffContainerTest, ARepeatingBuffAppliesAtAddAndEachPeriodEndThenLeaves) {
    BuffData& record = field.Record(2);
    record.duration = 1.0f;
    record.repeat = 3;
    Buff* buff = BuffField::Lay(record, caster, unit);
    std::vector<int> appliedAt;
    int step = 0;
    // Added after the laying, so the first effect is missing from this list and shows in the
    // buff's own count instead: two entries here, three applied.
    buff->OnApply.AddListener([&] { appliedAt.push_back(step); });
    EXPECT_EQ(buff->applied, 1) << "applied when added";
    // The counter lives outside the loop because the listener reads it. It moves on once more
    // after the removal, from 180 to 181, which is why the check takes one off.
    for (step = 1; step <= 180 && !buff->removed; ++step) BuffField::Step(unit);
    EXPECT_EQ(appliedAt, (std::vector<int>{60, 120}));
    EXPECT_EQ(buff->applied, 3);
    EXPECT_EQ(step - 1, 180) << "removed on its 180th step";
}

TEST_F(BuffContainerTest, ResistanceShortensOnlyTheFirstPeriodOfAControlBuff) {
    auto props = std::make_shared<HeroPropValues>();
    // The half taken off the 2 s of the first period leaves 1 s, or 60 steps. The second period
    // keeps its 120, so the buff ends at step 180; without the resistance it would apply again at
    // 120 and end at 240.
    props->values[81] = 0.5;
    unit->heroProp = props;
    StateEffectData stun; // a control state: the buff is a control buff
    BuffData& record = field.Record(6);
    record.duration = 2.0f;
    record.repeat = 2;
    record.effects = {&stun};
    Buff* buff = BuffField::Lay(record, caster, unit);
    std::vector<int> appliedAt;
    int step = 0;
    buff->OnApply.AddListener([&] { appliedAt.push_back(step); });
    for (step = 1; step <= 200 && !buff->removed; ++step) BuffField::Step(unit);
    EXPECT_EQ(appliedAt, (std::vector<int>{60}));
    EXPECT_EQ(step - 1, 180) << "a second period of the full 120 steps";
}

// The draw is made even when both weights are 0 and nothing can be chosen. The battle shares one
// generator, so a draw left out here would shift every random result that comes after it.
TEST_F(BuffContainerTest, AWeightedChoiceDrawsOnceEvenWhenNoWeightCounts) {
    FxData first, second;
    struct Case {
        float w1, w2;
        bool added;
    };
    for (const Case& c : {Case{1.0f, 3.0f, true}, Case{0.0f, 0.0f, false}}) {
        BuffData& record = field.Record(30);
        record.effectPercent = {{c.w1, &first}, {c.w2, &second}};
        const std::uint64_t before = field.clock->BattleRandom->State();
        Buff* buff = BuffField::Lay(record, caster, unit);
        EXPECT_EQ(field.OutputsSince(before), kOutputsPerDraw) << "one draw";
        EXPECT_EQ(buff->effects.size(), c.added ? 1u : 0u);
    }
    unit->Die();
    const std::uint64_t before = field.clock->BattleRandom->State();
    // This is the record with both weights at 0, which did take its draw in the loop above. That
    // nothing is drawn now is therefore due to the death and not to the record.
    EXPECT_EQ(BuffField::Lay(field.buffRecords.back(), caster, unit), nullptr);
    EXPECT_EQ(field.OutputsSince(before), 0) << "a dead unit's buff draws nothing";
}

TEST_F(BuffContainerTest, AnAdmittedListIsTheRecordsThenTheDrawnChoiceAndARefusedBuffStillDraws) {
    FxData first, second, drawn;
    BuffData& record = field.Record(31, BuffExclusion::DontAdd, 1);
    record.effects = {&first, &second};
    // As the sole choice it is certain to be picked, so the expected list does not depend on the
    // seed.
    record.effectPercent = {{1.0f, &drawn}};
    Buff* buff = BuffField::Lay(record, caster, unit);
    ASSERT_NE(buff, nullptr);
    EXPECT_EQ(buff->effects, (std::vector<EffectData*>{&first, &second, &drawn}));
    // Taken after the first laying, so the count below covers the refused one alone. The draw
    // comes before the group's rule is asked, and moving it behind the refusal would change all
    // later random numbers of the battle.
    const std::uint64_t before = field.clock->BattleRandom->State();
    EXPECT_EQ(BuffField::Lay(record, caster, unit), nullptr) << "the group is full";
    EXPECT_EQ(field.OutputsSince(before), kOutputsPerDraw) << "the refused buff drew before its refusal";
    EXPECT_EQ(buff->effects.size(), 3u);
}

// The serial numbers and the groups do not tell a refused laying from an admitted one.
TEST_F(BuffContainerTest, ARefusedLayingTakesItsSerialNumberAndMakesItsGroup) {
    BuffData& open = field.Record(60);
    // With DontAdd and a limit of 0 the group refuses its very first buff, so it can exist only
    // because a refused laying made it.
    BuffData& full = field.Record(61, BuffExclusion::DontAdd, 0);
    const int first = BuffField::Lay(open, caster, unit)->buffuid;
    EXPECT_EQ(BuffField::Lay(full, caster, unit), nullptr);
    const std::vector<int>& groups = unit->buffContainer->buffIds;
    EXPECT_NE(std::find(groups.begin(), groups.end(), 61), groups.end()) << "the refusing group is made";
    // The refused laying in between took first + 1, so this one gets first + 2.
    EXPECT_EQ(BuffField::Lay(open, caster, unit)->buffuid, first + 2);
    HeroAI* dead = field.Carrier({"E2", 1, 4, 3, 1000, 1000});
    dead->Die();
    // The numbers run on across units and tests, so the check compares with the value just before
    // the laying and not with a fixed one.
    const int taken = Buff::idpool;
    EXPECT_EQ(BuffField::Lay(open, caster, dead), nullptr);
    EXPECT_EQ(Buff::idpool, taken + 1) << "a laying on the dead takes one too";
}

// Uses the same caster and carrier for stacks, which hold one count per id instead of a list of
// buffs. Stack reads the entry without a check, so a stack of that id has to be laid before it is
// called.
class BuffStackTest : public BuffContainerTest {
protected:
    void LayStack(const BuffStackData& record) {
        BuffParam param;
        param.caster = caster;
        param.target = unit;
        BuffStack::Lay(record, param);
    }
    int Stack(int id) const { return unit->buffContainer->StackOf(id)->stack; }
};

// The first three layings count up and each raises the apply event. The fourth finds the count at
// 3, leaves it there and plays nothing, so the events stop at 3 as well.
TEST_F(BuffStackTest, TheCountStopsAtItsCapAndTheCapPlaysNothing) {
    BuffStackData record;
    record.uid = 8;
    record.maxStack = 3;
    int applies = 0;
    unit->OnBuffApply.AddListener([&applies](HitVO*) { ++applies; });
    std::vector<int> counts;
    for (int i = 0; i < 4; ++i) {
        LayStack(record);
        counts.push_back(Stack(8));
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 3}));
    EXPECT_EQ(applies, 3);
}

TEST_F(BuffStackTest, ThresholdsAddTheirRecordsOnceTheCountReachesThem) {
    // Property records adding to attribute 20 each time they play tell what played.
    PropertyEffectData base, x, y;
    // Each record adds to a decimal place of its own, so a total tells how often each one has
    // played: 23 is three times base and twice x.
    const std::pair<PropertyEffectData*, float> marks[] = {{&base, 1.0f}, {&x, 10.0f}, {&y, 100.0f}};
    for (const auto& mark : marks) {
        mark.first->propertyId = static_cast<EffectPropertyId>(20);
        mark.first->value = mark.second;
        mark.first->occasion = EffectOccasion::BuffApply;
    }
    BuffStackData record;
    record.uid = 4;
    record.effects = {&base};
    record.effectStack.resize(3);
    record.effectStack[0].stack = 2;
    record.effectStack[0].effects = {&x};
    record.effectStack[1].stack = 4;
    record.effectStack[1].effects = {&y};
    record.effectStack[2].stack = 0; // never reached
    record.effectStack[2].effects = {&y};
    std::vector<double> totals;
    for (int i = 0; i < 4; ++i) {
        LayStack(record);
        totals.push_back(unit->heroProp->Full(20));
    }
    // Base plays at each laying, x from the second on and y at the fourth: 1, then 1 + 11 = 12, 12
    // + 11 = 23 and 23 + 111 = 134. A reached threshold thus plays again with every further
    // laying. If the threshold of 0 counted as reached, the first total would be 101.
    EXPECT_EQ(totals, (std::vector<double>{1.0, 12.0, 23.0, 134.0}));
}

TEST_F(BuffStackTest, AStackReLaidAfterRevivalCountsOnButHearsNoEvents) {
    PropertyEffectData onKill;
    onKill.propertyId = static_cast<EffectPropertyId>(21);
    onKill.value = 1.0f;
    onKill.occasion = EffectOccasion::Attacked;
    BuffStackData record;
    record.uid = 6;
    // For a stack 0 means no cap, so the count can run past five; a DontAdd group with the same 0
    // would refuse everything.
    record.maxStack = 0;
    record.effects = {&onKill};
    for (int i = 0; i < 5; ++i) LayStack(record);
    // Clearing ends the listening but keeps the count, so the next laying makes it 6 and not 1.
    unit->buffContainer->RemoveAll();
    LayStack(record);
    EXPECT_EQ(Stack(6), 6);
    // The record plays on being attacked and would add to attribute 21 if the stack still
    // listened. Code that relies on such a stack after a revival gets its count but not its
    // reactions.
    unit->Attacked.Dispatch(unit);
    EXPECT_EQ(unit->heroProp->Full(21), 0.0) << "the cleared stack stopped listening";
}

} // namespace
} // namespace Vek::Module::Battle
