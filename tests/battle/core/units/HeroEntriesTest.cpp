// A hero's effect entries, its initial buff, its energy after a cast, the auto-cast
// component and the loot shown at its death.

#include "../world/TestStepper.h"
#include "ClockField.h"

#include "battle/core/data/EffectRecords.h"
#include "battle/core/data/EmbeddedValues.h"
#include "battle/core/data/UnitRecords.h"
#include "battle/core/units/Avatar.h"
#include "battle/core/units/BotAI.h"
#include "battle/core/units/Buff.h"
#include "battle/core/units/MasterAI.h"
#include "battle/core/units/SkillAI.h"
#include "battle/core/world/BattleScreen.h"
#include "battle/core/world/BattleTime.h"
#include "battle/core/world/BattleUtility.h"
#include "battle/core/world/HitVO.h"
#include "battle/core/world/IBattleWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace Vek::Module::Battle {
namespace {

// A screen that draws nothing and keeps what it was told, so a test can compare the calls
// afterwards. Texts pile up in order, while the position and the flown items hold the latest call
// only.
class PrizeScreen : public BattleScreen {
public:
    // Joins the text, the channel's number and the key with bars, so one string comparison checks
    // all three: "120" on channel 11 for key "Guan1" is kept as "120|11|Guan1". The position is
    // overwritten by each text, so after two texts height and x belong to the second.
    void PopText(const std::string& text, BattleTextChannel channel, Engine::Vector3 at,
                 const std::string& key) override {
        texts.push_back(text + "|" + std::to_string(static_cast<int>(channel)) + "|" + key);
        height = at.y;
        x = at.x;
    }
    // Keeps the callback without running it; whoever waits for the banner goes on waiting until a
    // test calls it.
    void PlayFullscreenText(FullTextStyle, std::function<void()> onComplete) override {
        banner = std::move(onComplete);
    }
    void AddHeroCell(HeroAI* hero) override { cells.push_back(hero); }
    std::function<void()> banner;
    std::vector<HeroAI*> cells;
    void FlyGoods(const std::vector<std::int64_t>& items, Engine::Vector3) override { flown = items; }
    std::vector<std::string> texts;
    std::vector<std::int64_t> flown;
    float height = 0.0f;
    float x = 0.0f;
};

// A world whose only working part is the battling switch. It starts false, which stands for a
// fight still being set up; pausing always answers 0 and resuming does nothing.
class SettingUpWorld : public IBattleWorld {
public:
    int PauseBattle(int, bool) override { return 0; }
    void ResumeBattle(int, int) override {}
    bool IsBattling() const override { return battling; }
    bool battling = false;
};

// Gives each test a violet hero built on one shared record and one shared set of properties. Units
// made later by Make point at the same two, so a change to either reaches the hero, the enemies
// and the lord alike.
class HeroEntriesTest : public ::testing::Test, protected Testing::ClockField {
protected:
    HeroEntriesTest() {
        record.skillData = &skill;
        record.skillViolet = &violet;
        record.name = "Guan";
        record.height = 2.0f;
        // The amount a finished normal cast adds to the energy meter: the energy test goes from 10
        // to 40 by it.
        props->values[HeroPropId::EngCast] = 30.0;
        // Must come after the record and the properties are filled in, and can run here because
        // every member is already constructed when the constructor's body starts.
        hero = Make<HeroAI>("hero");
        hero->isViolet = true;
    }
    // BattleUtility keeps its state in statics, which outlive the fixture, so it is cleared before
    // the next test builds its own units.
    ~HeroEntriesTest() override { BattleUtility::Clear(); }

    // Makes a unit of the wanted class on an object of its own. With mpMax at 100, a gauge of 100
    // is full and one of 50 is half full, which the casting tests rely on.
    template <class H>
    H* Make(const char* name) {
        auto* made = Engine::GameObject::Create(name)->AddComponent<H>();
        made->unitData = &record;
        made->heroProp = props;
        made->mpMax = 100.0;
        return made;
    }
    // The entry holds only a pointer to the effect, so the caller's effect must outlive every list
    // the entry is added to.
    EffectEntry Entry(EntryTarget target, EffectData* effect) {
        EffectEntry entry;
        entry.effectTarget = target;
        entry.effectData = effect;
        return entry;
    }

    Testing::TestStepper stepper;
    SkillData skill;
    SkillData violet;
    HeroData record;
    std::shared_ptr<HeroPropValues> props = std::make_shared<HeroPropValues>();
    HeroAI* hero = nullptr;
};

TEST_F(HeroEntriesTest, EntriesLandOnTheirListsAndLeaveThemAsBeforeWhenRemoved) {
    // Separate objects rather than one reused, since the lists are compared by address and a
    // mix-up between targets would otherwise go unnoticed.
    FxData buffEffect, attackEffect, exEffect, plain;
    CasterEffectData casterEffect;
    casterEffect.name = "fork";
    hero->attackAIBase = hero->GetGameObject()->AddComponent<SkillAI>();
    hero->attackAIEx = hero->GetGameObject()->AddComponent<SkillAI>();
    // The base attack starts with an effect of its own, so adding has to append rather than
    // replace. The same effect is also given as a Skill entry below, so removing that entry must
    // leave this list alone.
    hero->attackAIBase->effects = {&plain};
    EffectEntry entries[] = {Entry(EntryTarget::Buff, &buffEffect), Entry(EntryTarget::Attack, &attackEffect),
                             Entry(EntryTarget::AttackEx, &exEffect),
                             Entry(EntryTarget::Skill, &casterEffect), Entry(EntryTarget::Skill, &plain)};
    const std::vector<EffectEntry*> list{&entries[0], &entries[1], &entries[2], &entries[3], &entries[4]};
    // A null list is accepted and adds nothing; the exact contents checked after the second call
    // would show it if it did.
    hero->AddEffectEntries(nullptr);
    hero->AddEffectEntries(&list);
    ASSERT_NE(hero->initBuff, nullptr) << "made with the unit";
    EXPECT_EQ(hero->initBuff->effects, (std::vector<EffectData*>{&buffEffect}));
    EXPECT_EQ(hero->attackAIBase->effects, (std::vector<EffectData*>{&plain, &attackEffect}));
    EXPECT_EQ(hero->attackAIEx->effects, (std::vector<EffectData*>{&exEffect}));
    // Both checks stop the test at once, because the lines below dereference the optional and
    // index its two elements.
    ASSERT_TRUE(hero->extraSkillEffects.has_value());
    ASSERT_EQ(hero->extraSkillEffects->size(), 2u);
    EXPECT_NE((*hero->extraSkillEffects)[0], &casterEffect) << "a caster effect is copied";
    // The copy is recognisable by its name: "fork" becomes "forkclone".
    EXPECT_EQ((*hero->extraSkillEffects)[0]->Name(), "forkclone");
    EXPECT_EQ((*hero->extraSkillEffects)[1], &plain);

    hero->RemoveEffectEntries(&list);
    EXPECT_TRUE(hero->initBuff->effects.empty());
    EXPECT_EQ(hero->attackAIBase->effects, (std::vector<EffectData*>{&plain}));
    EXPECT_TRUE(hero->attackAIEx->effects.empty());
    // Removal matches by address. The list held the copy and the plain effect; the entry names the
    // original caster effect, which is not in the list, so only the plain one goes and 2 becomes
    // 1.
    EXPECT_EQ(hero->extraSkillEffects->size(), 1u) << "the copy is not the definition given";
}

// Calls the start three times: once without a container, when it must do nothing, and twice with
// one, when the second call must not add the buff again.
TEST_F(HeroEntriesTest, TheInitialBuffStartsOnceAndOnlyWithAContainer) {
    hero->SetInitializeInitBuff();
    EXPECT_EQ(hero->initBuff->target, nullptr) << "no container yet";
    hero->buffContainer = hero->GetGameObject()->AddComponent<BuffContainer>();
    hero->SetInitializeInitBuff();
    hero->SetInitializeInitBuff();
    // Comparing with a list of exactly one buff catches a second copy as well as a missing one.
    EXPECT_EQ(hero->buffContainer->buffs(), (std::vector<Buff*>{hero->initBuff}));
    EXPECT_EQ(hero->initBuff->caster, hero);
    EXPECT_TRUE(hero->initBuff->buffData->dontRemove);
}

// Runs a normal and a violet cast, each both finished and broken, and checks what is left on the
// energy meter.
TEST_F(HeroEntriesTest, TheEnergyMeterFollowsHowTheActiveSkillEnded) {
    struct Case {
        bool violetCast;
        bool isBreak;
        double expected;
    };
    // With a maximum of 50: a finished normal cast goes from 10 to 10 + 30 = 40, a broken one
    // stays at 10, a broken violet cast gets its full 50 back, and a finished violet cast stays at
    // 0.
    const Case cases[] = {{false, false, 40.0}, {false, true, 10.0}, {true, true, 50.0}, {true, false, 0.0}};
    for (const Case& c : cases) {
        hero->energyMax = 50.0;
        // The meter decides which skill is cast: 50 of 50 picks the violet one, 10 of 50 the
        // normal one.
        hero->energy(c.violetCast ? 50.0 : 10.0);
        // Filled anew in each round, because the cast before it brought the gauge down to 0.
        hero->mp(100.0);
        hero->state(UnitState::COMBAT); // a main cast is made in the fight
        hero->CastDefaultSkill();       // a full meter casts the violet skill and empties it
        ASSERT_EQ(hero->currentSkill()->skillData, c.violetCast ? &violet : &skill);
        EXPECT_EQ(hero->mp(), 0.0) << "the cast spends the gauge";
        hero->currentSkill()->Stun();
        // Written again after the stun, so that the value checked below depends on OnSkillSucc
        // alone: 0 for the emptied meter of a violet cast, 10 for a normal one.
        hero->energy(c.violetCast ? 0.0 : 10.0);
        hero->OnSkillSucc(c.isBreak);
        EXPECT_EQ(hero->energy(), c.expected) << c.violetCast << c.isBreak;
        // The same hero casts again in the next round, so the skill is put back to idle first.
        hero->currentSkill()->state(SkillState::IDLE);
    }
}

// Lifts one obstacle at a time and steps after each, so every refusal has a single cause: first
// the gauge, then the cut-scene, then a world that is not battling yet. The second half repeats
// the cast for a lord, whose skills come from a list.
TEST_F(HeroEntriesTest, TheBotCastsOnAFullGaugeInCombatOutsideCutScenes) {
    auto* bot = hero->GetGameObject()->AddComponent<BotAI>();
    hero->autoPlay = true;
    hero->state(UnitState::COMBAT);
    hero->mp(50.0);
    stepper.Step();
    EXPECT_EQ(bot->unitAI, hero);
    EXPECT_FALSE(hero->IsCasting()) << "the gauge is not full";
    hero->mp(100.0);
    BattleUtility::pause.GlobalPause(BattlePauseType::Cinema);
    stepper.Step();
    EXPECT_FALSE(hero->IsCasting()) << "a cut-scene";
    // Resumed with the same pause type it was paused with, so that the next refusal comes from the
    // world alone.
    BattleUtility::pause.GlobalResume(BattlePauseType::Cinema);
    SettingUpWorld world;
    BattleUtility::battleSchedular = &world;
    stepper.Step();
    EXPECT_FALSE(hero->IsCasting()) << "the fight has not begun";
    world.battling = true;
    stepper.Step();
    EXPECT_TRUE(hero->IsCasting());

    auto* lord = Make<MasterAI>("lord");
    lord->GetGameObject()->AddComponent<BotAI>();
    lord->autoPlay = true;
    lord->masterSkills = {&skill};
    lord->ResetMasterSkillState(1);
    // The skill code makes the cast objects; here a bare cast on the lord stands for them.
    HeroAI::makeCast = [](const SkillData& record, HeroAI& caster, bool, UnitAI*) -> SkillAI* {
        auto* cast = caster.GetGameObject()->AddComponent<SkillAI>();
        cast->skillData = &record;
        cast->caster = &caster;
        return cast;
    };
    lord->state(UnitState::COMBAT);
    lord->mp(100.0);
    // Starts at -1 because 0 is a real skill index; a listener that is never called would
    // otherwise look like a cast of the first skill.
    int cast = -1;
    lord->OnSkillCastExt.AddListener([&](UnitAI*, int index) { cast = index; });
    stepper.Step();
    EXPECT_EQ(cast, 0);
    EXPECT_EQ(lord->mp(), 0.0);
    // The cast has spent the gauge, so the lord cannot cast again straight away.
    EXPECT_FALSE(lord->CanCastSkill());
    // The maker is static and would go on serving later tests if it stayed set.
    HeroAI::makeCast = nullptr;
}

// The bot's check dozes while the gauge is short of full; each write that fills the gauge
// must bring it back, so that the cast comes in the very step the gauge filled in, as an
// unsleeping check would cast it. A write that leaves the gauge short keeps it dozing.
TEST_F(HeroEntriesTest, EveryWriteThatFillsTheGaugeWakesTheDozingBot) {
    // One way of writing the gauge, and whether the bot must cast in the step that follows it.
    struct Case {
        const char* write;
        std::function<void(HeroAI&)> fill;
        bool casts;
    };
    // Each case starts from 50 of 100. A gain of 60 fills the gauge, while a gain of 10 leaves it
    // at 60, and that is the one case where the bot has to sleep on.
    const Case cases[] = {
        {"a gain", [](HeroAI& h) { h.ChangeGauge(60.0); }, true},
        {"a gain short of full", [](HeroAI& h) { h.ChangeGauge(10.0); }, false},
        {"a copy's gain, landing on its origin",
         [](HeroAI& h) {
             // The gain is given to the copy, yet it is the origin's bot that must wake, since the
             // copy passes its gains on.
             h.MakeCopyTo(*Engine::GameObject::Create("copy"), false, false)->ChangeGauge(60.0);
         },
         true},
        {"a kill reward",
         [](HeroAI& h) {
             // Brings the gauge to 70 first, still short of full, so it is the kill reward that
             // has to fill the rest.
             h.ChangeGauge(20.0);
             h.KillGetMp(nullptr);
         },
         true},
        {"a refund of a PvP cast broken as it wound up",
         [](HeroAI& h) {
             h.isPvP = true;
             h.currentSkill(h.GetGameObject()->AddComponent<SkillAI>());
             // Sets up a cast under way by hand. Ending it as broken in PvP gives the gauge back,
             // so this case fills it without any direct write.
             h.isCastingSkill = true;
             h.CastSkillPost(true);
         },
         true},
        {"a set gauge", [](HeroAI& h) { h.mp(h.mpMax); }, true},
    };
    SettingUpWorld world;
    // With the fight on and the hero in combat, the gauge is the only thing left that can hold the
    // bot back.
    world.battling = true;
    BattleUtility::battleSchedular = &world;
    BattleUtility::LogicOnly = true; // no reward texts
    for (const Case& c : cases) {
        SCOPED_TRACE(c.write);
        // A new hero for each case, so no cast or gauge is carried over from the one before.
        HeroAI* h = Make<HeroAI>("dozer");
        auto* bot = h->GetGameObject()->AddComponent<BotAI>();
        h->autoPlay = true;
        h->state(UnitState::COMBAT);
        h->mp(50.0);
        stepper.Steps(2);
        ASSERT_TRUE(bot->LateDozing()) << "short of a full gauge";
        c.fill(*h);
        // Exactly one step: a bot that woke a step late would fail here.
        stepper.Step();
        EXPECT_EQ(h->IsCasting(), c.casts);
        EXPECT_EQ(bot->LateDozing(), !c.casts);
        // Removes the unit before the next case, so that its bot is not stepped along with the
        // following ones.
        BaseAI::DestroyObjAndAIs(h->GetGameObject());
    }
    // Both are static. The world is a local of this test, so the pointer to it must not outlive
    // the test.
    BattleUtility::LogicOnly = false;
    BattleUtility::battleSchedular = nullptr;
}

// Dies once with silver, items and an arrival effect set, then checks that each was shown, sent
// off or dropped.
TEST_F(HeroEntriesTest, ADeadHeroShowsItsSilverOnThePrizeChannelFliesItsItemsAndDropsItsArrival) {
    auto* screen = Engine::GameObject::Create("screen")->AddComponent<PrizeScreen>();
    hero->side = 0;
    hero->lootSilver = 120;
    hero->loots = {7, 9};
    hero->reliefFx = Engine::GameObject::Create("arrival");
    // A second reference to the arrival, taken before the death because the hero clears its own.
    const Engine::Ref<Engine::GameObject> arrival = hero->reliefFx;
    stepper.Step(); // starts the hero
    hero->Die();
    // The hero is on side 0, yet the key ends in 1; the height checked next is the one given in
    // its record.
    EXPECT_EQ(screen->texts, (std::vector<std::string>{"120|11|Guan1"})) << "prizes show on side 1";
    EXPECT_EQ(screen->height, 2.0f);
    EXPECT_EQ(screen->flown, (std::vector<std::int64_t>{7, 9}));
    // Either outcome passes, since destruction may be pending rather than done when the hero has
    // just died.
    EXPECT_TRUE(arrival.Get() == nullptr || arrival.Get()->IsDestroying())
        << "a relief's arrival goes with it";
    EXPECT_EQ(hero->reliefFx.Get(), nullptr);
}

TEST_F(HeroEntriesTest, ACastBrokenBeforeItStruckShowsAZeroOutsidePvPAndNotAgainstALord) {
    auto* screen = Engine::GameObject::Create("screen")->AddComponent<PrizeScreen>();
    hero->height = 2.0f;
    HeroAI* enemy = Make<HeroAI>("enemy");
    MasterAI* lord = Make<MasterAI>("lord");
    stepper.Step(); // starts the heroes
    struct Case {
        bool isBreak, struck, pvp, atLord, zero;
    };
    // The first row meets every condition for the zero. Each later row changes exactly one of
    // them, so a failure points at the condition that is not respected.
    const Case cases[] = {
        {true, false, false, false, true}, {false, false, false, false, false},
        {true, true, false, false, false}, {true, false, true, false, false},
        {true, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(&c - cases));
        // The screen is shared by all cases; emptying it lets an empty list prove that this case
        // showed nothing.
        screen->texts.clear();
        // The cast gives both branches of the conditional a common type, as a lord and a hero
        // pointer do not convert to each other.
        hero->attackTarget(c.atLord ? static_cast<UnitAI*>(lord) : enemy);
        hero->isPvP = c.pvp;
        hero->isCastingSkill = true;
        hero->isCastingSuccess = c.struck;
        hero->CastSkillPost(c.isBreak);
        EXPECT_EQ(screen->texts,
                  c.zero ? std::vector<std::string>{"0|16|Guan0"} : std::vector<std::string>{});
        if (c.zero) {
            EXPECT_EQ(screen->height, 2.0f) << "over the caster's head";
        }
    }
}

// Dispatches the hit events directly, without a real attack, and looks at which texts come up and
// in what order. The last part repeats the first hit on a dead hero to see the bar go away.
TEST_F(HeroEntriesTest, HitsShowTheirKindAndNumberAndTheHpBarWhileTheHeroLives) {
    auto* screen = Engine::GameObject::Create("screen")->AddComponent<PrizeScreen>();
    hero->hpBar = hero->GetGameObject()->AddComponent<AvatarHpBar>();
    hero->hp = 80.0;
    hero->hpMax = 100.0;
    hero->side = 1;
    Engine::GameObject* copyObject = Engine::GameObject::Create("copy");
    // The hero stays at x 0, the copy stands at 5 and its origin at 9, so the recorded x tells
    // whose head a text was put over.
    copyObject->SetPosition({5.0f, 0.0f, 0.0f});
    HeroAI* enemy = Make<HeroAI>("enemy");
    enemy->GetGameObject()->SetPosition({9.0f, 0.0f, 0.0f});
    HeroAI* copy = enemy->MakeCopyTo(*copyObject, false, false);
    stepper.Step(); // starts the heroes

    HitVO hit;
    hit.caster = copy;
    hit.isCrit = true;
    hit.damage = 20.0;
    hero->OnDamage.Dispatch(&hit);
    ASSERT_EQ(screen->texts.size(), 2u);
    EXPECT_EQ(screen->texts[0], "|13|Guan1") << "the critical text";
    EXPECT_EQ(screen->texts[1], "-20|4|Guan1");
    // The number is the later of the two texts, so x is its position and says nothing about the
    // critical text.
    EXPECT_EQ(screen->x, 0.0f) << "the number over the hero";
    EXPECT_TRUE(hero->hpBar->shown);
    // The bar shows the hero's hp as it stands. The event only reports the 20 damage and takes
    // nothing off, so it stays at 80.
    EXPECT_EQ(hero->hpBar->hp, 80.0);

    HitVO dodged;
    dodged.isDodge = true;
    hero->OnDamage.Dispatch(&dodged);
    // A number would have come after the dodge text, so finding the dodge text last shows that
    // none was added.
    EXPECT_EQ(screen->texts.back(), "|14|Guan1") << "a dodge and no number for nothing dealt";
    hero->OnShield.Dispatch(&dodged);
    EXPECT_EQ(screen->texts.back(), "|10|Guan1") << "a fully absorbed hit";

    hero->state(UnitState::DIE);
    hero->OnDamage.Dispatch(&hit);
    EXPECT_FALSE(hero->hpBar->shown);
}

} // namespace
} // namespace Vek::Module::Battle
