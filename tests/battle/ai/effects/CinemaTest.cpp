// Cut-scenes: each shown item is a hold of the view and the next step waits for its
// count (every bubble, the first face; the other faces' completions do not reach the
// next step); a step without heroes or of an unknown kind is
// skipped; a scene without steps ends inside its start and still completes; a scene at a
// death waits for the death without marks and plays once; the battle's end waits
// 1.25 s first; relief scenes leave the units paused and a scene before the battle
// idles the world instead of pausing.

#include "../AiField.h"

#include "battle/ai/effects/CinemaEffect.h"
#include "battle/ai/effects/EffectUtils.h"
#include "battle/ai/units/BattlePresenter.h"
#include "battle/core/model/BattlePause.h"
#include "battle/core/world/BattleHolds.h"
#include "battle/core/world/IBattleWorld.h"
#include "tests/core/LogCapture.h"

#include <gtest/gtest.h>

namespace Vek::Module::Battle {
namespace {

using Testing::AiField;

class CinemaWorld : public IBattleWorld {
public:
    int PauseBattle(int type, bool pauseTime) override {
        log.push_back("pause " + std::to_string(type) + (pauseTime ? " time" : ""));
        return 7;
    }
    void ResumeBattle(int type, int id) override {
        log.push_back("resume " + std::to_string(type) + " " + std::to_string(id));
    }
    bool IsBattling() const override { return true; }
    void SetInCinema(bool on) override { inCinema = on; }
    void IdleBeforeBattle(bool idle) override { log.push_back(idle ? "idle" : "unidle"); }
    std::vector<std::string> log;
    bool inCinema = false;
};

class CinemaTest : public ::testing::Test {
protected:
    CinemaTest() {
        for (int i = 0; i < 3; ++i) field.Add({"A" + std::to_string(i), 0, 1, 2 + i});
        field.Add({"E0", 1, 5, 3});
        legion = Engine::GameObject::Create("legionA")->AddComponent<PlainUnit>();
        legion->alliances = field.sideA;
        legion->enemies = field.sideB;
        for (UnitAI* unit : field.sideA) unit->legion = legion;
        hit.caster = field.sideA[0];
        BattleUtility::battleSchedular = &world;
        presenter->holdFrames = 1;
        BattlePresenter::Use(presenter);
    }
    ~CinemaTest() override {
        BattlePresenter::Use(nullptr);
        BattleUtility::battleSchedular = nullptr;
    }
    // One displayed frame: the view releases what it showed and the battle goes on.
    void Frame() {
        presenter->Tick();
        BattleHolds::RunReleased();
    }
    void Play(EffectOccasion occasion, bool relief = false) {
        CinemaEffectParam param;
        param.casterLegion = legion;
        param.hitVO = &hit;
        param.occasion = occasion;
        param.isReliefTrigger = relief;
        CinemaEffect::Play(scene, param, [this] { ++completions; });
    }
    CinemaStepData Step(DialogType kind, CinemaStepTarget target = CinemaStepTarget::Alliances) {
        CinemaStepData step;
        step.dialogType = kind;
        step.target = target;
        step.bustId = 7;
        step.text = "hello";
        return step;
    }
    std::vector<std::string> Holds() const {
        std::vector<std::string> out;
        for (const std::string& call : presenter->calls)
            if (call.rfind("Hold ", 0) == 0) out.push_back(call.substr(7, call.find(' ', 7) - 7));
        return out;
    }

    AiField field;
    CinemaWorld world;
    UnitAI* legion = nullptr;
    HitVO hit;
    CinemaEffectData scene;
    std::shared_ptr<RecordingPresenter> presenter = std::make_shared<RecordingPresenter>();
    int completions = 0;
};

TEST_F(CinemaTest, BubblesWaitForEveryHeroAndFacesForTheFirst) {
    scene.CinemaSteps = {Step(DialogType::Bubble), Step(DialogType::Face), Step(DialogType::Bust)};
    Play(EffectOccasion::Hit);
    EXPECT_TRUE(world.inCinema);
    EXPECT_EQ(world.log, std::vector<std::string>{"pause 3 time"});
    EXPECT_EQ(Holds(), (std::vector<std::string>{"Bubble", "Bubble", "Bubble"}));
    EXPECT_TRUE(BattleHolds::Suspended()) << "the battle takes no step while they show";
    Frame();
    EXPECT_EQ(presenter->Count("Hold"), 6) << "three bubbles done: three faces";
    EXPECT_EQ(presenter->calls.back(), "Hold 0 Face " + std::to_string(field.sideA[2]->uniqueId) + " e_007");
    Frame();
    EXPECT_EQ(Holds().back(), "Bust") << "the first face went on; the others count nothing down";
    EXPECT_EQ(completions, 0);
    Frame();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(world.inCinema);
    EXPECT_EQ(world.log, (std::vector<std::string>{"pause 3 time", "resume 3 7"}));
    EXPECT_FALSE(BattleHolds::Suspended());
}

TEST_F(CinemaTest, StepsThatCannotShowAreSkippedAndAnEmptySceneStillCompletes) {
    Core::Testing::LogCapture log;
    CinemaStepData missing = Step(DialogType::Bubble, CinemaStepTarget::Hero);
    missing.heroId = 99;
    CinemaStepData unknown = Step(static_cast<DialogType>(9));
    CinemaStepData lordless = Step(DialogType::Guide, CinemaStepTarget::Master);
    scene.CinemaSteps = {missing, unknown, lordless};
    Play(EffectOccasion::Hit);
    EXPECT_EQ(presenter->Count("Hold"), 0);
    EXPECT_EQ(completions, 1) << "ended inside the start, the completion still runs";
    EXPECT_FALSE(world.inCinema);
    EXPECT_EQ(log.Count("Cut-scene step of unknown kind 9"), 1);

    scene.CinemaSteps.clear();
    Play(EffectOccasion::Hit);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(world.inCinema) << "no steps: the marks are cleared";
}

TEST_F(CinemaTest, ASceneAtADeathWaitsForItWithoutMarksAndPlaysOnce) {
    scene.occasion = EffectOccasion::Die;
    scene.target = EffectTarget::Caster;
    scene.CinemaSteps = {Step(DialogType::Bust)};
    HitVO death;
    death.caster = field.sideA[1];
    EffectUtils::PlayEffect(EffectOccasion::Die, scene, death);
    EffectUtils::PlayEffect(EffectOccasion::Die, scene, death);
    EXPECT_EQ(Holds(), std::vector<std::string>{"DeathFade"}) << "a pending scene plays at no other death";
    EXPECT_FALSE(world.inCinema);
    EXPECT_EQ(scene.occasion, EffectOccasion::Die) << "the shared record is not rewritten";
    Frame();
    EXPECT_EQ(Holds(), (std::vector<std::string>{"DeathFade", "Bust"}));
    EXPECT_TRUE(world.inCinema);
    Frame();
    EXPECT_FALSE(world.inCinema);
    EXPECT_FALSE(CinemaEffect::IsDelayPending(scene));
}

TEST_F(CinemaTest, TheOccasionDecidesTheWaitThePauseAndTheResume) {
    struct Case {
        EffectOccasion occasion;
        bool relief;
        std::vector<std::string> firstHolds;
        std::vector<std::string> worldLog;
    };
    const Case cases[] = {
        {EffectOccasion::BattleWin, false, {"Wait"}, {"pause 3 time", "resume 3 7"}},
        {EffectOccasion::BeforeBattle, false, {"Bust"}, {"idle", "unidle"}},
        // A relief's scene lets its pause go after the completion, in which the relief
        // takes its own: the units stand throughout, and no pause outlives the scene.
        {EffectOccasion::ReliefAppear, true, {"Bust"}, {"pause 3 time", "resume 3 7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.occasion));
        presenter->calls.clear();
        world.log.clear();
        scene.CinemaSteps = {Step(DialogType::Bust)};
        Play(c.occasion, c.relief);
        EXPECT_EQ(Holds(), c.firstHolds);
        for (int i = 0; i < 3; ++i) Frame();
        EXPECT_EQ(world.log, c.worldLog);
        EXPECT_FALSE(world.inCinema);
    }
    EXPECT_EQ(completions, 3);
}

TEST(CinemaFaceTest, TheFaceIconPadsItsNumberToThreeDigits) {
    const std::pair<int, const char*> cases[] = {
        {7, "e_007"}, {42, "e_042"}, {123, "e_123"}, {1234, "e_1234"}};
    for (const auto& [id, icon] : cases) EXPECT_EQ(CinemaEffect::FaceIcon(id), icon);
}

} // namespace
} // namespace Vek::Module::Battle
