/*
 * Checks the tab, page-dot and pager controls, from single buttons up to lists built from a
 * template. Tabs talk through one shared select signal: a click dispatches the tab's id, and
 * listening tabs compare it with their own to take the selected or unselected look. The fixture
 * listens to the same signal and records the ids in `dispatched`, so a test can tell a real
 * selection from a click that was ignored. Layout tests compare sizes and positions worked out
 * from the template's dimensions, and the pager test carries its page from one drag to the next.
 */
#include "ListTestScene.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "widgets/controls/ColorIdLabel.h"
#include "widgets/controls/CommonUISignal.h"
#include "widgets/controls/PagePoints.h"
#include "widgets/controls/TabButton.h"
#include "widgets/controls/TabButtonList.h"
#include "widgets/controls/TabMarks.h"
#include "widgets/controls/UIDragScrollPage.h"
#include "widgets/controls/UISound.h"

#include <string>
#include <vector>

namespace Vek::Module::Widgets {
namespace {

using Engine::GameObject;

// A caption that keeps the ids it is given, as a colour label of the icon folder does.
class IdCaption : public Engine::CloneableComponent<IdCaption, Engine::UILabel>, public IColorIdLabel {
public:
    void MGradientId(int id) override { gradientId = id; }
    void MColorId(int id) override { colorId = id; }
    // Starting at -1 keeps an id that was never set apart from the valid id 0, which both looks
    // use.
    int gradientId = -1;
    int colorId = -1;
};

class TabControlsTest : public Testing::SceneTest {
protected:
    // The base set-up runs first, then the recorder subscribes. The lambda holds `this`, so it
    // must be removed before the fixture goes away.
    void SetUp() override {
        SceneTest::SetUp();
        listenerId =
            CommonUISignal::tabButtonSelectSignal().AddListener([this](int id) { dispatched.push_back(id); });
    }
    // The signal and the sound player are static and outlive the test. A listener or player left
    // behind would call into a destroyed fixture or into locals of a finished test.
    void TearDown() override {
        CommonUISignal::tabButtonSelectSignal().RemoveListener(listenerId);
        UISound::SetPlayer({});
        SceneTest::TearDown();
    }
    // Builds a complete tab by hand, with its two backgrounds and a caption that records ids. The
    // height matters to the tests that stack tabs.
    TabButton* MakeTab(int id, GameObject* parent, int height = 60) {
        GameObject* object = GameObject::Create("Tab" + std::to_string(id), parent);
        object->AddComponent<Engine::UIWidget>()->SetDimensions(120, height);
        auto* tab = object->AddComponent<TabButton>();
        tab->id = id;
        tab->lightBg = GameObject::Create("Light", object)->AddComponent<Engine::UISprite>();
        tab->darkBg = GameObject::Create("Dark", object)->AddComponent<Engine::UISprite>();
        tab->label = GameObject::Create("Label", object)->AddComponent<IdCaption>();
        return tab;
    }
    // The cast is valid because MakeTab always puts an IdCaption into `label`.
    static bool CaptionIs(const TabButton& tab, int gradientId, int colorId) {
        const auto* caption = static_cast<const IdCaption*>(tab.label);
        return caption->gradientId == gradientId && caption->colorId == colorId;
    }
    // Selected means light background on, dark one off, and caption gradient 1 with colour 0.
    static bool LooksSelected(const TabButton& tab) {
        return tab.lightBg->GetGameObject()->ActiveSelf() && !tab.darkBg->GetGameObject()->ActiveSelf() &&
               CaptionIs(tab, 1, 0);
    }
    // Unselected is the reverse, with caption gradient 0 and colour 13. It is not simply "not
    // selected": a tab with both backgrounds on matches neither check.
    static bool LooksUnselected(const TabButton& tab) {
        return !tab.lightBg->GetGameObject()->ActiveSelf() && tab.darkBg->GetGameObject()->ActiveSelf() &&
               CaptionIs(tab, 0, 13);
    }

    std::vector<int> dispatched;
    Engine::ListenerId listenerId = 0;
};

TEST_F(TabControlsTest, OneClickSelectsEveryTabWithThatIdAndReportsIt) {
    GameObject* windowA = GameObject::Create("WindowA", root);
    GameObject* windowB = GameObject::Create("WindowB", root);
    TabButton* a1 = MakeTab(1, windowA);
    TabButton* a2 = MakeTab(2, windowA);
    TabButton* b1 = MakeTab(1, windowB);
    std::vector<int> selected;
    a1->OnSelectHandler.Add([&](int id) { selected.push_back(id); });
    std::vector<std::string> sounds;
    UISound::SetPlayer([&](const std::string& clip) { sounds.push_back(clip); });

    // A press followed by a click, as a real tap sends them, must give one sound in total.
    a1->GetGameObject()->SendMessage("OnPress", true);
    a1->GetGameObject()->SendMessage("OnClick");
    EXPECT_TRUE(a1->IsTabSelect());
    EXPECT_TRUE(b1->IsTabSelect());
    EXPECT_FALSE(a2->IsTabSelect());
    EXPECT_TRUE(LooksSelected(*a1));
    EXPECT_TRUE(LooksSelected(*b1));
    EXPECT_TRUE(LooksUnselected(*a2));
    EXPECT_EQ(selected, (std::vector<int>{1}));
    EXPECT_EQ(sounds, (std::vector<std::string>{"audio_common_ui_tabbutton"}));

    // Clicking the selected tab dispatches nothing.
    a1->OnClick();
    EXPECT_EQ(dispatched, (std::vector<int>{1}));

    // A hidden window's tabs stop listening.
    windowB->SetActive(false);
    a2->OnClick();
    // While hidden, b1 did not hear the dispatch of id 2, so it keeps the selection it had.
    EXPECT_TRUE(b1->IsTabSelect());
    EXPECT_TRUE(a2->IsTabSelect());
}

TEST_F(TabControlsTest, DisabledTabReportsOnlyItsReasonAndIgnoresTheSignal) {
    TabButton* tab = MakeTab(3, root);
    tab->OnClick();
    ASSERT_TRUE(tab->IsTabSelect());
    std::vector<int> reasons;
    // The callback passed along with `false` is the reason handler; it runs with the tab's id when
    // the disabled tab is clicked.
    tab->OnEnableChange(false, [&](int id) { reasons.push_back(id); });
    EXPECT_TRUE(LooksUnselected(*tab));
    EXPECT_TRUE(tab->IsTabSelect()); // the mark is kept, only the look changes
    // Drops the 3 recorded by the first click, so the list shows what the disabled tab sends by
    // itself.
    dispatched.clear();
    tab->OnClick();
    EXPECT_EQ(reasons, (std::vector<int>{3}));
    EXPECT_TRUE(dispatched.empty());
    // An enabled tab with id 3 would be deselected by this; the disabled one does not react.
    CommonUISignal::tabButtonSelectSignal().Dispatch(4);
    EXPECT_TRUE(tab->IsTabSelect());

    tab->OnEnableChange(true);
    tab->OnClick(); // still selected: nothing, and the reason is gone
    EXPECT_EQ(reasons, (std::vector<int>{3}));
    // The same dispatch now takes effect, which shows that enabling the tab made it listen again.
    CommonUISignal::tabButtonSelectSignal().Dispatch(4);
    EXPECT_FALSE(tab->IsTabSelect());
}

TEST_F(TabControlsTest, TabBarStacksTabsDownwardsWithTheGap) {
    GameObject* barObject = GameObject::Create("Bar", root);
    barObject->AddComponent<Engine::UIWidget>();
    auto* bar = barObject->AddComponent<TabButtonList>();
    bar->tabContainer = GameObject::Create("Container", barObject)->AddComponent<Engine::UIWidget>();
    // The template lives inside the container it is copied into, so a rebuild that clears the
    // container has to spare it. It is inactive so that it does not show up as a tab.
    bar->prefab_TabButtonRed1 = MakeTab(0, bar->tabContainer->GetGameObject());
    bar->prefab_TabButtonRed1->GetGameObject()->SetActive(false);
    bar->tabTextList = {"Heroes", "Items", "Skills"};
    std::vector<int> selected;
    bar->OnSelectHandler = [&](int id) { selected.push_back(id); };
    bar->InitTabButtonList();
    bar->RestTablist(); // rebuilding never subscribes twice nor loses the template

    ASSERT_EQ(bar->buttonList.size(), 3u);
    // Three tabs of 60 with two gaps of 20 make 220; the bar's own widget takes the same height.
    EXPECT_EQ(bar->tabContainer->height(), 220);
    EXPECT_EQ(bar->tabContainer->width(), 120);
    EXPECT_EQ(barObject->GetComponent<Engine::UIWidget>()->height(), 220);
    // The third tab lies two steps of 60 + 20 below the first, hence -160.
    EXPECT_FLOAT_EQ(bar->buttonList[2]->GetGameObject()->LocalPosition().y, -160.f);
    EXPECT_EQ(bar->buttonList[1]->label->text(), "Items");
    EXPECT_EQ(bar->buttonList[2]->id, 2);

    bar->SetSelect(2);
    bar->SetSelect(2); // already selected
    // One entry covers two things: the repeated SetSelect is ignored, and the rebuild did not add
    // a second subscription.
    EXPECT_EQ(selected, (std::vector<int>{2}));
    EXPECT_EQ(dispatched, (std::vector<int>{2}));
    bar->SetToggleEnable(1, false);
    // A disabled tab cannot be selected from code either, so nothing new is dispatched.
    bar->SetSelect(1);
    EXPECT_EQ(dispatched, (std::vector<int>{2}));
}

// A plain strip shows the selected look on the chosen tab only; a tab without a look is left alone.
TEST_F(TabControlsTest, APlainStripShowsTheSelectedLookOnTheChosenTabOnly) {
    GameObject* strip = GameObject::Create("Tabs");
    std::vector<GameObject*> looks;
    for (int i = 0; i < 3; ++i)
        looks.push_back(GameObject::Create("Selected", GameObject::Create("Tab" + std::to_string(i), strip)));
    // This tab has no "Selected" child, and the strip must cope with that.
    GameObject::Create("Tab3", strip);
    MarkSelectedTab(strip, 1);
    EXPECT_FALSE(looks[0]->ActiveSelf());
    EXPECT_TRUE(looks[1]->ActiveSelf());
    EXPECT_FALSE(looks[2]->ActiveSelf());
    MarkSelectedTab(strip, 2);
    EXPECT_FALSE(looks[1]->ActiveSelf());
    EXPECT_TRUE(looks[2]->ActiveSelf());
    // A null strip is accepted; the call just has to return.
    MarkSelectedTab(nullptr, 0);
}

TEST_F(TabControlsTest, PageDotsAreCentredAndOneIsLit) {
    GameObject* dotsObject = GameObject::Create("Dots", root);
    dotsObject->AddComponent<Engine::UIWidget>();
    auto* dots = dotsObject->AddComponent<PagePoints>();
    dots->container = GameObject::Create("Container", dotsObject)->AddComponent<Engine::UIWidget>();
    GameObject* dotTemplate = GameObject::Create("Dot", dots->container->GetGameObject());
    dotTemplate->AddComponent<Engine::UIWidget>()->SetDimensions(20, 20);
    auto* templateCell = dotTemplate->AddComponent<PagePointCell>();
    templateCell->darkSprite = GameObject::Create("Dark", dotTemplate)->AddComponent<Engine::UISprite>();
    templateCell->lightSprite = GameObject::Create("Light", dotTemplate)->AddComponent<Engine::UISprite>();
    dotTemplate->SetActive(false);
    dots->prefab_PointCell = templateCell;

    dots->PageCount(5);
    ASSERT_EQ(dots->cells.size(), 5u);
    // Five dots of 20 placed 35 apart span 4 * 35 + 20 = 160.
    EXPECT_EQ(dotsObject->GetComponent<Engine::UIWidget>()->width(), 160);
    EXPECT_EQ(dots->container->width(), 160);
    std::vector<float> xs;
    for (PagePointCell* cell : dots->cells) xs.push_back(cell->GetGameObject()->LocalPosition().x);
    // The positions are dot centres around the middle of the container, so the first is at -(160 -
    // 20) / 2 = -70.
    EXPECT_EQ(xs, (std::vector<float>{-70.f, -35.f, 0.f, 35.f, 70.f}));

    dots->CurrentIdx(3);
    for (PagePointCell* cell : dots->cells) {
        // The lit sprite is switched on over the dark one, which stays visible on all dots.
        // Indexes count from 0, so 3 is the fourth dot.
        EXPECT_EQ(cell->lightSprite->GetGameObject()->ActiveSelf(), cell->Idx() == 3);
        EXPECT_TRUE(cell->darkSprite->GetGameObject()->ActiveSelf());
    }
    Frames(1);
    dots->PageCount(2); // the template sits in the container and survives rebuilds
    Frames(1);
    // The template plus two new dots; the frame before this lets the five old dots disappear.
    EXPECT_EQ(dots->container->GetGameObject()->ChildCount(), 3u);
}

TEST_F(TabControlsTest, PagerTurnsOnePageOnReleaseWithinItsPoints) {
    GameObject* pagerObject = GameObject::Create("Pager", root);
    pagerObject->AddComponent<Engine::UIWidget>();
    auto* pager = pagerObject->AddComponent<UIDragScrollPage>();
    pager->targetPoints = {{0.f, 0.f, 0.f}, {-600.f, 0.f, 0.f}, {-1200.f, 0.f, 0.f}};
    GameObject* content = GameObject::Create("Content", pagerObject);
    // The cell finds its pager among its parents when it is added, so the pager must already be in
    // place above it.
    auto* cell = content->AddComponent<UIDragScrollPageCell>();
    EXPECT_EQ(cell->mScrollPage, pager);

    struct Case {
        std::vector<float> drags;
        int pageAfter;
    };
    const std::vector<Case> cases{
        {{3.f}, 0},                    // right at the first page: stays
        {{-3.f}, 1},                   // left: next page
        {{-0.4f}, 1},                  // below the threshold
        {{-2.f, 2.f}, 1},              // both ways cancel out
        {{-1.f}, 2},      {{-1.f}, 2}, // past the last page: stays
    };
    // The cases build on each other, since the pager keeps its page: each expected value assumes
    // that the earlier drags ran in this order.
    for (const Case& c : cases) {
        pager->OnPress(true);
        for (float d : c.drags) pager->OnDrag({d, 0.f});
        pager->OnPress(false);
        EXPECT_EQ(pager->pageId, c.pageAfter);
    }
    // A drag that starts on the contents turns the pager too, past the pager's gapDist.
    cell->OnPress(true);
    // Dragging right goes back one page, here from 2 to 1.
    cell->OnDrag({4.f, 0.f});
    cell->OnPress(false);
    EXPECT_EQ(pager->pageId, 1);
    pager->GapDist(5.f);
    cell->OnPress(true);
    cell->OnDrag({4.f, 0.f});
    cell->OnPress(false);
    EXPECT_EQ(pager->pageId, 1) << "the cells' threshold is the pager's gapDist";
    pager->OnPress(true);
    // The same 4 that the cell just refused turns the page from 1 to 0 here.
    pager->OnDrag({4.f, 0.f});
    pager->OnPress(false);
    EXPECT_EQ(pager->pageId, 0) << "the pager's own drags keep their threshold";
    pager->TurnPage(1);

    Frames(200);
    // Page 1 has its point at x = -600. The pager glides there over the frames, so the check
    // allows one unit of difference.
    EXPECT_NEAR(pagerObject->LocalPosition().x, -600.f, 1.f);
}

} // namespace
} // namespace Vek::Module::Widgets
