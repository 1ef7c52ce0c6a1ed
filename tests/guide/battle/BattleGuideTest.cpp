/*
 * Drives the battle guide overlay on a virtual clock and checks its talk bubbles, pointer steps
 * and dialogues. The fixture gives the guide a bubble template and replaces its camera, view
 * height and pointer player with lambdas, while a fake window supplies the cells it points at.
 * Tests call the guide, run frames of 0.1 seconds and read the result from talkList, the recorded
 * pointer calls and the window's record of being shown or hidden. The colour table is static and
 * outlives a test, so TearDown() clears it.
 */
#include "guide/battle/BattleGuide.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "ui/util/ColorUtil.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace Vek::Module::Guide {
namespace {

// Differs from the white of the other entries in the colour table, so a match proves which entry
// was picked.
constexpr Engine::Color kGuideBlue{0.f, 0.f, 1.f, 1.f};

// A lord-skill pointer view that is no template's.
class PointerView : public Engine::CloneableComponent<PointerView>, public UI::IQuideView {
public:
    int step = 0;
    Engine::Ref<UI::ScenarioObject> target;
    UI::ScenarioObject* sObject() const override { return target.Get(); }
    // The guide hands over the object to point at through this setter, and the test reads it back
    // with sObject().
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

// Answers from maps that a test fills, so a cell appears exactly when the test adds it. An unknown
// unit or skill id gives null.
class FakeBattleWindow : public IBattleGuideWindow {
public:
    UI::ScenarioObject* HeroCellOf(const void* unit) override {
        const auto it = heroes.find(unit);
        return it == heroes.end() ? nullptr : it->second;
    }
    bool HasLordSkills() const override { return true; }
    // A single entry makes the whole bar ready, so adding one skill is enough to let a waiting
    // step go on.
    bool LordSkillCellsReady() const override { return !skills.empty(); }
    UI::ScenarioObject* LordSkillCellOf(int id) override {
        const auto it = skills.find(id);
        return it == skills.end() ? nullptr : it->second;
    }
    // Calls are kept in order rather than as a last state, so a test can tell hiding and then
    // showing from the reverse.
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
        // The top edge lies at y 360, so a speaker at y 400 is above the view and forces the
        // bubble down.
        guide->halfViewHeight = [] { return 360.f; };
        // Records the call and completes it before returning, so a step's own completion has run
        // by the end of the frame that points.
        guide->playQuide = [this](int step, UI::IQuideView* view, std::function<void(int)> done) {
            quides.push_back({step, view});
            done(step);
        };
        Engine::GameObject* templates = Engine::GameObject::Create("Templates");
        // The template stays under an inactive parent, so it does not show itself. Bubbles are
        // copies of it: one can be destroyed and the next talk still finds its template.
        templates->SetActive(false);
        Engine::GameObject* bubble = Engine::GameObject::Create("Bubble", templates);
        bubble->AddComponent<BattleGuideTalk>();
        AddPanel<LeftPanel>(*bubble, "LeftPanel");
        AddPanel<UpPanel>(*bubble, "UpPanel");
        guide->guideTalk_profab = bubble;
    }
    void TearDown() override { Utils::ColorUtil::InitializeColorData(std::nullopt); }
    // A layout of the bubble: its parts, and markers whose x tells the own hero's
    // places (positive) from an enemy's (negative).
    template <class Panel>
    static void AddPanel(Engine::GameObject& bubble, const char* name) {
        Engine::GameObject* panel = Engine::GameObject::Create(name, &bubble);
        panel->AddComponent<Panel>();
        panel->AddComponent<Engine::UIWidget>();
        Engine::GameObject::Create("Name", panel)->AddComponent<Engine::UILabel>();
        Engine::GameObject::Create("Information", panel)->AddComponent<Engine::UILabel>();
        Engine::GameObject::Create("Bg", panel)->AddComponent<Engine::UISprite>();
        Engine::GameObject::Create("Head", panel)->AddComponent<Engine::UISprite>();
        float x = 1.f;
        // The postfix increment numbers the places in order: name 1, information 2, background 3,
        // head 4. The left ones below run from -1 to -4 in the same order, so one x value tells
        // both the side and the part.
        for (const char* marker : {"rightHerNamePos", "rightInformationPos", "rightBgPos", "rightHeadPos"})
            Engine::GameObject::Create(marker, panel)->SetLocalPosition({x++, 0.f, 0.f});
        x = -1.f;
        for (const char* marker : {"leftHerNamePos", "leftInformationPos", "leftBgPos", "leftHeadPos"})
            Engine::GameObject::Create(marker, panel)->SetLocalPosition({x--, 0.f, 0.f});
    }
    static float PartX(Engine::GameObject& panel, const char* part) {
        return panel.FindChild(part)->LocalPosition().x;
    }
    // Each frame lasts 0.1 seconds, so ten of them make one second of fade.
    void Frames(int count) { scene.RunFrames(*clock, count, 0.1); }
    // The newest bubble, or null when the list is empty or its last reference no longer has an
    // object.
    Engine::GameObject* Bubble() const {
        return guide->talkList.empty() ? nullptr : guide->talkList.back().Get();
    }

    // A member, so the scene exists before SetUp() creates the first object.
    Engine::Scene scene;
    std::shared_ptr<Engine::VirtualClockSource> clock = Engine::Time::UseVirtualClock();
    FakeBattleWindow window;
    BattleGuide* guide = nullptr;
    std::vector<std::pair<int, UI::IQuideView*>> quides;
};

TEST_F(BattleGuideTest, AnEnemysFlippedBubbleSitsLeftAndBelowUnderTheCeilingAndFadesOnce) {
    Utils::ColorData colours;
    // Quality colours count from 1: Lu Bu's 5 is the fifth.
    colours.guideColors = {Engine::Color::White(), Engine::Color::White(), Engine::Color::White(),
                           Engine::Color::White(), kGuideBlue};
    Utils::ColorUtil::InitializeColorData(colours);
    int completed = 0;
    guide->ShowGuideTalk(
        {"Lu Bu", "lubu", 5}, {100.f, 50.f}, false, "Who dares?", [&completed] { ++completed; }, 2.f, true,
        "");
    Engine::GameObject* bubble = Bubble();
    ASSERT_TRUE(bubble);
    // The enemy's bubble moves 30 to the left and 20 down from the speaker: 100 - 30 = 70 and 50 -
    // 20 = 30.
    EXPECT_FLOAT_EQ(bubble->LocalPosition().x, 70.f);
    EXPECT_FLOAT_EQ(bubble->LocalPosition().y, 30.f);
    // The camera lambda returns a depth of 5, so 0 shows that the bubble does not take its depth
    // from the camera.
    EXPECT_FLOAT_EQ(bubble->LocalPosition().z, 0.f);
    EXPECT_TRUE(bubble->FindChild("LeftPanel")->ActiveSelf());
    EXPECT_FALSE(bubble->FindChild("UpPanel")->ActiveSelf());
    // The side panel, in the enemy's layout: the left places, the background mirrored.
    Engine::GameObject& side = *bubble->FindChild("LeftPanel");
    EXPECT_FLOAT_EQ(PartX(side, "Name"), -1.f);
    EXPECT_FLOAT_EQ(PartX(side, "Information"), -2.f);
    EXPECT_FLOAT_EQ(PartX(side, "Bg"), -3.f);
    EXPECT_FLOAT_EQ(PartX(side, "Head"), -4.f);
    // A negative x scale is what mirrors the background; the own hero's stays positive further
    // down.
    EXPECT_LT(side.FindChild("Bg")->LocalScale().x, 0.f);
    EXPECT_EQ(side.FindChild("Head")->GetComponent<Engine::UISprite>()->spriteName, "bg_lubu");
    EXPECT_EQ(side.FindChild("Name")->GetComponent<Engine::UILabel>()->text(), "Lu Bu");
    EXPECT_EQ(side.FindChild("Name")->GetComponent<Engine::UILabel>()->color, kGuideBlue)
        << "the guide colour of the speaker's quality colour";
    auto* words = side.FindChild("Information")->GetComponent<Engine::UILabel>();
    Frames(3);
    EXPECT_EQ(words->text(), "Who") << "typed out a letter a frame";
    auto* fade = bubble->GetComponent<Engine::TweenAlpha>();
    ASSERT_TRUE(fade);
    EXPECT_FLOAT_EQ(fade->duration, 2.f);
    EXPECT_FLOAT_EQ(guide->delyTimer, 0.f);
    // With the three frames above this makes 2.8 seconds, past the 2 second fade, so the
    // completion has run without a touch.
    Frames(25);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Bubble(), nullptr) << "destroyed at its fade's end";

    // A speaker high on the screen: the bubble stops below the top margin.
    guide->ShowGuideTalk({"Zhao Yun", "zhaoyun", 4}, {0.f, 400.f}, true, "Forward!", {}, 1.f, false, "");
    ASSERT_TRUE(Bubble());
    // The own hero's bubble moves the other way: 0 + 30 = 30.
    EXPECT_FLOAT_EQ(Bubble()->LocalPosition().x, 30.f);
    // The speaker's y of 400 is beyond the half height of 360, so the height comes from the
    // ceiling and not from the speaker.
    EXPECT_FLOAT_EQ(Bubble()->LocalPosition().y, 360.f - BattleGuide::kTopMargin);
    // Unflipped, the own hero's: the upper panel in the right places, the background upright.
    Engine::GameObject& upper = *Bubble()->FindChild("UpPanel");
    EXPECT_TRUE(upper.ActiveSelf());
    EXPECT_FALSE(Bubble()->FindChild("LeftPanel")->ActiveSelf());
    EXPECT_FLOAT_EQ(PartX(upper, "Name"), 1.f);
    EXPECT_FLOAT_EQ(PartX(upper, "Head"), 4.f);
    EXPECT_GT(upper.FindChild("Bg")->LocalScale().x, 0.f);
    EXPECT_EQ(upper.FindChild("Head")->GetComponent<Engine::UISprite>()->spriteName, "bg_zhaoyun");
}

// Both fades last 5 seconds and only 0.2 seconds pass, so no completion here can come from a fade.
// The first talk's callback is dropped together with its bubble.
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
    // The completion stays stored after it has run, so the second touch runs it again and the
    // count reaches 2. A callback given to ShowGuideTalk() must therefore bear being called more
    // than once.
    guide->OnClickScreenEvent();
    EXPECT_EQ(second, 2);
    EXPECT_EQ(first, 0);
    EXPECT_TRUE(guide->talkList.empty());
}

// The fixture sets no emoticon holder. No frame is run, so the completion must come inside the
// call; otherwise a caller waiting for it would be stuck.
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
    // The view is found by its Step(), which has to equal the step number passed below.
    guide->stepMainSkills = {view};
    std::vector<int> done;
    // The last argument, 31, is the skill id that the guide looks up in the window once the cells
    // are ready.
    guide->ShowMasterSkillStep(
        100002, [&done](int step) { done.push_back(step); }, 31);
    // The skill map is still empty, so LordSkillCellsReady() is false and the step keeps waiting.
    Frames(3);
    EXPECT_TRUE(quides.empty());
    Engine::GameObject* cell = Engine::GameObject::Create("Skill31");
    auto* target = cell->AddComponent<UI::ScenarioObject>();
    // This entry both makes the bar ready and supplies the cell for skill 31, so the very next
    // frame points at it.
    window.skills[31] = target;
    Frames(1);
    ASSERT_EQ(quides.size(), 1u);
    EXPECT_EQ(quides[0].first, 100002);
    EXPECT_EQ(view->sObject(), target);
    EXPECT_EQ(done, std::vector<int>{100002});
    // The wait must end with the first success; a step that went on polling would add a second
    // entry here.
    Frames(3);
    EXPECT_EQ(quides.size(), 1u) << "pointed at once";
}

TEST_F(BattleGuideTest, ADialogueHidesTheBattleWindowAndShowsItBeforeTheCallersEnd) {
    std::function<void(int)> finish;
    // Keeps the completion instead of running it, so the test can look at the window while the
    // dialogue is still open.
    guide->playDialogue = [&finish](int, std::function<void(int)> done) { finish = std::move(done); };
    std::vector<bool> shownAtEnd;
    // Copies the record at the moment the caller's end runs, which proves that the window was
    // shown before it and not just some time later.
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
    // The window has to be hidden before the dialogue starts. Hidden afterwards, the record would
    // read true and then false, and the window would stay hidden with nothing left to show it.
    EXPECT_EQ(window.shown, (std::vector<bool>{false, true}));
}

} // namespace
} // namespace Vek::Module::Guide
