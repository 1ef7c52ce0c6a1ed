// The battle world's rules: who wins a step, when a win waits, the waves, the hold for a
// before-battle cut-scene, the end of a headless budget, the stars and the loot shown;
// and the creator's handling of holders and cells it cannot use.

#include "BattleRun.h"

#include "battle/core/data/EffectRecords.h"
#include "battle/core/layout/Formation.h"
#include "battle/core/legion/Legion.h"
#include "battle/core/legion/ReplayController.h"
#include "battle/core/units/BattleString.h"
#include "battle/core/units/Behavior.h"
#include "battle/core/units/Buff.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/units/SkillAI.h"
#include "data/config/ConfigManager.h"
#include "engine/scene/GameObject.h"
#include "tests/data/config/ConfigTestSupport.h"
#include "widgets/icons/CommonPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Vek::Module::Battle {
namespace {

using Testing::BattleRun;

// Battles are stepped to a chosen state, changed by hand between two frames, and stepped again to
// see what the world decides. Most tests go through BattleRun, whose world makes its legions while
// frames run: changes to the battle's data come before the first frame, and legions are read after
// it. BattleRun also keeps the states entered and the number of ends reported, which Count and the
// tests read. Some tests call a static rule directly or read the field template without a battle.
// Process-wide pointers and hooks that a test replaces are put back before it ends.
int Count(const std::vector<BattleState>& states, BattleState wanted) {
    return static_cast<int>(std::count(states.begin(), states.end(), wanted));
}

// Wipes a side between two steps, so the world learns of it in the next frame. Heroes already dead
// are passed over, which makes repeated calls on the same wave harmless. The legion must exist: a
// null one is not checked for here.
void KillAll(Legion* legion) {
    for (HeroAI* hero : legion->heroes)
        if (hero->IsAlive()) {
            // Die leaves hp to its caller, so it is brought to zero first and the hero dies with
            // none left.
            hero->hp = 0.0;
            hero->Die();
        }
}

TEST(WorldRulesTest, BothSidesWipedInOneStepSideALoses) {
    BattleRun run({.fixture = "battle_1v1"});
    ASSERT_TRUE(run.RunUntil(BattleState::BATTLE));
    run.Frames(2);
    KillAll(run.world->legionA);
    KillAll(run.world->legionB);
    // Both sides are already dead when this one step looks at them, so the result cannot depend on
    // which was wiped first.
    run.Frames(1);
    EXPECT_EQ(run.world->state(), BattleState::BEFORE_END);
    EXPECT_FALSE(run.vo.resultVO.isWin);
    run.Frames(3);
    EXPECT_EQ(run.ends, 1);
}

// Headless, the world dozes while nothing that could decide the battle happens, and a side
// wiped out between two steps still ends it in the next one.
TEST(WorldRulesTest, AHeadlessWorldDozingThroughTheFightEndsItInTheStepAfterASideIsWiped) {
    // The side is a pointer to a member of BattleWorld, since the legion itself does not exist
    // until the run inside the loop has made its world.
    struct Case {
        const char* wiped;
        Legion* BattleWorld::*side;
        bool won;
    };
    for (const Case& c :
         {Case{"side B", &BattleWorld::legionB, true}, Case{"side A", &BattleWorld::legionA, false}}) {
        SCOPED_TRACE(c.wiped);
        BattleRun run({.fixture = "battle_1v1"});
        ASSERT_TRUE(run.RunUntil(BattleState::BATTLE));
        run.Frames(2);
        // This shows that the wipe comes during a doze. Without it the test could pass on a world
        // that was awake and checking anyway.
        EXPECT_TRUE(run.world->Dozing());
        KillAll(run.world->*c.side);
        run.Frames(1);
        EXPECT_EQ(run.world->state(), BattleState::BEFORE_END);
        EXPECT_EQ(run.vo.resultVO.isWin, c.won);
    }
}

// At a won battle's end every living hero of the winning side stands in the win behaviour.
TEST(WorldRulesTest, TheWinnersStandAsWinners) {
    BattleRun run({.fixture = "battle_1v1", .seed = 11});
    // The budget has to be set before SettleHeadless, which runs the battle within it.
    run.world->_qrCycles = 5399;
    run.world->SettleHeadless();
    run.Frames(1);
    ASSERT_TRUE(run.vo.resultVO.isWin);
    // Dead heroes are skipped in the loop, so the count guards against a pass in which nobody was
    // checked.
    int winners = 0;
    for (HeroAI* hero : run.world->legionA->heroes) {
        if (!hero->IsAlive()) continue;
        ++winners;
        EXPECT_EQ(hero->state(), UnitState::WIN);
        const Behavior* current = hero->behaviorMaster->Current(BehaviorLayer::General);
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->kind(), BehaviorKind::Win);
        // Standing as a winner also means that nothing is left running in the effect layer over
        // the win behaviour.
        EXPECT_EQ(hero->behaviorMaster->Current(BehaviorLayer::EffectState), nullptr);
    }
    EXPECT_GT(winners, 0);
}

// A relief pause and a cut-scene pause over it: released in either order, the units go
// on once both are gone, and not before.
TEST(WorldRulesTest, OverlappingPausesReleaseTheUnitsOnceTheLastGoes) {
    for (const bool reliefFirst : {true, false}) {
        SCOPED_TRACE(reliefFirst ? "relief released first" : "cut-scene released first");
        BattleRun run({.fixture = "battle_1v1"});
        ASSERT_TRUE(run.RunUntil(BattleState::BATTLE));
        const HeroAI* hero = run.world->legionA->heroes.front();
        // PauseBattle returns an id that ResumeBattle wants back together with the type. Two
        // pauses held at once have different ids, so releasing one leaves the other in force.
        const int relief = run.world->PauseBattle(BattlePauseType::Relief, false);
        const int scene = run.world->PauseBattle(BattlePauseType::Cinema, true);
        EXPECT_NE(relief, scene);
        ASSERT_TRUE(hero->isPaused());
        run.world->ResumeBattle(reliefFirst ? BattlePauseType::Relief : BattlePauseType::Cinema,
                                reliefFirst ? relief : scene);
        EXPECT_TRUE(hero->isPaused()) << "one pause still holds";
        run.world->ResumeBattle(reliefFirst ? BattlePauseType::Cinema : BattlePauseType::Relief,
                                reliefFirst ? scene : relief);
        EXPECT_FALSE(hero->isPaused());
        // The units and the battle's own pause record must agree once both are released.
        EXPECT_FALSE(run.vo.pauseVO.IsPaused());
    }
}

TEST(WorldRulesTest, ACastingHeroDelaysTheWin) {
    BattleRun run({.fixture = "battle_1v1"});
    ASSERT_TRUE(run.RunUntil(BattleState::BATTLE));
    // The caster belongs to the side about to win. Both sides being wiped, or side A casting as it
    // loses, are other cases.
    HeroAI* caster = run.world->legionA->heroes.front();
    // A main cast needs the fight and a full gauge.
    for (int i = 0; i < 600 && caster->state() != UnitState::COMBAT; ++i) run.Frames(1);
    caster->mp(caster->mpMax);
    caster->CastDefaultSkill();
    // Without a cast in progress the wipe would end the battle at once, and the rest of the test
    // would prove nothing about waiting.
    ASSERT_TRUE(caster->IsCasting());
    KillAll(run.world->legionB);
    // A wipe with no cast is settled in one frame, so five frames still in BATTLE show a real
    // delay.
    run.Frames(5);
    EXPECT_EQ(run.world->state(), BattleState::BATTLE) << "the win waits for the cast";
    // The loop gives the cast up to 400 frames to finish; the assertion after it separates a cast
    // that hangs from a win that does not come.
    for (int i = 0; i < 400 && caster->IsCasting(); ++i) run.Frames(1);
    ASSERT_FALSE(caster->IsCasting());
    run.Frames(1);
    EXPECT_EQ(run.world->state(), BattleState::BEFORE_END);
    EXPECT_TRUE(run.vo.resultVO.isWin);
}

TEST(WorldRulesTest, AnEmptyTroopListIsWiped) {
    BattleRun run({.fixture = "battle_1v1"});
    // The troops and their holders go together and before the first frame, so side B is made with
    // nobody in it rather than with troops that lack holders.
    run.data->legionB()->troops.clear();
    run.vo.heroInfosB.clear();
    ASSERT_TRUE(run.RunUntil(BattleState::BEFORE_END));
    EXPECT_TRUE(run.vo.resultVO.isWin);
    // The battle still enters BATTLE once: an empty side is found wiped there, and the fight is
    // not skipped.
    EXPECT_EQ(Count(run.entered, BattleState::BATTLE), 1);
}

TEST(WorldRulesTest, ThreeWavesReachNextTwice) {
    BattleRun run({.fixture = "battle_3waves"});
    std::vector<int> wavesAtNext;
    // The frame limit keeps a wave that does not change from looping forever.
    for (int i = 0; i < 20000 && run.ends == 0; ++i) {
        if (run.world->state() == BattleState::BATTLE && run.world->legionB != nullptr)
            KillAll(run.world->legionB);
        // NEXT can last several frames, so a wave's number is noted once, when it differs from the
        // last one noted. The empty check must come before back().
        if (run.world->state() == BattleState::NEXT &&
            (wavesAtNext.empty() || wavesAtNext.back() != run.data->current)) {
            wavesAtNext.push_back(run.data->current);
            EXPECT_TRUE(run.vo.resultVO.isWin) << "a won wave is a win already";
        }
        run.Frames(1);
    }
    EXPECT_EQ(Count(run.entered, BattleState::NEXT), 2);
    EXPECT_EQ(Count(run.entered, BattleState::NEXT_LEAVE), 2);
    // The current wave has already moved on when NEXT is seen: winning wave 0 shows 1, winning
    // wave 1 shows 2, and winning wave 2 ends the battle instead.
    EXPECT_EQ(wavesAtNext, (std::vector<int>{1, 2}));
    EXPECT_EQ(run.ends, 1);
    EXPECT_TRUE(run.vo.resultVO.isWin);
    EXPECT_EQ(run.world->legionB->troops.size(), 3u) << "the third wave";
}

TEST(WorldRulesTest, ReadyOnlyWithABeforeBattleCutScene) {
    {
        BattleRun plain({.fixture = "battle_1v1"});
        ASSERT_TRUE(plain.RunUntil(BattleState::BATTLE));
        EXPECT_EQ(Count(plain.entered, BattleState::READY), 0);
    }
    BattleRun run({.fixture = "battle_1v1"});
    PropertyEffectData cinema;
    cinema.occasion = EffectOccasion::BeforeBattle;
    OptionalData optional;
    EffectEntry entry;
    entry.triggerHeroId = 101;
    entry.effectData = &cinema;
    optional.effectEntries.push_back(entry);
    // The entry is in place before any frame runs, because the world chooses between READY and
    // BATTLE on its way through the opening states.
    run.data->optionalData = &optional;
    ASSERT_TRUE(run.RunUntil(BattleState::READY));
    run.Frames(50);
    EXPECT_EQ(run.world->state(), BattleState::READY) << "held until the cut-scene ends";
    // Dispatching false on side A's IdleBattle signal stands in for the cut-scene's end, and is
    // what lets the world leave READY.
    run.world->legionA->IdleBattle.Dispatch(false);
    run.Frames(2);
    EXPECT_EQ(run.world->state(), BattleState::BATTLE);
}

TEST(WorldRulesTest, AHeadlessBudgetEndingBeforeTheFightIsALossAndTheEndIsReported) {
    BattleRun run({.fixture = "battle_3waves"});
    run.world->_qrCycles = 5; // ends while the legions walk onto the field
    run.world->SettleHeadless();
    // A spent budget leaves the world at BEFORE_END with the end not yet reported; the three
    // frames that follow carry it to END.
    EXPECT_EQ(run.world->state(), BattleState::BEFORE_END);
    EXPECT_FALSE(run.vo.resultVO.isWin);
    run.Frames(3);
    EXPECT_EQ(run.ends, 1);
}

TEST(WorldRulesTest, StarsCountTheDeadOfSideA) {
    BattleRun run({.fixture = "battle_5v5_lord"});
    ASSERT_TRUE(run.RunUntil(BattleState::BATTLE));
    std::vector<int> stars{run.world->CalculateBattleStar()};
    // Stars are read again after each death: 3 with nobody dead, 2 after the first hero falls, 1
    // after the second.
    for (int dead = 0; dead < 2; ++dead) {
        HeroAI* hero = run.world->legionA->heroes[static_cast<std::size_t>(dead)];
        hero->hp = 0.0;
        hero->Die();
        stars.push_back(run.world->CalculateBattleStar());
    }
    EXPECT_EQ(stars, (std::vector<int>{3, 2, 1}));
}

TEST(WorldRulesTest, LootOf1000SilverOverTwoWavesOfFiveTroops) {
    BattleRun run({.fixture = "battle_5v5_lord"});
    // Repeating the first wave makes two, so the 1000 silver is shared as 1000 / 2 = 500 for each.
    run.data->enemeyLegions.push_back(run.data->enemeyLegions.front());
    run.vo.lootVO = std::make_shared<BattleLootVO>();
    run.vo.lootVO->heroSilver = 1000;
    // The second map names troop 7 of a wave of 5: left out.
    run.vo.lootVO->battleLoots = {{{2, {0x10001u}}}, {{7, {0x20002u}}, {0, {0x30003u}}}};
    // Adds up a wave's silver and counts the troops outside the draw range. With five troops and
    // 500 silver, four draws of 50 to 99 take 200 to 396 and leave 104 to 300 for the fifth, so
    // one troop may fall outside and a second would mean a bad draw.
    auto shareOf = [](Legion* wave, bool& drawsInRange) {
        int total = 0;
        int remainders = 0;
        for (HeroAI* hero : wave->heroes) {
            total += hero->lootSilver;
            if (hero->lootSilver < 50 || hero->lootSilver >= 100) ++remainders;
        }
        drawsInRange = remainders <= 1;
        return total;
    };
    ASSERT_TRUE(run.RunUntil(BattleState::BATTLE));
    bool inRange = false;
    EXPECT_EQ(shareOf(run.world->legionB, inRange), 500);
    EXPECT_TRUE(inRange) << "each draw in [50, 100), the remainder on one troop";
    EXPECT_EQ(run.world->legionB->heroes[2]->loots, (std::vector<std::int64_t>{0x10001}));
    KillAll(run.world->legionB);
    ASSERT_TRUE(run.RunUntil(BattleState::NEXT));
    ASSERT_TRUE(run.RunUntil(BattleState::BATTLE));
    // Waves count from 0, so this is the second one. It uses the second loot map, whose entry for
    // troop 0 is kept while the one for troop 7 is dropped.
    EXPECT_EQ(run.data->current, 1);
    EXPECT_EQ(shareOf(run.world->legionB, inRange), 500);
    EXPECT_EQ(run.world->legionB->heroes[0]->loots, (std::vector<std::int64_t>{0x30003}));
}

// A hero waits the constant table's seconds between two kill rewards of a player battle; with no
// table it waits none.
TEST(WorldRulesTest, HeroesTakeTheirKillRewardPauseFromTheConstantTable) {
    Core::ConfigManager configs;
    std::vector<Core::PB::ConstVarsConfig> constants;
    constants.push_back(Core::Testing::Const(99, 7));
    const auto bundle = Core::Testing::BundleBuilder().Table("const_vars", constants).Asset();
    // The loader answers at once with the same bundle whatever name is asked for. The lambda holds
    // its own copy of the bundle handle.
    configs.assetLoader = [bundle](const std::string& name, bool, auto callback) { callback(name, bundle); };
    configs.Initialize();
    Core::ConfigManager* previous = Core::ConfigManager::instance;
    // The value serves twice: above zero it selects the table, and in both cases it is the pause
    // expected of every hero.
    for (const float pause : {7.0f, 0.0f}) {
        SCOPED_TRACE(pause);
        Core::ConfigManager::instance = pause > 0.0f ? &configs : nullptr;
        BattleRun run({.fixture = "battle_5v5_lord"});
        run.Frames(1);
        // The old manager goes back before the assertions, because a failed ASSERT returns at once
        // and would leave the static pointing at this test's local configs.
        Core::ConfigManager::instance = previous;
        ASSERT_NE(run.world->legionA, nullptr);
        for (const Legion* legion : {run.world->legionA, run.world->legionB})
            for (const HeroAI* hero : legion->heroes) EXPECT_EQ(hero->mpTimer, pause);
    }
}

TEST(WorldRulesTest, TroopsWithoutAHolderOrACellAreLeftOut) {
    BattleRun run({.fixture = "battle_5v5_lord"});
    // Side A now has five troops and four holders, so the last troop is left out.
    run.vo.heroInfosA.pop_back();           // a hero the roster could not make
    run.vo.heroInfosB[1]->config.clazz = 1; // a siege troop, but the formation has no cell 32
    run.Frames(1);
    ASSERT_NE(run.world->legionA, nullptr);
    EXPECT_EQ(run.world->legionA->troops.size(), 4u);
    EXPECT_EQ(run.world->legionB->troops.size(), 4u);
    EXPECT_EQ(run.world->legionB->siege, nullptr);
    // Leaving out troop 1 must not leave a gap: the troops from places 0, 2, 3 and 4 become heroes
    // 0 to 3, with heroIndex equal to the place in the list.
    for (std::size_t i = 0; i < run.world->legionB->heroes.size(); ++i)
        EXPECT_EQ(run.world->legionB->heroes[i]->heroIndex, static_cast<int>(i))
            << "replay steps name heroes by index";
    EXPECT_EQ(run.RunShown(8000) > 0, true);
    EXPECT_EQ(run.ends, 1) << "the battle still runs to its end";
}

// The walk onto the field shows each troop pushed into place; those visuals go once the
// walk is over and the world leaves ENTER.
TEST(WorldRulesTest, ThePushVisualsOfTheWalkInGoWhenTheWalkEnds) {
    BattleRun run({.fixture = "battle_5v5_lord"});
    for (int frame = 0; frame < 50 && run.world->state() != BattleState::ENTER; ++frame) run.Frames(1);
    ASSERT_EQ(run.world->state(), BattleState::ENTER);
    // References of its own let the test follow the objects after the heroes have let go of
    // theirs.
    std::vector<Engine::Ref<Engine::GameObject>> pushes;
    for (Legion* legion : {run.world->legionA, run.world->legionB})
        for (HeroAI* hero : legion->heroes) {
            // The push objects are put in by hand, so there is something to remove whether or not
            // this run would draw any.
            hero->pushFx = Engine::GameObject::Create("push");
            pushes.push_back(hero->pushFx);
        }
    for (int frame = 0; frame < 2000 && run.world->state() == BattleState::ENTER; ++frame) run.Frames(1);
    run.Frames(1);
    ASSERT_NE(run.world->state(), BattleState::ENTER);
    // An object counts as gone when its reference is empty or when it is marked for destruction
    // and waiting for the frame to remove it.
    for (const auto& push : pushes) EXPECT_TRUE(push.Get() == nullptr || push.Get()->IsDestroying());
    EXPECT_EQ(run.world->legionA->heroes[0]->pushFx.Get(), nullptr);
}

// A hero who joins during the fight is made as the side's first heroes were: it waits its
// record's first-attack cool-down and carries the side's global effect entries.
TEST(WorldRulesTest, AJoinedHeroWaitsItsRecordsFirstAttackAndCarriesTheSidesEntries) {
    BattleRun run({.fixture = "battle_5v5_lord"});
    run.Frames(1);
    Legion* side = run.world->legionA;
    ASSERT_NE(side, nullptr);
    TroopData& record = *run.data->legionA->troops[0];
    // The record changes after the side's first heroes were made, so 1.5 on the joined hero shows
    // that it was read from the record at joining. The value is exact in a float, which lets it be
    // compared with a double.
    record.heroData->attackCdInit = 1.5f;
    FxData sideWide;
    EffectEntry entry;
    entry.effectTarget = EntryTarget::Buff;
    entry.effectData = &sideWide;
    side->globalEffects.push_back(&entry);
    HeroAI* joined = run.world->AddTroopToLegion(side, &record, 7, nullptr);
    ASSERT_NE(joined, nullptr);
    EXPECT_EQ(joined->attackCdInit, 1.5);
    ASSERT_NE(joined->initBuff, nullptr);
    // Exactly one: the side's entry is neither missed nor added twice.
    EXPECT_EQ(std::count(joined->initBuff->effects.begin(), joined->initBuff->effects.end(), &sideWide), 1);
}

// Detaching the replay recorder from a unit stops only the recording: whatever else
// listens to the unit's casts (the lord's skill bar) still hears them.
TEST(WorldRulesTest, DetachingTheRecorderLeavesTheOtherListenersOfACast) {
    BattleRun run({.fixture = "battle_5v5_lord", .saveReplay = true});
    run.Frames(1);
    ReplayController* recorder = BattleUtility::replayControl;
    ASSERT_NE(recorder, nullptr);
    HeroAI* hero = run.world->legionA->heroes[0];
    int heard = 0;
    hero->OnSkillCastExt.AddListener([&heard](UnitAI*, int) { ++heard; });
    const std::size_t recorded = recorder->Steps.size();
    // The signal is sent directly, without a real cast, so a change in the step count comes from
    // the recorder listening and from nothing in the fight.
    hero->OnSkillCastExt.Dispatch(hero, 0);
    EXPECT_EQ(recorder->Steps.size(), recorded + 1) << "recorded while attached";
    Legion::RemoveFromReplayControl(recorder, hero);
    hero->OnSkillCastExt.Dispatch(hero, 0);
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(recorder->Steps.size(), recorded + 1) << "no longer recorded";
    // Attaching again after a removal must add one listener and not two: the total is two steps
    // over the start, one from before the removal and one from now.
    Legion::RegisterToReplayControl(recorder, hero);
    hero->OnSkillCastExt.Dispatch(hero, 0);
    EXPECT_EQ(recorder->Steps.size(), recorded + 2) << "recorded again";
}

// A hero carrying a soldier card leads the card's soldiers where the optional pack that
// draws them is installed; otherwise, and without a card, the troop record's soldiers.
TEST(WorldRulesTest, ASoldierCardsSoldiersNeedTheCardTheirRecordAndTheOptionalPack) {
    SoldierData plain;
    SoldierData card;
    struct Case {
        const char* what;
        bool carded;
        bool hasRecord;
        bool optional;
        const SoldierData* expected;
    } const cases[] = {
        {"card, record and pack", true, true, true, &card},
        {"no pack", true, true, false, &plain},
        {"no card", false, true, true, &plain},
        {"no card record", true, false, true, &plain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TroopData troop;
        troop.soldierData = &plain;
        // A missing card record is a null pointer, and the troop's plain soldiers take over even
        // though the holder names a card.
        troop.newSoldierData = c.hasRecord ? &card : nullptr;
        HeroInfo holder;
        // Zero means that the hero carries no card; any other id counts as carrying one.
        holder.buqusSoldierid = c.carded ? 0x203u : 0u;
        BattleCreator::hasOptional = [&c] { return c.optional; };
        EXPECT_EQ(BattleCreator::SoldierOf(troop, holder), c.expected);
    }
    // The hook is static and its lambda refers to this test's cases, so it must be cleared before
    // they go. An unset hook is also the last case to check.
    BattleCreator::hasOptional = nullptr;
    TroopData troop;
    troop.soldierData = &plain;
    troop.newSoldierData = &card;
    HeroInfo holder;
    holder.buqusSoldierid = 0x203u;
    EXPECT_EQ(BattleCreator::SoldierOf(troop, holder), &plain) << "no pack known: none installed";
}

// A relief brings its heroes at the level of the side's player: side A's, or side B's, or
// the enemy level of a battle against no player.
TEST(WorldRulesTest, ReliefHeroesComeAtTheLevelOfTheirSidesPlayer) {
    auto player = [](int level) {
        auto made = std::make_shared<CommonUI::CommonPlayer>();
        made->level = level;
        return made;
    };
    struct Case {
        const char* what;
        int side;
        int levelA; // 0: no player A
        int levelB; // 0: no player B
        int level;
    } const cases[] = {
        {"side A at player A's level", 0, 17, 30, 17},
        {"side A without player A", 0, 0, 30, 0},
        {"side B at player B's level", 1, 17, 30, 30},
        {"side B without player B at the enemy level", 1, 17, 0, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BattleVO battle;
        // The enemy level stands in for a missing player on side B alone. Side A without its
        // player gives 0, not 9.
        battle.enemyLevel = 9;
        if (c.levelA != 0) battle.playerA = player(c.levelA);
        if (c.levelB != 0) battle.playerB = player(c.levelB);
        EXPECT_EQ(BattleWorld::ReliefLevel(&battle, c.side), c.level);
    }
}

TEST(WorldRulesTest, BattleStringShowsDamageAsAWholeNumber) {
    // The fraction is cut off, not rounded: 1234.9 shows as 1234, where rounding would give 1235.
    // Both units are null, so the line must be built without them.
    const std::string line = BattleString::DamageString(nullptr, nullptr, AttackType::Skill, 1234.9, true,
                                                        false, false, false, false, "fx");
    EXPECT_NE(line.find("AttakType:Skill DamageValue:1234 EffectName:fx"), std::string::npos) << line;
    EXPECT_NE(line.find("isDamaged:True"), std::string::npos) << line;
}

} // namespace
} // namespace Vek::Module::Battle

namespace Vek::Module::Battle {
namespace {

TEST(BattleTemplateTest, TheShippedTemplateLaysOutTheFieldAndABrokenOneIsRefused) {
    std::ifstream in(std::string(VEK_SOURCE_DIR) + "/content/battle/BattleWorld.json");
    nlohmann::json source = nlohmann::json::parse(in);
    BattleTemplate read;
    std::string problem;
    ASSERT_TRUE(BattleTemplate::FromJson(source, read, problem)) << problem;
    // The grid holds one entry per cell, rows times columns, in one flat list.
    EXPECT_EQ(read.board.grid.size(), static_cast<std::size_t>(read.board.rows * read.board.columns));
    EXPECT_FALSE(read.myRevivePoints.empty());

    const std::pair<const char*, std::function<void(nlohmann::json&)>> breaks[] = {
        {"a grid short of a cell", [](nlohmann::json& t) { t["board"]["grid"].erase(0); }},
        {"no wait anchor for side B", [](nlohmann::json& t) { t["anchors"].erase("waitArchorB"); }},
        {"cells of no size", [](nlohmann::json& t) { t["board"]["cell"]["x"] = 0; }},
    };
    for (const auto& [what, breakIt] : breaks) {
        // Each fault goes into a fresh copy of the good template, so a refusal is due to that
        // fault alone and not to one left over from the case before.
        nlohmann::json broken = source;
        breakIt(broken);
        BattleTemplate refused;
        EXPECT_FALSE(BattleTemplate::FromJson(broken, refused, problem)) << what;
        EXPECT_FALSE(problem.empty());
    }
}

} // namespace
} // namespace Vek::Module::Battle

namespace Vek::Module::Battle {
namespace {

// Stands in for the battle service and keeps the worlds registered with it, in order and with
// repeats. It does not own them.
class RecordingManager : public IBattleManager {
public:
    void _StartBattle(BattleVO&) override {}
    void _ExitBattle(BattleVO&) override {}
    void RegisterBattleWorld(IBattleWorld* world) override { registered.push_back(world); }
    std::vector<IBattleWorld*> registered;
};

TEST(WorldRulesTest, TheWorldPublishesItselfItsClockAndRecorderAndRegistersWithTheService) {
    // The manager is declared before the run and so outlives it; the battle holds a plain pointer
    // to it.
    RecordingManager manager;
    Testing::BattleRun run({.fixture = "battle_1v1", .saveReplay = true});
    run.vo.battleManager = &manager;
    run.Frames(1);
    EXPECT_EQ(BattleUtility::battleSchedular, run.world);
    ASSERT_NE(run.world->battleTime, nullptr);
    EXPECT_EQ(BattleUtility::battleTime, run.world->battleTime);
    ASSERT_NE(run.world->replayControl, nullptr);
    EXPECT_EQ(BattleUtility::replayControl, run.world->replayControl);
    // Comparing the whole list shows that the world registered exactly once.
    EXPECT_EQ(manager.registered, (std::vector<IBattleWorld*>{run.world}));
}

TEST(WorldRulesTest, TheBattlesSkillAndEffectObjectsGoWithItsWorld) {
    Testing::BattleRun run({.fixture = "battle_1v1"});
    run.Frames(1);
    // References, not raw pointers, because they read as empty once their objects are destroyed,
    // and that is what is checked below.
    const Engine::Ref<Engine::GameObject> root = BattleUtility::BattleObject();
    const Engine::Ref<Engine::GameObject> effect = Engine::GameObject::Create("effect", root.Get());
    // As the battle's exit does: the field first, then the world.
    run.world->CleanBattleField();
    Engine::Object::Destroy(run.world->GetGameObject());
    // The world is on its way out, so the run's pointer is cleared and nothing goes through it
    // afterwards. The scene is then stepped directly, and that frame carries out the destruction.
    run.world = nullptr;
    run.scene.RunFrame();
    EXPECT_FALSE(root) << "the root of the battle's objects is destroyed with the world";
    EXPECT_FALSE(effect) << "and what was made under it";
    // Asking again after the old root has gone makes a new one, so a stale static pointer is not
    // handed to the next battle.
    Engine::GameObject* next = BattleUtility::BattleObject();
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->IsDestroying()) << "the next battle gets a root of its own";
}

} // namespace
} // namespace Vek::Module::Battle
