/*
 * Plays guide scenarios against windows of the UI fixture and checks when a highlight shows, hides
 * and ends. WindowWaitTest registers a window template for one menu, turns step configs into a
 * pipeline and hands it to the scenarios manager; the window binds the highlight to its button,
 * and a touch on that button ends the step. ScenarioMaskTest stands apart: it sends touches with
 * explicit times to a mask and records what the marked target and the message hook receive.
 */
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "guide/scenarios/GuideViews.h"
#include "guide/scenarios/ScenariosManager.h"
#include "guide/scenarios/StepParsers.h"
#include "guide/scenarios/StepPipeline.h"
#include "tests/ui/framework/UiTestFixture.h"

namespace Vek::Module::Scenarios {
namespace {

using UI::Testing::UiFixture;

// A window with one highlight that it places on its own "Button", as the windows
// with highlights do.
class HighlightWindow : public Engine::CloneableComponent<HighlightWindow, UI::Window> {
public:
    // The lookup before AddComponent keeps one marker on the button for several views or a second
    // call. The target is set before BindView, so the scenario gets a view that already has its
    // place. The window needs a child named "Button", which SetUp gives the template.
    void setView(const std::vector<UI::IQuideView*>& views, UI::IGuideScenario& vo) override {
        Engine::GameObject* button = GetGameObject()->FindChild("Button");
        for (UI::IQuideView* view : views) {
            auto* target = button->GetComponent<UI::ScenarioObject>();
            if (!target) target = button->AddComponent<UI::ScenarioObject>();
            view->sObject(target);
            vo.BindView(view->Step(), *view);
        }
    }
};

class WindowWaitTest : public UiFixture {
protected:
    static constexpr int kHighlightMenu = 41;

    void SetUp() override {
        UiFixture::SetUp();
        const UI::MenuConfig* row = menus->GetMenuConfig(kHighlightMenu);
        // A fatal failure in SetUp skips the test body, so a missing menu row stops here and is
        // not dereferenced below; TearDown still runs.
        ASSERT_TRUE(row);
        Engine::GameObject* t = Engine::GameObject::Create(row->PrefabName() + "-guide", templatesRoot);
        t->AddComponent<Engine::UIPanel>();
        t->AddComponent<HighlightWindow>();
        t->AddComponent<UI::ScenarioContainer>();
        Engine::GameObject::Create("Button", t);
        Engine::GameObject* view = Engine::GameObject::Create("Quide_11_0", t);
        view->AddComponent<ScenarioQuideView>();
        // Hidden in the template, so a view found active later was shown by its step.
        view->SetActive(false);
        // Registered under the plain prefab name; the "-guide" suffix belongs to the object's own
        // name alone.
        templates.templates[row->PrefabName()] = t;
        scenarios.Initialize();
    }
    void TearDown() override {
        scenarios.Logout();
        scenarios.Cleanup();
        UiFixture::TearDown();
    }
    // The items go into the fixture's config and not a local, so they outlive this call; a second
    // call replaces them. parseHandler is dereferenced here, so it has to be set by then.
    std::shared_ptr<StepPipeline> Pipeline(std::vector<ScenarioItemConfig> items) {
        config.items = std::move(items);
        return StepPipeline::CreateInstance(config, *ScenariosManager::parseHandler,
                                            ScenariosManager::player);
    }
    // preMenuId is the window the step waits for; with 0 there is none to wait for.
    static ScenarioItemConfig Highlight(int id, int preMenuId) {
        ScenarioItemConfig item;
        item.id = id;
        item.type = ScenarioType::PanelGuide;
        item.preMenuId = preMenuId;
        return item;
    }
    // The menu id travels in the float time field and is cut to a whole number: 40.9 opens menu
    // 40.
    static ScenarioItemConfig Opening(int id, float menu) {
        ScenarioItemConfig item;
        item.id = id;
        item.type = ScenarioType::OpenMenu;
        item.time = menu;
        return item;
    }

    ScenarioConfig config;
    ScenariosManager scenarios;
};

TEST_F(WindowWaitTest, AHighlightWaitsForItsWindowThenEndsOnATouchOfItsTarget) {
    auto pipeline = Pipeline({Highlight(11, kHighlightMenu)});
    int ended = 0;
    pipeline->EndHandler.Add([&ended](StepPipeline&) { ++ended; });
    scenarios.Play(pipeline);
    // Three frames with the window still closed show that the step waits and does not open the
    // menu itself.
    Frame(3);
    EXPECT_FALSE(Visible(kHighlightMenu));
    OpenNow(kHighlightMenu);
    Frame(30);
    Engine::GameObject* window = Win(kHighlightMenu)->GetGameObject();
    ASSERT_TRUE(Win(kHighlightMenu)->newbieGuideBaton) << "the window holds the baton";
    Engine::GameObject* view = window->FindChild("Quide_11_0");
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->ActiveSelf()) << "the highlight shows once its window opened";
    EXPECT_EQ(ended, 0);
    // The click goes to the marker that setView put on the button. No frame runs before the
    // checks, so the step has to end inside the message.
    window->FindChild("Button")->SendMessage("OnClick");
    EXPECT_FALSE(view->ActiveSelf());
    EXPECT_EQ(ended, 1);
}

TEST_F(WindowWaitTest, AHighlightWhoseWindowIsOpenPlaysInTheSameCall) {
    OpenNow(kHighlightMenu);
    Frame(30);
    // No frame runs between Play and the check, so the view has to be shown before Play returns.
    scenarios.Play(Pipeline({Highlight(11, kHighlightMenu)}));
    EXPECT_TRUE(Win(kHighlightMenu)->GetGameObject()->FindChild("Quide_11_0")->ActiveSelf());
}

// The level-up window pauses the player over a highlight and resumes it: the highlight is
// shown again, and one touch of its target still ends it once and moves on one step.
TEST_F(WindowWaitTest, AHighlightPausedAndResumedEndsOnceOnOneTouch) {
    OpenNow(kHighlightMenu);
    Frame(30);
    // Steps 21 and 22 wait for a window that stays closed, so the pipeline rests at the step it
    // reaches. Were the touch counted twice after the resume, 21 would end too and the current
    // step would be 22.
    constexpr int kNeverOpened = 42;
    auto pipeline =
        Pipeline({Highlight(11, kHighlightMenu), Highlight(21, kNeverOpened), Highlight(22, kNeverOpened)});
    scenarios.Play(pipeline);
    Engine::GameObject* window = Win(kHighlightMenu)->GetGameObject();
    Engine::GameObject* view = window->FindChild("Quide_11_0");
    ASSERT_TRUE(view->ActiveSelf());
    scenarios.Pause();
    EXPECT_FALSE(view->ActiveSelf()) << "a pause hides the highlight";
    scenarios.Resume();
    ASSERT_TRUE(view->ActiveSelf()) << "the resume shows it again";
    window->FindChild("Button")->SendMessage("OnClick");
    EXPECT_FALSE(view->ActiveSelf());
    ASSERT_TRUE(pipeline->currentStep());
    EXPECT_EQ(pipeline->currentStep()->uuid, 21) << "the step after the highlight waits, none is skipped";
}

TEST_F(WindowWaitTest, AHighlightsHelperSpriteSlidesAndFadesInOnceWithTheCaptionOnIt) {
    Engine::GameObject* view = Engine::GameObject::Create("Quide_13_0", root);
    Engine::GameObject::Create("Img", view)->AddComponent<Engine::UISprite>();
    Engine::GameObject* helper = Engine::GameObject::Create("HelperSprite", view);
    auto* sprite = helper->AddComponent<Engine::UISprite>();
    helper->SetLocalPosition({200.f, 40.f, 0.f});
    Engine::GameObject::Create("Name", view)->AddComponent<Engine::UILabel>();
    // Added last, when the sprite, the helper and the label are there for it to find.
    auto* highlight = view->AddComponent<ScenarioQuideView>();
    highlight->Play("Tap the palace");
    EXPECT_FLOAT_EQ(helper->LocalPosition().x, 200.f - ScenarioQuideView::kHelperSlide);
    EXPECT_FLOAT_EQ(sprite->alpha(), 0.1f);
    // The label was created under the view, so finding it under the helper shows that Play moved
    // it.
    Engine::GameObject* caption = helper->FindChild("Name");
    ASSERT_TRUE(caption) << "the caption rides on the helper sprite";
    EXPECT_EQ(caption->GetComponent<Engine::UILabel>()->text(), "Tap the palace");
    Frame(40);
    EXPECT_FLOAT_EQ(helper->LocalPosition().x, 200.f);
    EXPECT_FLOAT_EQ(helper->LocalPosition().y, 40.f);
    EXPECT_FLOAT_EQ(sprite->alpha(), 1.f);
    // Shown again, it slides in again from the same place.
    highlight->End();
    highlight->Play();
    EXPECT_FLOAT_EQ(helper->LocalPosition().x, 200.f - ScenarioQuideView::kHelperSlide);
}

TEST_F(WindowWaitTest, AHighlightWithoutATargetIsEndedAtOnce) {
    int ended = 0;
    // Menu 0 gives nothing to wait for and no view is made for step 12, so the pipeline ends
    // before Play returns.
    auto pipeline = Pipeline({Highlight(12, 0)});
    pipeline->EndHandler.Add([&ended](StepPipeline&) { ++ended; });
    scenarios.Play(pipeline);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(Logged("quide.view==null step.id = 0"));
}

TEST_F(WindowWaitTest, AnOpeningOfTheHomeCityReturnsThereAndOthersOpenTheirMenu) {
    scenarios.Play(Pipeline({Opening(1, 15.0f)}));
    EXPECT_TRUE(menus->Model().isBackToImperialCity);
    EXPECT_FALSE(Visible(15));
    scenarios.Play(Pipeline({Opening(2, 40.9f)}));
    Frame(3);
    EXPECT_TRUE(Visible(40));
}

} // namespace
} // namespace Vek::Module::Scenarios

namespace Vek::Module::Scenarios {
namespace {

class ScenarioMaskTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        GuideViewServices::showSysmsg = [this](int id) { messages.push_back(id); };
        Engine::GameObject* layer = Engine::GameObject::Create("Layer", root);
        layer->AddComponent<Engine::UIPanel>()->depth(50);
        target = Engine::GameObject::Create("Target", layer);
        target->AddComponent<Engine::UIWidget>()->SetDimensions(100, 100);
        target->AddComponent<Engine::UICollider>();
        marker = target->AddComponent<UI::ScenarioObject>();
        marker->index = 4;
        marker->OnClickHandler.Add([this](int index) { reports.push_back(index); });
        // A touch target above it without the marker: the walk goes on below it.
        Engine::GameObject* cover = Engine::GameObject::Create("Cover", layer);
        cover->AddComponent<Engine::UIWidget>()->SetDimensions(100, 100);
        cover->AddComponent<Engine::UICollider>();
        // Depth 9 lifts the cover over the target at the same spot, so a touch at the centre meets
        // the unmarked collider first.
        cover->GetComponent<Engine::UIWidget>()->depth(9);
        mask = Engine::GameObject::Create("Mask", root)->AddComponent<ScenarioMask>();
    }
    void TearDown() override {
        // The hook is static and its lambda holds this; left in place it would point at a
        // destroyed fixture in later tests.
        GuideViewServices::showSysmsg = nullptr;
        UiFixture::TearDown();
    }

    Engine::GameObject* target = nullptr;
    UI::ScenarioObject* marker = nullptr;
    ScenarioMask* mask = nullptr;
    std::vector<int> reports, messages;
};

TEST_F(ScenarioMaskTest, ATouchReachesTheMarkedTargetOncePerSecondAndATouchBesideIsScolded) {
    const Engine::Vector2 centre{568.f, 320.f};
    mask->Click(centre, 10.0);
    EXPECT_EQ(reports, std::vector<int>{4});
    // 10.5 is half a second after the touch accepted at 10.0, so it is dropped with neither a
    // report nor a message; 11.2 is 1.2 seconds after it and is handled again.
    mask->Click(centre, 10.5);
    EXPECT_EQ(reports, std::vector<int>{4}) << "within a second of the accepted touch";
    mask->Click({5.f, 5.f}, 11.2);
    EXPECT_EQ(messages, std::vector<int>{kTouchBesideMessage});
    EXPECT_EQ(reports, std::vector<int>{4});
}

} // namespace
} // namespace Vek::Module::Scenarios
