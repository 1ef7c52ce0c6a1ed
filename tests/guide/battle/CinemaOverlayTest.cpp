// A shown battle's cut-scene items reach the tutorial overlay on the battle window and
// hold the battle until the overlay completes them: a step's two bubbles (the second
// clears the first, whose completion never comes) are both released by the last one's
// fade or a touch, a touch past them releases nothing, and what the overlay cannot show
// passes at once.

#include "guide/battle/BattleGuide.h"

#include "battle/ai/units/BattlePresenter.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/world/BattleUtility.h"
#include "battle/view/BattleView.h"
#include "battle/view/BattleViewPresenter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <vector>

namespace Vek::Module::Guide {
namespace {

class CinemaOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        Battle::BattleUtility::Clear();
        Battle::BattleUtility::LogicOnly = false;
        Battle::BattleUtility::worldToScreen = [](Engine::Vector3 world) {
            return Engine::Vector2{world.x * 2.f, world.y * 2.f};
        };
        Engine::GameObject* window = Engine::GameObject::Create("BattleUI");
        Engine::GameObject* bubble = Engine::GameObject::Create("GuideTalk", window);
        bubble->SetActive(false);
        bubble->AddComponent<BattleGuideTalk>();
        guide = window->AddComponent<BattleGuide>();
        guide->heroOf = [](int heroId) { return BattleGuideHero{"Hero " + std::to_string(heroId), "h", 3}; };
        view = Engine::GameObject::Create("BattleView")->AddComponent<Battle::BattleView>();
        presenter = std::make_unique<Battle::BattleViewPresenter>(*view);
        speaker = Engine::GameObject::Create("Speaker")->AddComponent<Battle::HeroAI>();
        speaker->heroId = 101;
        speaker->GetGameObject()->SetPosition({10.f, 20.f, 0.f});
        // Only the overlay runs frames: the unit and the view stand still without a battle.
        speaker->GetGameObject()->SetActive(false);
        view->GetGameObject()->SetActive(false);
        bubbleStep.dialogType = Battle::DialogType::Bubble;
        bubbleStep.lastTime = 30.f;
    }
    void TearDown() override {
        Battle::BattleUtility::Clear();
        Battle::BattleUtility::worldToScreen = nullptr;
    }

    Battle::CinemaCue Cue(const std::string& kind, std::size_t stepIndex) {
        return {.kind = kind,
                .what = kind,
                .step = &bubbleStep,
                .hero = speaker,
                .text = "Hold!",
                .scene = this,
                .stepIndex = stepIndex};
    }
    std::function<void()> Counter(int& released) {
        return [&released] { ++released; };
    }
    Engine::GameObject* Bubble() const {
        return guide->talkList.empty() ? nullptr : guide->talkList.back().Get();
    }

    Engine::Scene scene;
    std::shared_ptr<Engine::VirtualClockSource> clock = Engine::Time::UseVirtualClock();
    BattleGuide* guide = nullptr;
    Battle::BattleView* view = nullptr;
    std::unique_ptr<Battle::BattleViewPresenter> presenter;
    Battle::HeroAI* speaker = nullptr;
    Battle::CinemaStepData bubbleStep;
};

TEST_F(CinemaOverlayTest, AStepsLastBubbleReleasesItsWholeTalkAndLaterTouchesReleaseNothingMore) {
    int first = 0, second = 0, later = 0;
    presenter->Cinema(Cue("Bubble", 0), Counter(first));
    presenter->Cinema(Cue("Bubble", 0), Counter(second));
    ASSERT_EQ(guide->talkList.size(), 1u) << "the second bubble cleared the first";
    ASSERT_TRUE(Bubble());
    // At the speaker raised by its height (1 without a record), through the battle camera.
    EXPECT_FLOAT_EQ(Bubble()->LocalPosition().x, 20.f + BattleGuide::kSideShift);
    EXPECT_EQ(first + second, 0) << "held while the bubble shows";

    // The cleared bubble's completion never comes: the last one's releases both.
    guide->OnClickScreenEvent();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);

    // A later step is not released by the stored completion of the earlier one.
    presenter->Cinema(Cue("Bubble", 1), Counter(later));
    guide->OnClickScreenEvent();
    EXPECT_EQ(later, 1);
    guide->OnClickScreenEvent();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(later, 1);
}

TEST_F(CinemaOverlayTest, ABubbleOfAnotherSceneEndsTheTalkItClears) {
    int cleared = 0, shown = 0;
    presenter->Cinema(Cue("Bubble", 0), Counter(cleared));
    Battle::CinemaCue other = Cue("Bubble", 0);
    other.scene = &other; // a second scene playing at the same time
    presenter->Cinema(other, Counter(shown));
    EXPECT_EQ(cleared, 1) << "its bubble is gone: nothing would complete it";
    EXPECT_EQ(shown, 0);
    guide->OnClickScreenEvent();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(cleared, 1);
}

TEST_F(CinemaOverlayTest, ABubblesFadeEndsItsStepWithoutATouchWhileTheCutSceneStopsTheBattlesTime) {
    int released = 0;
    bubbleStep.lastTime = 0.5f;
    presenter->Cinema(Cue("Bubble", 0), Counter(released));
    presenter->Cinema(Cue("Bubble", 0), Counter(released));
    Engine::Time::SetTimeScale(0.f);
    scene.RunFrames(*clock, 40, 0.05);
    Engine::Time::SetTimeScale(1.f);
    EXPECT_EQ(released, 2);
    EXPECT_TRUE(guide->talkList.empty() || !Bubble());
}

TEST_F(CinemaOverlayTest, WhatTheOverlayCannotShowPassesAtOnce) {
    struct Row {
        const char* kind;
        bool withGuide;
    };
    const std::vector<Row> rows{
        {"Face", true},            // no emoticon holder
        {"SkillStep", true},       // no pointer view, no battle window
        {"MasterSkillStep", true}, // no lord-skill bar
        {"Bust", true},            // no scenario player
        {"Bubble", false},         // no overlay at all
        {"Bust", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.kind) + (row.withGuide ? " with the overlay" : " without one"));
        if (!row.withGuide && guide) {
            Engine::Object::DestroyImmediate(guide->GetGameObject());
            guide = nullptr;
        }
        int released = 0;
        presenter->Cinema(Cue(row.kind, 0), Counter(released));
        EXPECT_EQ(released, 1);
    }
}

} // namespace
} // namespace Vek::Module::Guide
