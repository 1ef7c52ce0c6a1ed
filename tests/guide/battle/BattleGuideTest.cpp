#include "guide/battle/BattleGuide.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UITweener.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace Vek::Module::Guide {
namespace {

// A lord-skill pointer view that is no template's.
class PointerView : public Engine::CloneableComponent<PointerView>, public UI::IQuideView {
public:
    int step = 0;
    Engine::Ref<UI::ScenarioObject> target;
    UI::ScenarioObject* sObject() const override { return target.Get(); }
    void sObject(UI::ScenarioObject* value) override { target = value; }
    int varId() const override { return 0; }
    int Step() const override { return step; }
    int StepIndex() const override { return 0; }
    void StepIndex(int) override {}
    Engine::GameObject* ViewObject() const override { return GetGameObject(); }
    Engine::Component& AsComponent() override { return *this; }
    void Play() override {}
    void End() override {}
};

class FakeBattleWindow : public IBattleGuideWindow {
public:
    UI::ScenarioObject* HeroCellOf(const void* unit) override {
        const auto it = heroes.find(unit);
        return it == heroes.end() ? nullptr : it->second;
    }
    bool HasLordSkills() const override { return true; }
    bool LordSkillCellsReady() const override { return !skills.empty(); }
    UI::ScenarioObject* LordSkillCellOf(int id) override {
        const auto it = skills.find(id);
        return it == skills.end() ? nullptr : it->second;
    }
    void ShowWindow(bool value) override { shown.push_back(value); }

    std::map<const void*, UI::ScenarioObject*> heroes;
    std::map<int, UI::ScenarioObject*> skills;
    std::vector<bool> shown;
};

class BattleGuideTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::GameObject* host = Engine::GameObject::Create("BattleUI");
        guide = host->AddComponent<BattleGuide>();
        guide->ui = &window;
        // The guide's space is the screen's, shifted: a point lands where the camera says.
        guide->camera = [](Engine::Vector2 screen) { return Engine::Vector3{screen.x, screen.y, 5.f}; };
        guide->halfViewHeight = [] { return 360.f; };
        guide->playQuide = [this](int step, UI::IQuideView* view, std::function<void(int)> done) {
            quides.push_back({step, view});
            done(step);
        };
        Engine::GameObject* templates = Engine::GameObject::Create("Templates");
        templates->SetActive(false);
        Engine::GameObject* bubble = Engine::GameObject::Create("Bubble", templates);
        bubble->AddComponent<BattleGuideTalk>();
        Engine::GameObject::Create("LeftPanel", bubble);
        Engine::GameObject::Create("UpPanel", bubble);
        guide->guideTalk_profab = bubble;
    }
    void Frames(int count) { scene.RunFrames(*clock, count, 0.1); }
    Engine::GameObject* Bubble() const {
        return guide->talkList.empty() ? nullptr : guide->talkList.back().Get();
    }

    Engine::Scene scene;
    std::shared_ptr<Engine::VirtualClockSource> clock = Engine::Time::UseVirtualClock();
    FakeBattleWindow window;
    BattleGuide* guide = nullptr;
    std::vector<std::pair<int, UI::IQuideView*>> quides;
};

TEST_F(BattleGuideTest, AnEnemysFlippedBubbleSitsLeftAndBelowUnderTheCeilingAndFadesOnce) {
    int completed = 0;
    guide->ShowGuideTalk(
        {"Lu Bu", "lubu", 5}, {100.f, 50.f}, false, "Who dares?", [&completed] { ++completed; }, 2.f, true,
        "");
    Engine::GameObject* bubble = Bubble();
    ASSERT_TRUE(bubble);
    EXPECT_FLOAT_EQ(bubble->LocalPosition().x, 70.f);
    EXPECT_FLOAT_EQ(bubble->LocalPosition().y, 30.f);
    EXPECT_FLOAT_EQ(bubble->LocalPosition().z, 0.f);
    EXPECT_TRUE(bubble->FindChild("LeftPanel")->ActiveSelf());
    EXPECT_FALSE(bubble->FindChild("UpPanel")->ActiveSelf());
    auto* fade = bubble->GetComponent<Engine::TweenAlpha>();
    ASSERT_TRUE(fade);
    EXPECT_FLOAT_EQ(fade->duration, 2.f);
    EXPECT_FLOAT_EQ(guide->delyTimer, 0.f);
    Frames(25);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Bubble(), nullptr) << "destroyed at its fade's end";

    // A speaker high on the screen: the bubble stops below the top margin.
    guide->ShowGuideTalk({"Zhao Yun", "zhaoyun", 4}, {0.f, 400.f}, true, "Forward!", {}, 1.f, false, "");
    ASSERT_TRUE(Bubble());
    EXPECT_FLOAT_EQ(Bubble()->LocalPosition().x, 30.f);
    EXPECT_FLOAT_EQ(Bubble()->LocalPosition().y, 360.f - BattleGuide::kTopMargin);
}

TEST_F(BattleGuideTest, ASecondTalkRemovesTheFirstWithoutItsCompletionAndEachTouchCompletesAgain) {
    int first = 0, second = 0;
    guide->ShowGuideTalk(
        {"A", "a", 1}, {0.f, 0.f}, true, "one", [&first] { ++first; }, 5.f, false, "");
    guide->ShowGuideTalk(
        {"B", "b", 1}, {0.f, 0.f}, true, "two", [&second] { ++second; }, 5.f, false, "");
    Frames(2);
    EXPECT_EQ(guide->talkList.size(), 1u);
    EXPECT_EQ(first, 0);
    guide->OnClickScreenEvent();
    guide->OnClickScreenEvent();
    EXPECT_EQ(second, 2);
    EXPECT_EQ(first, 0);
    EXPECT_TRUE(guide->talkList.empty());
}

TEST_F(BattleGuideTest, AnEmoticonWithoutAHolderCompletesAtOnce) {
    int completed = 0;
    guide->ShowPhiz(
        {0.f, 0.f}, 7, [&completed] { ++completed; }, true, 1.f);
    EXPECT_EQ(completed, 1);
}

TEST_F(BattleGuideTest, ALordSkillStepWaitsForTheBarsCellsThenPointsAtItsSkill) {
    Engine::GameObject* views = Engine::GameObject::Create("Views");
    auto* view = views->AddComponent<PointerView>();
    view->step = 100002;
    guide->stepMainSkills = {view};
    std::vector<int> done;
    guide->ShowMasterSkillStep(
        100002, [&done](int step) { done.push_back(step); }, 31);
    Frames(3);
    EXPECT_TRUE(quides.empty());
    Engine::GameObject* cell = Engine::GameObject::Create("Skill31");
    auto* target = cell->AddComponent<UI::ScenarioObject>();
    window.skills[31] = target;
    Frames(1);
    ASSERT_EQ(quides.size(), 1u);
    EXPECT_EQ(quides[0].first, 100002);
    EXPECT_EQ(view->sObject(), target);
    EXPECT_EQ(done, std::vector<int>{100002});
    Frames(3);
    EXPECT_EQ(quides.size(), 1u) << "pointed at once";
}

TEST_F(BattleGuideTest, ADialogueHidesTheBattleWindowAndShowsItBeforeTheCallersEnd) {
    std::function<void(int)> finish;
    guide->playDialogue = [&finish](int, std::function<void(int)> done) { finish = std::move(done); };
    std::vector<bool> shownAtEnd;
    guide->ShowDialogue(100001, [&](int) { shownAtEnd = window.shown; });
    EXPECT_EQ(window.shown, std::vector<bool>{false});
    ASSERT_TRUE(finish);
    finish(100001);
    EXPECT_EQ(shownAtEnd, (std::vector<bool>{false, true}));
}

TEST_F(BattleGuideTest, ADialogueThatEndsAtOnceLeavesTheBattleWindowShown) {
    // The scenario player has no row for the step: it completes inside the call.
    guide->playDialogue = [](int step, std::function<void(int)> done) { done(step); };
    int ended = 0;
    guide->ShowDialogue(100009, [&ended](int) { ++ended; });
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(window.shown, (std::vector<bool>{false, true}));
}

} // namespace
} // namespace Vek::Module::Guide
