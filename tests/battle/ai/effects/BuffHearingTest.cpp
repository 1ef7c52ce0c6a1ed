// Which of its unit's events a buff or a stack hears: the one carrying each occasion its
// records play at, those of the records a stack's later counts and a weighted choice
// bring, and the few events heard whatever the records; none beyond.

#include "BuffField.h"

#include "battle/core/data/EffectRecords.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace Vek::Module::Battle {
namespace {

using Testing::BuffField;

// Lays buffs and stacks on units and checks which unit signals reach their records. Two measures
// are used: most tests dispatch a signal by hand and read how far an attribute or the HP moved,
// while one compares listener counts before the laying, after it and after the removal. The
// records and hits live in the fixture's deques, since buffs and signals are given pointers to
// them. A test therefore builds its record first, lays it, and only then raises the event.
class BuffHearingTest : public ::testing::Test {
protected:
    BuffHearingTest() {
        caster = field.Carrier({"A1", 0, 0, 0, 1000, 1000});
        unit = field.Carrier({"E1", 1, 7, 7, 1000, 1000});
    }
    // A record adding 1 to its target's attribute 20 each time it plays at `occasion`.
    PropertyEffectData& Growth(EffectOccasion occasion) {
        PropertyEffectData& grow = growth.emplace_back();
        // The attribute is named by its plain number, the same one Grown reads, so what is written
        // and what is measured can't drift apart.
        grow.propertyId = static_cast<EffectPropertyId>(kGrown);
        grow.value = 1.0f;
        grow.occasion = occasion;
        grow.showText = false;
        return grow;
    }
    // Starts at 0 on a new carrier, and a play adds 1, so the value is the number of plays so far.
    static double Grown(const HeroAI* hero) { return hero->heroProp->Full(kGrown); }
    static constexpr int kGrown = 20;
    // A strike's hit record on `on`, as the events carrying one pass it.
    HitVO& HitOn(HeroAI* on) {
        // A new hit for each call, kept until the fixture goes, so a pointer passed through a
        // signal stays valid after the dispatch and no event sees what an earlier one wrote.
        HitVO& hit = hits.emplace_back();
        hit.caster = caster;
        hit.mainTarget = on;
        hit.hasDamageVO = false;
        return hit;
    }
    BuffField field;
    std::deque<PropertyEffectData> growth;
    std::deque<HitVO> hits;
    HeroAI* caster = nullptr;
    HeroAI* unit = nullptr;
};

// Signals are dispatched directly, with no battle running, so a row tests just the link from one
// event to one occasion. A new occasion needs a row here with the signal that carries it.
TEST_F(BuffHearingTest, EachOccasionOfItsRecordsPlaysOnTheEventCarryingIt) {
    using Fire = std::function<void(HeroAI&, HitVO&, UnitAI&)>;
    struct Row {
        EffectOccasion occasion;
        const char* event;
        // Gets the carrier, a hit on it and the caster; a row uses whichever of them its signal
        // takes as argument.
        Fire fire;
    };
    using enum EffectOccasion;
    // Several occasions share a signal and are told apart by its argument: OnBattleStart with 0 is
    // the first wave and with 2 a later one, and AfterMasterSkill counts from zero, so 0 plays
    // AfterMasterSkill_1 and 3 plays AfterMasterSkill_4. A lost battle carries both BattleFail and
    // BattleEnd, which is why each has its own carrier.
    const std::vector<Row> rows = {
        {AfterAttack, "OnAttack", [](HeroAI& u, HitVO&, UnitAI& by) { u.OnAttack.Dispatch(&by); }},
        {BeforeDamage, "BeforeDamage", [](HeroAI& u, HitVO& h, UnitAI&) { u.BeforeDamage.Dispatch(&h); }},
        {BeforeStrike, "BeforeStrike", [](HeroAI& u, HitVO& h, UnitAI&) { u.BeforeStrike.Dispatch(&h); }},
        {BeforeCalcDamage, "BeforeCalcDamage",
         [](HeroAI& u, HitVO& h, UnitAI&) { u.BeforeCalcDamage.Dispatch(&h); }},
        {IgnoreProperty, "IgnoreProperty",
         [](HeroAI& u, HitVO& h, UnitAI&) { u.IgnoreProperty.Dispatch(&h); }},
        {Damage, "OnDamage", [](HeroAI& u, HitVO& h, UnitAI&) { u.OnDamage.Dispatch(&h); }},
        {AfterDamage, "AfterDamage", [](HeroAI& u, HitVO& h, UnitAI&) { u.AfterDamage.Dispatch(&h); }},
        {Die, "OnDie", [](HeroAI& u, HitVO&, UnitAI&) { u.OnDie.Dispatch(&u); }},
        {AllianceDead, "OnAllianceDie", [](HeroAI& u, HitVO&, UnitAI& by) { u.OnAllianceDie.Dispatch(&by); }},
        {AfterHeroDie, "AfterDie", [](HeroAI& u, HitVO&, UnitAI&) { u.AfterDie.Dispatch(&u); }},
        {SkillCastFirst, "OnFirstSkillComplete",
         [](HeroAI& u, HitVO&, UnitAI&) { u.OnFirstSkillComplete.Dispatch(&u); }},
        {BeforeBattle, "OnBattleReady", [](HeroAI& u, HitVO&, UnitAI&) { u.OnBattleReady.Dispatch(0); }},
        {FirstBattleStart, "OnBattleStart, first wave",
         [](HeroAI& u, HitVO&, UnitAI&) { u.OnBattleStart.Dispatch(0); }},
        {EachBattleStart, "OnBattleStart, a later wave",
         [](HeroAI& u, HitVO&, UnitAI&) { u.OnBattleStart.Dispatch(2); }},
        {BattleWin, "OnBattleEnd, won", [](HeroAI& u, HitVO&, UnitAI&) { u.OnBattleEnd.Dispatch(true); }},
        {BattleFail, "OnBattleEnd, lost", [](HeroAI& u, HitVO&, UnitAI&) { u.OnBattleEnd.Dispatch(false); }},
        {BattleEnd, "OnBattleEnd", [](HeroAI& u, HitVO&, UnitAI&) { u.OnBattleEnd.Dispatch(false); }},
        {HeroEnter, "OnHeroEnter", [](HeroAI& u, HitVO&, UnitAI&) { u.OnHeroEnter.Dispatch(); }},
        {EachBattleFirstAttack, "OnEachBattleFirstAttack",
         [](HeroAI& u, HitVO&, UnitAI&) { u.OnEachBattleFirstAttack.Dispatch(); }},
        {MpFilled, "OnMpFilled", [](HeroAI& u, HitVO&, UnitAI&) { u.OnMpFilled.Dispatch(&u); }},
        {AfterMasterSkill_1, "AfterMasterSkill 0",
         [](HeroAI& u, HitVO&, UnitAI&) { u.AfterMasterSkill.Dispatch(0); }},
        {AfterMasterSkill_4, "AfterMasterSkill 3",
         [](HeroAI& u, HitVO&, UnitAI&) { u.AfterMasterSkill.Dispatch(3); }},
        {AfterCriticalCaster, "AfterCriticalCaster",
         [](HeroAI& u, HitVO& h, UnitAI&) { u.AfterCriticalCaster.Dispatch(&h); }},
        {AfterCriticalVictim, "AfterCriticalVictim",
         [](HeroAI& u, HitVO& h, UnitAI&) { u.AfterCriticalVictim.Dispatch(&h); }},
        {AfterParryCaster, "AfterParryCaster",
         [](HeroAI& u, HitVO& h, UnitAI&) { u.AfterParryCaster.Dispatch(&h); }},
        {AfterParryVictim, "AfterParryVictim",
         [](HeroAI& u, HitVO& h, UnitAI&) { u.AfterParryVictim.Dispatch(&h); }},
        {AfterDodgeCaster, "AfterDodgeCaster",
         [](HeroAI& u, HitVO& h, UnitAI&) { u.AfterDodgeCaster.Dispatch(&h); }},
        {AfterDodgeVicitm, "AfterDodgeVictim",
         [](HeroAI& u, HitVO& h, UnitAI&) { u.AfterDodgeVictim.Dispatch(&h); }},
        {Kill, "OnKillEnemey", [](HeroAI& u, HitVO&, UnitAI& by) { u.OnKillEnemey.Dispatch(&by); }},
        {Attacked, "Attacked", [](HeroAI& u, HitVO&, UnitAI& by) { u.Attacked.Dispatch(&by); }},
        {UnitAddBuff, "OnBuffApply", [](HeroAI& u, HitVO& h, UnitAI&) { u.OnBuffApply.Dispatch(&h); }},
        {UnitRemoveBuff, "OnBuffRemove", [](HeroAI& u, HitVO& h, UnitAI&) { u.OnBuffRemove.Dispatch(&h); }},
        {Arouse, "OnActivate", [](HeroAI& u, HitVO& h, UnitAI&) { u.OnActivate.Dispatch(&h); }},
        {targetSkillPre, "OnSkillPre", [](HeroAI& u, HitVO&, UnitAI& by) { u.OnSkillPre.Dispatch(&by); }},
        {targetSkillHold, "OnSkillHold", [](HeroAI& u, HitVO&, UnitAI& by) { u.OnSkillHold.Dispatch(&by); }},
        {targetSkillPost, "OnSkillPost", [](HeroAI& u, HitVO&, UnitAI& by) { u.OnSkillPost.Dispatch(&by); }},
        {targetOriginSkillPost, "OnOriginSkillPost",
         [](HeroAI& u, HitVO&, UnitAI& by) { u.OnOriginSkillPost.Dispatch(&by); }},
        {targetSkillComplete, "OnSkillComplete",
         [](HeroAI& u, HitVO&, UnitAI& by) { u.OnSkillComplete.Dispatch(&by); }},
        {HpChange, "OnHpChange", [](HeroAI& u, HitVO&, UnitAI&) { u.OnHpChange.Dispatch(-5.0); }},
        {PurgeOtherShield, "OnPurgeOtherShield",
         [](HeroAI& u, HitVO&, UnitAI&) { u.OnPurgeOtherShield.Dispatch(); }},
    };
    // One unit per row, each its own only ally: a death tells no other row's unit.
    std::vector<HeroAI*> carriers;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Counting from 1 leaves 0, 0 to the caster: row 0 gets 0, 1 and row 7 gets 1, 0. The
        // fixture's unit at 7, 7 would be cell 63, so the table can grow to 62 rows before the two
        // meet.
        const int cell = static_cast<int>(i) + 1;
        HeroAI* carrier = field.Carrier({"R" + std::to_string(i), 1, cell / 8, cell % 8, 1000, 1000});
        BuffData& record = field.Record(100 + static_cast<int>(i));
        record.effects = {&Growth(rows[i].occasion)};
        ASSERT_NE(BuffField::Lay(record, caster, carrier), nullptr);
        carriers.push_back(carrier);
    }
    for (HeroAI* carrier : carriers) carrier->alliances = {carrier};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].event);
        // A buff hears its own laying on its unit, so one growth may be there already.
        const double before = Grown(carriers[i]);
        // The level is read just before the event, so the difference is this event's alone; a buff
        // listening twice to one signal would show as 2.
        rows[i].fire(*carriers[i], HitOn(carriers[i]), *caster);
        EXPECT_EQ(Grown(carriers[i]), before + 1.0) << "the record played once";
    }
}

// Counts listeners instead of plays, because a needless subscription plays nothing and would go
// unnoticed by the growth.
TEST_F(BuffHearingTest, ABuffHearsNoEventItsRecordsLeaveOut) {
    struct Heard {
        const char* event;
        std::function<std::size_t()> count;
        std::size_t added; // listeners the buff adds
    };
    // The inner lambda outlives this call, but its capture refers to the unit's signal itself, so
    // count gives the number of listeners at the time it is called, not when the entry was made.
    const auto entry = [](const char* event, const auto& signal, std::size_t added) {
        return Heard{event, [&signal] { return signal.ListenerCount(); }, added};
    };
    // Its one record plays after damage. Attacks, parries and dodges count towards trigger
    // limits, a death tells the allies, and the first HP change is kept on the buff's hit
    // record: those are heard by every buff.
    const std::vector<Heard> events = {
        entry("AfterDamage", unit->AfterDamage, 1),
        entry("OnAttack", unit->OnAttack, 1),
        entry("OnDie", unit->OnDie, 1),
        entry("AfterParryVictim", unit->AfterParryVictim, 1),
        entry("AfterDodgeVictim", unit->AfterDodgeVictim, 1),
        entry("OnHpChange", unit->OnHpChange, 1),
        entry("BeforeDamage", unit->BeforeDamage, 0),
        entry("OnDamage", unit->OnDamage, 0),
        entry("BeforeStrike", unit->BeforeStrike, 0),
        entry("OnBuffApply", unit->OnBuffApply, 0),
        entry("OnBattleStart", unit->OnBattleStart, 0),
        entry("AfterMasterSkill", unit->AfterMasterSkill, 0),
        entry("OnMpFilled", unit->OnMpFilled, 0),
        entry("OnSkillPre", unit->OnSkillPre, 0),
        entry("AfterParryCaster", unit->AfterParryCaster, 0),
    };
    // The baseline is taken before the laying, as a signal may have listeners that aren't the
    // buff's; only the differences are compared.
    std::vector<std::size_t> before;
    for (const Heard& heard : events) before.push_back(heard.count());
    BuffData& record = field.Record(7);
    record.effects = {&Growth(EffectOccasion::AfterDamage)};
    Buff* buff = BuffField::Lay(record, caster, unit);
    for (std::size_t i = 0; i < events.size(); ++i)
        EXPECT_EQ(events[i].count(), before[i] + events[i].added) << events[i].event;
    // Removing the buff must take back every listener it added, including those it adds whatever
    // its records, so each count returns to its baseline.
    unit->buffContainer->RemoveBuff(buff);
    for (std::size_t i = 0; i < events.size(); ++i)
        EXPECT_EQ(events[i].count(), before[i]) << "after the removal: " << events[i].event;
}

// The stack has no record for its first count, so the listening has to cover what count 2 brings,
// whether it is set up at the first laying or when the count rises.
TEST_F(BuffHearingTest, AStackHearsTheRecordsItsLaterCountsBring) {
    PropertyEffectData& later = Growth(EffectOccasion::AfterDamage);
    BuffStackData record;
    record.uid = 9;
    record.effectStack.resize(1);
    // The entry's threshold: its effects join once the stack has been laid twice.
    record.effectStack[0].stack = 2;
    record.effectStack[0].effects = {&later};
    BuffParam param;
    param.caster = caster;
    param.target = unit;
    BuffStack::Lay(record, param);
    unit->AfterDamage.Dispatch(&HitOn(unit));
    EXPECT_EQ(Grown(unit), 0.0) << "below the count, nothing plays after damage";
    // Laying the same record again on the same unit raises the existing stack from 1 to 2. The
    // event raised before that isn't made up for, so the next one brings the growth to 1, not 2.
    BuffStack::Lay(record, param);
    unit->AfterDamage.Dispatch(&HitOn(unit));
    EXPECT_EQ(Grown(unit), 1.0) << "the second count's record plays";
}

TEST_F(BuffHearingTest, ABuffHearsTheRecordItsWeightedChoiceDrew) {
    BuffData& record = field.Record(11);
    // With a single entry the draw has one possible outcome, which keeps the test free of chance.
    // The plain effects list stays empty, so the growth can only come from the drawn record, and
    // its occasion must be heard as well.
    record.effectPercent = {{1.0f, &Growth(EffectOccasion::AfterDamage)}};
    ASSERT_NE(BuffField::Lay(record, caster, unit), nullptr);
    unit->AfterDamage.Dispatch(&HitOn(unit));
    EXPECT_EQ(Grown(unit), 1.0);
}

// The buff's own hit record keeps the first change of its unit's HP after the laying, even
// when no record plays at that occasion, and a record reading the change plays with it.
TEST_F(BuffHearingTest, TheFirstHpChangeIsKeptForTheRecordsReadingItWithoutARecordOfItsOwn) {
    PropertyEffectData follow;
    follow.propertyId = EffectPropertyId::HpAdd;
    follow.value = 1.0f;
    // The amount is the value times the kept HP change, here 1 times -40; with no change kept it
    // is 0, so the play at the laying leaves hpMax at 1000.
    follow.calcType = CalcType::HpDelta;
    follow.occasion = EffectOccasion::BuffApply;
    follow.showText = false;
    BuffData& record = field.Record(12);
    record.duration = 1.0f;
    // With a duration of 1 and several repeats, the BuffApply record plays again at the end of
    // each period, which 60 container steps complete.
    record.repeat = 3;
    record.effects = {&follow};
    ASSERT_NE(BuffField::Lay(record, caster, unit), nullptr);
    EXPECT_EQ(unit->hpMax, 1000.0) << "no change yet when laid";
    unit->SetHp(960.0, 1000.0);
    // This change is -10. Had it replaced the first, the period's end would give 990, and a sum of
    // both would give 950; 960 shows that only the -40 counts.
    unit->SetHp(950.0, 1000.0); // later changes are not kept
    BuffField::Step(unit, 60);
    EXPECT_EQ(unit->hpMax, 960.0) << "the period's end applies the first change, -40";
    // The kept change isn't used up by a play: the second period applies the same -40 again, from
    // 960 to 920.
    BuffField::Step(unit, 60);
    EXPECT_EQ(unit->hpMax, 920.0);
}

} // namespace
} // namespace Vek::Module::Battle
