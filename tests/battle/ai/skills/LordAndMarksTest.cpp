// The lord's presses and library skills, and the marks: stacks per carrier, eight
// carriers per owner and skill, a summon casting with its owner's marks, a mark's target
// override on the owner's attack skill, and a mark's replacement reaching only its carrier.

#include "../AiField.h"

#include "battle/ai/effects/EffectUtils.h"
#include "battle/ai/effects/Marks.h"
#include "battle/ai/skills/SkillCastAI.h"
#include "battle/ai/units/BattlePresenter.h"
#include "battle/core/units/BotAI.h"
#include "battle/core/units/Buff.h"
#include "battle/core/units/BuffContainer.h"
#include "battle/core/units/BuffStack.h"
#include "tests/core/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace Vek::Module::Battle {
namespace {

using Testing::AiField;

// A legion stand-in that counts the side's notices of a lord skill.
class CountingLegion : public UnitAI {
public:
    // Keeps the indices in the order they arrive, so one comparison checks which skills were told,
    // how often and in what order.
    void NotifyMasterSkill(int index) override { notices.push_back(index); }
    std::vector<int> notices;
};

class LordTest : public ::testing::Test {
protected:
    LordTest() {
        enemy = field.Add({"E1", 1, 5, 3});
        Engine::GameObject* object = Engine::GameObject::Create("lord");
        lord = object->AddComponent<MasterUnit>();
        lord->side = 0;
        lord->enemies = {enemy};
        lord->mpMax = 100.0;
        // legion() casts this pointer down without a check, so the object put here must be a
        // CountingLegion.
        lord->legion = Engine::GameObject::Create("legion")->AddComponent<CountingLegion>();
        for (SkillData& skill : skills) {
            skill.tAtkPre = 0.1f;
            // The distance from the array's start gives the index, so the names run from master_0
            // to master_2.
            skill.name = "master_" + std::to_string(&skill - skills);
            lord->masterSkills.push_back(&skill);
        }
        // The reset comes after the skills are listed and covers indices 0 to 2. The combat state
        // and one step follow, so every test starts with a lord already fighting.
        lord->ResetMasterSkillState(3);
        lord->state(UnitState::COMBAT);
        field.stepper.Step();
    }
    CountingLegion& legion() { return *static_cast<CountingLegion*>(lord->legion); }
    // The record of the running cast, or null. A finished cast may still be pointed to by the
    // lord, so a pointer that counts as nothing is treated as no cast.
    const SkillData* Casting() const {
        return lord->currentSkill() != nullptr && !BaseAI::IsNothing(lord->currentSkill())
                   ? lord->currentSkill()->skillData
                   : nullptr;
    }

    AiField field;
    SkillData skills[3];
    UnitAI* enemy = nullptr;
    MasterAI* lord = nullptr;
};

TEST_F(LordTest, EachMasterSkillIsCastOnceOnAFullGaugeInIndexOrder) {
    EXPECT_FALSE(lord->CanCastSkill()) << "an empty gauge";
    lord->CastNextMasterSkill();
    EXPECT_EQ(Casting(), nullptr);
    // Each round fills the gauge, casts, then presses again at once. The second press finds the
    // gauge at 0, so after round 0 there is one notice, after round 1 two, after round 2 three.
    for (int press = 0; press < 3; ++press) {
        SCOPED_TRACE(press);
        lord->mp(lord->mpMax);
        ASSERT_TRUE(lord->CanCastSkill());
        lord->CastNextMasterSkill();
        EXPECT_EQ(Casting(), &skills[press]);
        EXPECT_TRUE(lord->CheckMasterSkillState(press));
        EXPECT_EQ(lord->mp(), 0.0) << "the cast empties the gauge";
        lord->CastNextMasterSkill();
        EXPECT_EQ(legion().notices.size(), static_cast<std::size_t>(press + 1))
            << "no second cast on an empty gauge";
        // The wind-up of 0.1 seconds is about 6 steps, so 40 steps leave ample time for the cast
        // to end before the next round.
        for (int i = 0; i < 40; ++i) field.stepper.Step();
    }
    // The gauge is filled once more so that a refusal can only come from the used skills, not from
    // a lack of power.
    lord->mp(lord->mpMax);
    EXPECT_FALSE(lord->CanCastSkill()) << "every master skill was cast";
    EXPECT_EQ(legion().notices, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(lord->CheckMasterSkillState(3)) << "not a master skill: shown as used";
    // Index 7 lies outside the three skills and index 0 is used up. Both are refused before
    // anything is paid: the gauge stays full and the legion hears nothing.
    EXPECT_FALSE(lord->CastMasterSkill(7));
    EXPECT_FALSE(lord->CastMasterSkill(0)) << "a used skill named again (a replay word) casts nothing";
    EXPECT_EQ(lord->mp(), lord->mpMax);
    EXPECT_EQ(legion().notices.size(), 3u);
}

TEST_F(LordTest, ASilencedPressIsSpentAndToldButCastsNothing) {
    // The state is set directly, with no buff behind it. The cast to MasterUnit is valid because
    // the fixture created the lord as one.
    static_cast<MasterUnit*>(lord)->effectState.SetState(StateEffectType::Silence, nullptr);
    lord->mp(lord->mpMax);
    // True means that the press was accepted, not that a cast began: the skill is marked as used
    // and the legion is told, yet no cast object appears.
    EXPECT_TRUE(lord->CastMasterSkill(1));
    EXPECT_TRUE(lord->CheckMasterSkillState(1));
    EXPECT_FALSE(lord->CheckMasterSkillState(0));
    EXPECT_EQ(legion().notices, std::vector<int>{1});
    EXPECT_EQ(Casting(), nullptr);
    EXPECT_FALSE(lord->isCastingSkill);
}

TEST_F(LordTest, LibrarySkillsAreCastStrictlyAfterTheirTimesAndOnlyWhileTimesLast) {
    Core::Testing::LogCapture log;
    LibraryData library;
    SkillData first, second, third;
    library.skills = {&first, &second, &third};
    lord->libraryData(&library);
    // Two times for three skills: the third skill never becomes due, and the mismatch is reported
    // in the log checked at the end.
    lord->libraryTimes({5, 12});
    std::vector<float> castAt;
    int seen = 0;
    // 1200 steps are 20 seconds, which leaves about 8 seconds after the second cast for a wrong
    // third one to show.
    for (int step = 0; step < 60 * 20; ++step) {
        // The clock is read before the step as well, to pin the cast to the first step past its
        // time: for the time 5, the clock is at most 5 before the step and above 5 after it.
        const float before = lord->libraryCD;
        field.stepper.Step();
        // The number of library casts made so far serves as the signal. After the first cast it is
        // 1, and the time that cast waited for is at index 0.
        if (lord->_libraryNum != seen) {
            seen = lord->_libraryNum;
            EXPECT_LE(before, static_cast<float>(lord->libraryTimes()[static_cast<std::size_t>(seen - 1)]));
            castAt.push_back(lord->libraryCD);
        }
    }
    ASSERT_EQ(castAt.size(), 2u) << "the third skill has no time";
    EXPECT_GT(castAt[0], 5.0f);
    EXPECT_GT(castAt[1], 12.0f);
    EXPECT_EQ(lord->mp(), 0.0) << "library skills need and spend no gauge";
    EXPECT_TRUE(legion().notices.empty());
    EXPECT_EQ(log.Count("Constant row 1105 holds 2 library times for 3 library skills"), 1) << "logged once";
}

// A lord with no library skill left to count for dozes as a hero does; setting its library,
// its times or resetting it must bring the counting back.
TEST_F(LordTest, ALordWithNothingToCountDozesAndItsLibraryWakesIt) {
    LibraryData library;
    SkillData skill;
    library.skills = {&skill};
    // Expects a time of 1 second and a count started at 0. After 59 steps the clock is near 0.983
    // and nothing may be cast; after 61 it is near 1.017 and the skill must be out. The step at
    // exactly 1 second is not checked, which leaves room for float rounding.
    const auto castJustPastItsTime = [this] {
        field.stepper.Steps(59);
        EXPECT_EQ(lord->_libraryNum, 0) << "short of the time";
        field.stepper.Steps(2);
        EXPECT_EQ(lord->_libraryNum, 1) << "just past the time";
    };
    struct Case {
        const char* change;
        std::function<void()> dozeOff; // leaves the lord with nothing to count
        std::function<void()> wake;
        std::function<void()> expect;
    };
    const Case cases[] = {
        {"a library set", [&] { lord->libraryTimes({1}); }, [&] { lord->libraryData(&library); },
         castJustPastItsTime},
        {"times set for a library without them",
         [&] {
             lord->libraryTimes({});
             lord->libraryData(&library);
         },
         [&] { lord->libraryTimes({1}); }, castJustPastItsTime},
        {"a reset after the library was cast",
         [&] {
             lord->libraryTimes({1});
             lord->libraryData(&library);
             field.stepper.Steps(61);
             ASSERT_EQ(lord->_libraryNum, 1);
         },
         [&] { lord->ResetMasterSkillState(3); },
         [&] {
             // The capture opens after the reset has been called, so it counts only what the two
             // following steps write.
             Core::Testing::LogCapture log;
             field.stepper.Steps(2);
             EXPECT_EQ(lord->_libraryNum, 0);
             EXPECT_EQ(log.Count("library times for 1 library skills"), 1)
                 << "the reset's times, read again, are looked at";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // The lord is shared by all cases, so its library, clock and cast count are cleared before
        // each one; otherwise the cast of one case would count in the next.
        lord->libraryData(nullptr);
        lord->libraryCD = 0.0f;
        lord->_libraryNum = 0;
        c.dozeOff();
        field.stepper.Steps(3);
        // Without a lord that is really dozing the rest of the case would prove nothing about
        // waking, so the test stops here.
        ASSERT_TRUE(lord->Dozing());
        c.wake();
        c.expect();
    }
}

// The lord's bot casts each skill once with a full gauge; with all cast it dozes, and the
// skills' reset wakes it to cast them again.
TEST_F(LordTest, ALordsBotDozesOnceEverySkillIsCastUntilTheSkillsAreReset) {
    lord->autoPlay = true;
    lord->GetGameObject()->AddComponent<BotAI>();
    // The gauge is refilled before every step, so an empty gauge can never be the reason that the
    // bot does not cast.
    const auto castAll = [this] {
        for (int step = 0; step < 40; ++step) {
            lord->mp(lord->mpMax);
            field.stepper.Step();
        }
    };
    castAll();
    EXPECT_EQ(legion().notices, (std::vector<int>{0, 1, 2}));
    BaseAI* bot = lord->GetGameObject()->GetComponent<BotAI>();
    EXPECT_TRUE(bot->LateDozing()) << "nothing left to cast with a full gauge";
    lord->ResetMasterSkillState(3);
    // Checked before any further step: the reset itself must wake the bot, since a dozing bot
    // would not notice the change on its own.
    EXPECT_FALSE(bot->LateDozing());
    castAll();
    EXPECT_EQ(legion().notices, (std::vector<int>{0, 1, 2, 0, 1, 2}));
}

TEST_F(LordTest, ALordsCastsCarryTheModelVisualOfItsSexAndItsLibraryCastsNone) {
    MasterData record;
    FxData male, female;
    // The position in the list is the sex: 0 takes the first model, 1 the second.
    skills[0].masterModels = {&male, &female};
    // Both pointers lead to the same record, so changing its sex once per case shows through
    // either of them.
    lord->unitData = &record;
    lord->masterData = &record;
    struct Case {
        int sex;
        bool library;
        const FxData* model;
    };
    // 2 and -1 lie just outside the two models on either side and must give none. The last row
    // uses the valid sex 1, so only the library flag can keep the model away.
    const Case cases[] = {
        {0, false, &male}, {1, false, &female}, {2, false, nullptr}, {-1, false, nullptr}, {1, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sex);
        record.sex = c.sex;
        lord->mp(lord->mpMax);
        // A library skill is cast as the lord's timed casts are: beside the gauge.
        SkillAI* cast = lord->CastSkill(&skills[0], c.library, 0, c.library, false, nullptr);
        ASSERT_NE(cast, nullptr);
        // Compares addresses and counts them, so a model added twice to the cast's effects fails
        // as well as a missing one.
        const auto carries = [cast](const FxData* fx) {
            return std::count(cast->effects.begin(), cast->effects.end(), fx);
        };
        EXPECT_EQ(carries(&male), c.model == &male ? 1 : 0);
        EXPECT_EQ(carries(&female), c.model == &female ? 1 : 0);
        for (int i = 0; i < 40; ++i) field.stepper.Step();
    }
}

class MarksTest : public ::testing::Test {
protected:
    MarksTest() {
        owner = Hero(field.Add({"Owner", 0, 1, 3}));
        // Nine carriers are one more than an owner's skill has places for. C0 to C7 fill column 4,
        // and C8 wraps to column 5, row 0.
        for (int i = 0; i < 9; ++i)
            carriers.push_back(Hero(field.Add({"C" + std::to_string(i), 1, 4 + i / 8, i % 8})));
        // Marks are looked up by owner and skill, so a record must name the skill for Places() to
        // find its marks.
        record.targetskill = {&skill};
    }
    // Gives the hero a buff container linked back to it and returns the same hero, so that it can
    // wrap the call that adds the unit.
    HeroAI* Hero(HeroAI* hero) {
        hero->buffContainer = hero->GetGameObject()->AddComponent<BuffContainer>();
        hero->buffContainer->unitAI = hero;
        return hero;
    }
    // The carriers of the owner's skill in place order, with their stacks.
    std::string Places() {
        // A missing key reads "none", while a key with free places shows a dash for each. One
        // carrier with two stacks gives "C0x2 - - - - - - -".
        std::string out;
        const auto places = MarkSystem::Battle().GetSkillMark(owner, &skill);
        if (!places) return "none";
        for (const MarkInfo* info : *places)
            out += (out.empty() ? "" : " ") +
                   (info ? field.NameOf(info->carrierUnit) + "x" + std::to_string(info->stacks) : "-");
        return out;
    }

    AiField field;
    HeroAI* owner = nullptr;
    std::vector<HeroAI*> carriers;
    SkillData skill;
    MarkData record;
    BuffData buffRecord;

    MarkParam MarkOf(Buff* buff, UnitAI* carrier) const {
        MarkParam param;
        param.buff = buff;
        param.markTarget = carrier;
        param.markOwner = owner;
        return param;
    }
};

TEST_F(MarksTest, TwoBuffsOfOneOwnerStackOneMarkThatGoesWithTheLast) {
    Buff first(&buffRecord), second(&buffRecord);
    MarkEffect::Launch(record, MarkOf(&first, carriers[0]));
    MarkEffect::Launch(record, MarkOf(&second, carriers[0]));
    EXPECT_EQ(Places(), "C0x2 - - - - - - -");
    // Dispatching the signal by hand stands in for the buff's end. Each launch tied one stack to
    // its own buff, so this takes the count from 2 to 1 and leaves the other buff's stack alone.
    first.OnRemove.Dispatch();
    EXPECT_EQ(Places(), "C0x1 - - - - - - -");
    // Taken before the last stack goes: the shared pointer keeps the array alive once the system
    // has dropped the key, so the cleared place can still be read.
    const auto held = MarkSystem::Battle().GetSkillMark(owner, &skill);
    second.OnRemove.Dispatch();
    EXPECT_EQ(Places(), "none") << "the key goes with its last entry";
    EXPECT_EQ(held->front(), nullptr) << "an array held from before stays, empty";
    EXPECT_EQ(MarkSystem::Battle().KeyCount(), 0u);
}

TEST_F(MarksTest, ANinthCarrierIsRefusedUntilAPlaceIsFree) {
    Core::Testing::LogCapture log;
    for (int i = 0; i < 9; ++i)
        MarkSystem::Battle().RegMark(owner, carriers[static_cast<std::size_t>(i)], &record);
    EXPECT_EQ(Places(), "C0x1 C1x1 C2x1 C3x1 C4x1 C5x1 C6x1 C7x1");
    EXPECT_EQ(log.Count("too many marks!!!!"), 1);
    // Removal goes by unique ids, not by pointers. C2 leaves place 2, C3 to C7 each move one place
    // forward, and the free place is at the end.
    MarkSystem::Battle().UnRegMark(owner->uniqueId, carriers[2]->uniqueId, &record);
    EXPECT_EQ(Places(), "C0x1 C1x1 C3x1 C4x1 C5x1 C6x1 C7x1 -") << "later entries move forward";
    MarkSystem::Battle().RegMark(owner, carriers[8], &record);
    EXPECT_EQ(Places(), "C0x1 C1x1 C3x1 C4x1 C5x1 C6x1 C7x1 C8x1");
    MarkSystem::Battle().UnRegMark(0, carriers[8]->uniqueId, &record);
    MarkSystem::Battle().RegMark(nullptr, carriers[8], &record);
    EXPECT_EQ(Places(), "C0x1 C1x1 C3x1 C4x1 C5x1 C6x1 C7x1 C8x1")
        << "a zero id or an absent owner changes nothing";
}

TEST_F(MarksTest, ASummonCastsWithItsOwnersMarksButASummonOwnsNone) {
    HeroAI* summon = owner->MakeCopyTo(*Engine::GameObject::Create("summon"), false, false);
    MarkSystem::Battle().RegMark(owner, carriers[0], &record);
    // Compares the pointers: the summon must get the very array of its owner, not an equal copy.
    EXPECT_EQ(MarkSystem::Battle().GetSkillMark(summon, &skill),
              MarkSystem::Battle().GetSkillMark(owner, &skill));
    // Clears the owner's mark first, so that anything found below could only come from the
    // summon's own registration.
    MarkSystem::Battle().Reset();
    MarkSystem::Battle().RegMark(summon, carriers[0], &record);
    EXPECT_EQ(MarkSystem::Battle().GetSkillMark(summon, &skill), nullptr);
    EXPECT_EQ(MarkSystem::Battle().GetSkillMark(owner, &skill), nullptr);
}

TEST_F(MarksTest, AnActiveOverrideAimsTheOwnersAttackWhileTheMarkHolds) {
    SkillData attackRecord;
    // The attack's own targeting, with parameter 1, is what must come back after the mark has
    // gone.
    attackRecord.aoeArchor = AOEArchor::AllTargets;
    attackRecord.aoeParam = 1;
    auto* attack = owner->GetGameObject()->AddComponent<SkillCastAI>();
    attack->skillData = &attackRecord;
    attack->caster = owner;
    // The mark's parameters name only the buff, the carrier and the owner, so the owner has to
    // know its attack skill for the launch to reach it.
    owner->attackAIBase = attack;
    field.stepper.Step();
    EXPECT_EQ(attack->marked, nullptr);
    // Replaces the fixture's skill: the mark must stand under the record that the attack itself
    // casts.
    record.targetskill = {&attackRecord};
    record.refreshOwnerAttackMark = true;
    record.targetoverride.active = true;
    record.targetoverride.aoeanchor = AOEArchor::Marked;
    record.targetoverride.aoeparam = 3;
    Buff carrying(&buffRecord);
    MarkEffect::Launch(record, MarkOf(&carrying, carriers[4]));
    // No step runs between the launch and these checks, so the launch must refresh the attack at
    // once rather than at its next cast.
    EXPECT_EQ(attack->marked, carriers[4]);
    EXPECT_EQ(attack->tover.aoeparam, 3);
    // The strike context holds a plain pointer into the array that the attack's shared pointer
    // keeps alive, so both have to change together.
    EXPECT_EQ(attack->hitVO.minfo, attack->marks.get());
    carrying.OnRemove.Dispatch();
    EXPECT_EQ(attack->marked, nullptr) << "no entry left: the record's own targeting";
    EXPECT_EQ(attack->tover.aoeparam, 1);
}

TEST_F(MarksTest, AReplacementPlaysOnTheCarrierAndTheRecordOnTheOthers) {
    auto presenter = std::make_shared<RecordingPresenter>();
    BattlePresenter::Use(presenter);
    TextEffectData played, replacement;
    played.text = "record";
    played.target = EffectTarget::AllTargets;
    replacement.text = "replaced";
    ReplaceEffectData replace;
    // The effect to replace is named by its address, so the record played below must be this same
    // object.
    replace.targetEffect = &played;
    replace.replacement = &replacement;
    record.modifyEffect = {&replace};
    MarkSystem::Battle().RegMark(owner, carriers[1], &record);
    HitVO hit;
    hit.caster = owner;
    hit.allTargets = std::vector<UnitAI*>{carriers[0], carriers[1]};
    // The temporary shared pointer ends with this line. The plain pointer stays valid because the
    // system keeps the array while the mark is registered.
    hit.minfo = MarkSystem::Battle().GetSkillMark(owner, &skill).get();
    EffectUtils::PlayEffects(EffectOccasion::Hit, {&played}, hit);
    // The fixture does not detach the presenter by itself, so this keeps it from receiving the
    // calls of later tests.
    BattlePresenter::Use(nullptr);
    ASSERT_EQ(presenter->calls.size(), 2u);
    EXPECT_EQ(presenter->calls[0], "PopUp " + std::to_string(carriers[0]->uniqueId) + " record bonus");
    EXPECT_EQ(presenter->calls[1], "PopUp " + std::to_string(carriers[1]->uniqueId) + " replaced bonus");
}

TEST_F(MarksTest, AMarkReachesTheBuffsItCarriesButNoStack) {
    BuffData laid;
    laid.uid = 301;
    laid.target = EffectTarget::AllTargets;
    BuffStackData stacked;
    stacked.uid = 302;
    stacked.target = EffectTarget::AllTargets;
    ModifyBuffData longer;
    longer.targetEffect = &laid;
    longer.durationRepl.basevalue = 7.0f;
    ModifyBuffData stackLonger;
    // The stack gets the same change of duration as the buff, so the different results below come
    // from the kind of effect and not from the mark's record.
    stackLonger.targetEffect = &stacked;
    stackLonger.durationRepl.basevalue = 7.0f;
    record.modifyEffect = {&longer, &stackLonger};
    MarkSystem::Battle().RegMark(owner, carriers[1], &record);
    HitVO hit;
    hit.caster = owner;
    hit.allTargets = std::vector<UnitAI*>{carriers[1]};
    hit.minfo = MarkSystem::Battle().GetSkillMark(owner, &skill).get();
    EffectUtils::PlayEffects(EffectOccasion::Hit, {&laid, &stacked}, hit);
    const std::vector<Buff*> buffs = carriers[1]->buffContainer->buffs();
    // Two effects were played but one buff is listed: the stack is kept apart and is found by its
    // uid.
    ASSERT_EQ(buffs.size(), 1u);
    EXPECT_EQ(buffs.front()->param.minfo, hit.minfo->front());
    EXPECT_EQ(buffs.front()->param.duration, 7.0f) << "a buff takes the mark and its duration";
    const BuffStack* stack = carriers[1]->buffContainer->StackOf(302);
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->hitVO.minfo, nullptr) << "the strike's mark does not reach a stack";
    // Still the default duration, so the 7 seconds of the mark were not applied.
    EXPECT_EQ(stack->param.duration, 0.0f);
    EXPECT_EQ(stack->param.minfo, nullptr);
}

} // namespace
} // namespace Vek::Module::Battle
