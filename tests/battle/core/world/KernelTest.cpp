// The deterministic kernel: the generator's frozen sequence, the clock, the static
// context and the stepping of simulated objects in registration order.

#include "TestStepper.h"

#include "battle/core/world/BattleRandom.h"
#include "battle/core/world/BattleTime.h"
#include "battle/core/world/BattleUtility.h"
#include "devtools/battlelog/TextToFile.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "tests/core/LogCapture.h"

#include <gtest/gtest.h>

#include <bit>
#include <stdexcept>

namespace Vek::Module::Battle {
namespace {

// These values freeze the algorithm: changing them changes every stored replay.
TEST(BattleRandomTest, TheSequenceOfASeedNeverChanges) {
    // The expected values are drawn from one generator in the order of the fields: four raw
    // numbers, then the bounded draw, then the double. Reordering the calls below would change
    // what the range and the draw have to be.
    struct Case {
        std::int32_t seed;
        std::vector<std::uint32_t> outputs;
        int range;
        double draw;
    };
    const Case cases[] = {
        {1, {0x54352D7Fu, 0x6AC20236u, 0x0768DD4Cu, 0x75560A43u}, 4, 0.60038580756862736},
        {42, {0xC2F57BD6u, 0x6B07C4A9u, 0x72B7B29Bu, 0x44215383u}, 7, 0.40916002979409138},
        {-7, {0x183FC657u, 0x193CE33Du, 0xBBC6372Fu, 0xEC5B5E85u}, 3, 0.98167885239263108},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        BattleRandom random(c.seed);
        std::vector<std::uint32_t> outputs;
        for (std::size_t i = 0; i < c.outputs.size(); ++i) outputs.push_back(random.NextUInt());
        EXPECT_EQ(outputs, c.outputs);
        EXPECT_EQ(random.Range(0, 10), c.range);
        // Compared without a tolerance, since a replay needs the same double to the last bit.
        EXPECT_EQ(random.NextDouble(), c.draw);
    }
}

TEST(BattleRandomTest, DrawsStayInsideTheirRanges) {
    BattleRandom random(5);
    for (int i = 0; i < 2000; ++i) {
        int value = random.Range(-3, 4);
        EXPECT_GE(value, -3);
        EXPECT_LT(value, 4);
        double draw = random.NextDouble();
        EXPECT_GE(draw, 0.0);
        EXPECT_LT(draw, 1.0);
    }
    // With no value between the bounds the lower one comes back, both for 6 to 6 and for the
    // reversed 6 to 2.
    EXPECT_EQ(random.Range(6, 6), 6) << "an empty range";
    EXPECT_EQ(random.Range(6, 2), 6);
}

TEST(BattleUtilityTest, ANarrowedDrawStaysBelowOne) {
    EXPECT_EQ(BattleUtility::ToFloatBelowOne(0.5), 0.5f);
    // 1 - 2^-53 is the largest double below 1. A plain conversion to float would round it up to
    // 1.0f, so the narrowing has to stop at 0x3F7FFFFF, the largest float below 1.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(BattleUtility::ToFloatBelowOne(1.0 - 0x1.0p-53)), 0x3F7FFFFFu);
    EXPECT_EQ(BattleUtility::ToFloatBelowOne(0.0), 0.0f);
}

class KernelTest : public ::testing::Test {
protected:
    // The registries are static and outlast a scene, so units of an earlier test would otherwise
    // still be listed when the stepper takes its snapshot.
    KernelTest() {
        BaseAI::AllUnits.clear();
        BaseAI::AllLateUnits.clear();
        BattleUtility::Clear();
    }
    // The clock pointer is static and the scene member is destroyed only after this body, so the
    // pointer is dropped here before it could outlive its clock.
    ~KernelTest() override { BattleUtility::battleTime = nullptr; }

    template <class T>
    T* Make(const std::string& name) {
        return Engine::GameObject::Create(name)->AddComponent<T>();
    }

    Engine::Scene scene;
    Testing::TestStepper stepper;
};

TEST_F(KernelTest, TheClockCountsStepsAndStopsForACutScene) {
    auto* clock = Make<BattleTime>("clock");
    clock->engineFrameTime = [] { return 0.02f; };
    stepper.Steps(3);
    EXPECT_EQ(clock->timeStamp, 0) << "a clock never reset does not count";
    EXPECT_FALSE(clock->BattleRandom);

    clock->Seed(42);
    // ResetTimeStamp returns the seed given before and starts the count, so five steps later the
    // stamp reads 5.
    EXPECT_EQ(clock->ResetTimeStamp(), 42);
    stepper.Steps(5);
    EXPECT_EQ(clock->timeStamp, 5);
    EXPECT_EQ(clock->engineDeltaTime(), 0.02f);
    // While paused, both deltas are 0 although engineFrameTime still returns 0.02.
    clock->Pause();
    stepper.Steps(4);
    EXPECT_EQ(clock->timeStamp, 5);
    EXPECT_EQ(clock->deltaTime(), 0.0f);
    EXPECT_EQ(clock->engineDeltaTime(), 0.0f);
    clock->Resume();
    // The battle's own step is compared by its bits, and it is not the 0.02 of the engine frame.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(clock->deltaTime()), 0x3C888F86u);
    stepper.Step();
    EXPECT_EQ(clock->timeStamp, 6);
}

TEST_F(KernelTest, AWakingClockMovesTheBattleLogBesideTheDataFolder) {
    // The capture has to exist before the first clock, because a clock logs its paths while its
    // component is being added.
    Core::Testing::LogCapture log;
    Engine::Application::SetPersistentDataPath("/data/vek/save");
    Make<BattleTime>("clock");
    EXPECT_EQ(DevTools::TextToFile::FILE_PATH, "/data/vek/EffectLog.txt");
    EXPECT_EQ(DevTools::TextToFile::folderPath, "/data/vek/EffectLog");
    EXPECT_EQ(DevTools::TextToFile::FILE_PATH_Discrete, "/data/vek/EffectLog/EffectLog");
    Make<BattleTime>("another");
    EXPECT_EQ(log.Count("/data/vek/save  \n/data/vek/EffectLog"), 2) << "every clock logs its paths";
    Engine::Application::Reset();
}

TEST_F(KernelTest, TheClocksResetPutsTheEngineTimeScaleBackToOne) {
    auto* clock = Make<BattleTime>("clock");
    Engine::Time::SetTimeScale(2.5f);
    clock->Reset();
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(KernelTest, TwoClocksOfOneSeedDrawAlike) {
    auto* first = Make<BattleTime>("first");
    auto* second = Make<BattleTime>("second");
    first->Seed(9);
    second->Seed(9);
    first->ResetTimeStamp();
    second->ResetTimeStamp();
    // The clocks draw in turn, so a generator shared by both would hand the second clock the next
    // number instead of the same one.
    for (int i = 0; i < 50; ++i) {
        BattleUtility::battleTime = first;
        int a = BattleUtility::RandomRange(0, 7);
        float x = BattleUtility::RandomDouble();
        BattleUtility::battleTime = second;
        EXPECT_EQ(BattleUtility::RandomRange(0, 7), a);
        EXPECT_EQ(BattleUtility::RandomDouble(), x);
    }
    BattleUtility::battleTime = nullptr;
    EXPECT_EQ(BattleUtility::RandomDouble(), 0.0f) << "no running clock";
}

// Writes its name into a shared journal at each hook.
class Journal : public BaseAI {
public:
    // Has to be set before the first step, since the hooks write through it without a null check.
    std::vector<std::string>* journal = nullptr;
    // The throw comes before the entry, so a failed update leaves nothing in the journal.
    bool fail = false;
    // Runs after the entry is written, so whatever it creates or destroys comes behind this
    // object's own update.
    std::function<void()> onUpdate;
    void StartRoutine() override {
        BaseAI::StartRoutine();
        journal->push_back("start " + Name());
    }
    void DoUpdate() override {
        if (fail) throw std::runtime_error("broken " + Name());
        journal->push_back("update " + Name());
        if (onUpdate) onUpdate();
    }
};

// Late-ness is a property of the class, known when the object registers.
class LateJournal : public Journal, public ILateUpdate {
public:
    void DoLateUpdate() override { journal->push_back("late " + Name()); }
};

TEST_F(KernelTest, ObjectsAreSteppedInRegistrationOrderInThreePhases) {
    std::vector<std::string> journal;
    auto make = [&](const std::string& name, bool late = false) {
        Journal* unit = late ? static_cast<Journal*>(Make<LateJournal>(name)) : Make<Journal>(name);
        unit->journal = &journal;
        return unit;
    };
    Journal* a = make("a", true);
    Journal* b = make("b");
    EXPECT_EQ(a->uniqueId, 1);
    EXPECT_EQ(b->uniqueId, 2);
    Journal* created = nullptr;
    // The stepper took its snapshot of a and b before this runs, so c is not in it; the next step
    // starts and updates c. The check on created keeps later updates from making more objects.
    b->onUpdate = [&] {
        if (!created) created = make("c");
    };
    stepper.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"start a", "start b", "update a", "update b", "late a"}));
    journal.clear();
    stepper.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"start c", "update a", "update b", "update c", "late a"}))
        << "an object made during a step joins in the next";

    journal.clear();
    b->fail = true;
    Core::Testing::LogCapture log;
    // With a gone from both the update and the late phase, and b throwing, c alone writes an
    // entry.
    Engine::Object::Destroy(a->GetGameObject());
    stepper.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"update c"})) << "a failing object does not stop the step";
    EXPECT_EQ(log.Count("broken b"), 1);
}

TEST_F(KernelTest, AnObjectEnabledDuringTheStartPhaseStartsAtOnce) {
    std::vector<std::string> journal;
    auto* sleeper = Make<Journal>("sleeper");
    sleeper->journal = &journal;
    sleeper->SetEnabled(false);
    sleeper->startable = true;
    // The phase and startable are set by hand as the stepper would set them, so the start seen
    // below comes from enabled(true) itself.
    BattleUtility::LifeCirclePhase = BattleUtility::StartPhase;
    sleeper->enabled(true);
    BattleUtility::LifeCirclePhase = BattleUtility::IdlePhase;
    EXPECT_EQ(journal, (std::vector<std::string>{"start sleeper"}));
    EXPECT_TRUE(sleeper->isStarted);
}

TEST_F(KernelTest, AnObjectDestroyedWithItsAIsIsGoneForTheRestOfTheStep) {
    std::vector<std::string> journal;
    auto* a = Make<Journal>("a");
    auto* b = Make<Journal>("b");
    auto* bPart = b->GetGameObject()->AddComponent<Journal>();
    for (Journal* unit : {a, b, bPart}) unit->journal = &journal;
    stepper.Step();
    journal.clear();
    // a is stepped first, so b and bPart are destroyed while they still wait in the snapshot,
    // where IsNothing makes the stepper pass over them.
    a->onUpdate = [&] {
        BaseAI::DestroyObjAndAIs(b->GetGameObject());
        EXPECT_TRUE(b->isDestroyed);
        EXPECT_TRUE(bPart->isDestroyed) << "every battle object of the scene object";
        EXPECT_TRUE(BaseAI::IsNothing(b));
    };
    stepper.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"update a"}));
}

} // namespace
} // namespace Vek::Module::Battle
