/*
 * Checks the crawler's single steps: clicking, finding and closing windows, dismissing alerts,
 * starting a run and taking settings. Init records the names of the window root's present children
 * as normal windows, so a window meant to count as new is added after it. It also turns the public
 * settings into working state, so a changed setting needs a new Init. Clicks happen in later
 * frames, while the wait for them is returned at once; tests therefore check the wait first, run
 * frames, and then read the counts.
 */
#include "tests/devtools/crawler/CrawlerKit.h"

#include "battle/screen/BattleUIPanelView.h"
#include "devtools/crawler/AutoGuideSettings.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "pve/trialview/TrialRewardList.h"
#include "widgets/icons/HeadList.h"

namespace Vek::Module::DevTools {
namespace {

using Engine::GameObject;

class CrawlerPrimitivesTest : public CrawlerFixture {
protected:
    // A dragged list under the window: its panel and scroll view, and one item in it.
    GameObject* ListItem(GameObject* window, bool inHeadList) {
        GameObject* list = GameObject::Create("List", window);
        list->AddComponent<Engine::UIPanel>();
        list->AddComponent<Engine::UIScrollView>()->movement = Engine::UIScrollView::Movement::Vertical;
        GameObject* holder = list;
        if (inHeadList) {
            // The extra level with a HeadList component is the sole difference between the two
            // kinds of list.
            holder = GameObject::Create("Heads", list);
            holder->AddComponent<CommonUI::HeadList>();
        }
        GameObject* item = GameObject::Create("Item", holder);
        // The item stands 300 below the list's origin, so bringing it to the centre moves the list
        // up by 300.
        item->SetLocalPosition({0.f, -300.f, 0.f});
        item->AddComponent<Engine::UIDragScrollView>();
        return Counted(item);
    }
};

TEST_F(CrawlerPrimitivesTest, AClicksWaitIsTheScreenshotWaitAndTheCallersPlusTheScrollWaitInAList) {
    struct Case {
        bool screenshot;
        bool inList;
        float wait;
    };
    // The waits add up: 2 from the caller, 1 more with screenshots and 0.5 more in a list, so both
    // together give 2 + 1 + 0.5 = 3.5.
    for (const Case& c :
         {Case{false, false, 2.f}, Case{false, true, 2.5f}, Case{true, false, 3.f}, Case{true, true, 3.5f}}) {
        // Each round rebuilds objects under the same paths, so counts left from the round before
        // would be added to the new ones.
        clicks.clear();
        crawler->Screenshot = c.screenshot;
        // Needed in every round, since Init derives the screenshot wait from the flag just set.
        crawler->Init();
        GameObject* window = AddWindow("Window")->GetGameObject();
        GameObject* target =
            c.inList ? ListItem(window, false) : Counted(GameObject::Create("Plain", window));
        EXPECT_FLOAT_EQ(crawler->ClickAndScreenShot(target, 2.f), c.wait) << c.screenshot << c.inList;
        Seconds(3);
        EXPECT_EQ(Clicks(target), 1);
        // Removed before the next round, whose Init would otherwise record this window among the
        // normal ones.
        GameObject::DestroyImmediate(window);
    }
    // A null target is accepted and costs no wait.
    EXPECT_EQ(crawler->ClickAndScreenShot(nullptr, 2.f), 0.f);
}

TEST_F(CrawlerPrimitivesTest, AnItemOfAHeroHeadListIsClickedWhereItStandsButOthersAreScrolledIntoView) {
    crawler->Init();
    for (bool inHeadList : {false, true}) {
        clicks.clear();
        GameObject* window = AddWindow("Window")->GetGameObject();
        GameObject* item = ListItem(window, inHeadList);
        GameObject* list = window->FindChild("List");
        EXPECT_FLOAT_EQ(crawler->ClickAndScreenShot(item, 2.f), 2.5f)
            << "the wait counts the scroll either way";
        Seconds(4);
        EXPECT_EQ(Clicks(item), 1);
        // Scrolling moves the list and not the item, so the list's own position tells whether it
        // happened: 0 means it stayed, about 300 means the item was centred. The tolerance allows
        // for a spring that comes close without landing exactly.
        if (inHeadList)
            EXPECT_FLOAT_EQ(list->LocalPosition().y, 0.f);
        else
            EXPECT_NEAR(list->LocalPosition().y, 300.f, 0.5f) << "the list springs the item to its centre";
        GameObject::DestroyImmediate(window);
    }
}

TEST_F(CrawlerPrimitivesTest, WindowsAreTheRootsChildrenBeyondTheRecordedAndIgnoredOnes) {
    crawler->Init();
    EXPECT_EQ(crawler->normalWindowsName, (Names{"MainUI"}));
    EXPECT_EQ(crawler->GetNewWindow(crawler->normalWindowsName), nullptr);
    // Mouse puts the crawler's marker under the window root, where it must not be taken for a
    // window.
    crawler->Mouse();
    GameObject::Create("WarnTipPanel", windows);
    EXPECT_FALSE(crawler->CheckNewWindow(crawler->normalWindowsName))
        << "the marker and the tip are no windows";
    CrawlerProbeWindow* first = AddWindow("First");
    CrawlerProbeWindow* second = AddWindow("Second");
    GameObject::Create("WaringPanel", windows);
    AddWindow("KeptHidden")->GetGameObject()->SetActive(false);
    // The last child that counts wins. Two children follow "Second", but one has an ignored name
    // and the other is inactive.
    EXPECT_EQ(crawler->GetNewWindow(crawler->normalWindowsName), second) << "a hidden window is not open";
    EXPECT_EQ(crawler->GetUpperWindow(), second);
    // The argument lists object names to leave out; with "Second" among them the search falls back
    // to "First".
    EXPECT_EQ(crawler->GetNewWindow({"MainUI", "Second"}), first);
}

TEST_F(CrawlerPrimitivesTest, ClosingANewWindowTellsHowLongToWaitByItsKind) {
    crawler->Init();
    EXPECT_EQ(crawler->CloseNewWindow(crawler->normalWindowsName), 0);

    CrawlerProbeWindow* plain = AddWindow("Plain");
    Seconds(1); // windows refuse a close right after they open
    // A wait of 0 does not mean that nothing was closed: the window is hidden within this very
    // call. Hiding also takes it off the root, so later calls do not find it again.
    EXPECT_EQ(crawler->CloseNewWindow(crawler->normalWindowsName), 0);
    EXPECT_EQ(plain->hides, 1);

    auto* rewards = GameObject::Create("Rewards", windows)->AddComponent<Trial::TrialRewardList>();
    int closed = 0;
    rewards->OnClose.Add([&closed] { ++closed; });
    Seconds(1);
    // The reward list asks for 3 seconds, where an ordinary window asks for none.
    EXPECT_EQ(crawler->CloseNewWindow(crawler->normalWindowsName), 3);
    EXPECT_EQ(closed, 1) << "a reward list closes through its own close action";

    // Added last, so it is the uppermost window even if the reward list still stands under the
    // root; the handler above merely counts.
    GameObject::Create("BattleUIPanel", windows)->AddComponent<Battle::BattleUIPanelView>();
    EXPECT_EQ(crawler->CloseNewWindow(crawler->normalWindowsName), 10);
}

TEST_F(CrawlerPrimitivesTest, AnOpenAlertIsDismissedThroughItsCancelButtonEvenWithoutANewWindow) {
    GameObject* alert = GameObject::Create("AlertWithButtonView", windows);
    GameObject* buttons = GameObject::Create("Buttons", alert);
    GameObject* cancel = Counted(GameObject::Create("CancelButton", buttons));
    // Init runs after the alert exists and so records it as a normal window. The closing below
    // therefore cannot come from finding a new window.
    crawler->Init();
    EXPECT_EQ(crawler->CheckAlert(), 2);
    // The result is 0 because no window is new, yet the call has started a second closing of the
    // alert.
    EXPECT_EQ(crawler->CloseNewWindow(crawler->normalWindowsName), 0);
    Seconds(1);
    EXPECT_EQ(Clicks(cancel), 2) << "both checks started a closing";
    // An inactive alert does not count as open, so no wait is asked for.
    alert->SetActive(false);
    EXPECT_EQ(crawler->CheckAlert(), 0);
}

TEST_F(CrawlerPrimitivesTest, ARunSetsTheTimeScaleAndTheScreenshotWait) {
    crawler->timeScale = 3.f;
    // A leftover count from an earlier run, which Init has to clear; otherwise old openings would
    // use up the limits of the new run.
    crawler->viewTimes["Old"] = 4;
    crawler->Init();
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 3.f);
    EXPECT_EQ(crawler->screenShotWaitTime, 0);
    EXPECT_TRUE(crawler->viewTimes.empty());
    crawler->Screenshot = true;
    crawler->Init();
    EXPECT_EQ(crawler->screenShotWaitTime, 1);
    // The caller's 2 plus the screenshot wait of 1.
    EXPECT_EQ(crawler->ScreenShotWaiting(2), 3);
}

TEST_F(CrawlerPrimitivesTest, SettingsComeFromTheScenesTextsAndABadValueKeepsTheDefault) {
    // Settings arrive as texts and are written straight to the fields. "fast" is no number, so
    // timeScale keeps its default of 2, and the entry listed after it still takes effect.
    ApplyGuideSettings(*crawler, {{"RecursiveDepth", "2"},
                                  {"Screenshot", "true"},
                                  {"scrollTime", "0.25"},
                                  {"timeScale", "fast"},
                                  {"EndMainUI", "1"}});
    EXPECT_EQ(crawler->RecursiveDepth, 2);
    EXPECT_TRUE(crawler->Screenshot);
    EXPECT_FLOAT_EQ(crawler->scrollTime, 0.25f);
    EXPECT_FLOAT_EQ(crawler->timeScale, 2.f);
    EXPECT_EQ(crawler->EndMainUI, 1);
}

} // namespace
} // namespace Vek::Module::DevTools
