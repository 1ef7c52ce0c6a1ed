/*
 * Drives the crawler's window exploring over small windows built by the fixture and judges it by
 * click counts. A test adds windows and buttons, starts the HandleNewView coroutine with a shared
 * flag, runs virtual frames through Seconds, then reads the flag and the counts. Counts are keyed
 * by object path, so objects that must be told apart need different paths. The later tests call
 * the list, method name and limit helpers directly and run no frames.
 */
#include "tests/devtools/crawler/CrawlerKit.h"

#include "engine/ui/UIAtlas.h"
#include "engine/ui/UISprite.h"
#include "widgets/controls/TabButton.h"

namespace Vek::Module::DevTools {
namespace {

using Engine::GameObject;

class CrawlerExploreTest : public CrawlerFixture {
protected:
    void SetUp() override {
        // The base set-up has to come first: it creates the crawler that the next lines
        // dereference.
        CrawlerFixture::SetUp();
        // Cleared before Init, so that Init already finds the value the tests run with.
        crawler->Scroll = false;
        crawler->Init();
    }

    // Builds a close button that also carries a background sprite. Its atlas has a name but no
    // texture and no sprite entries, so a backdrop can be told here by names, components or
    // handler, not by its picture.
    GameObject* Backdrop(GameObject* parent) {
        GameObject* backdrop = AddButton(parent, "Shade", crawler, "OnClose");
        auto* sprite = backdrop->AddComponent<Engine::UISprite>();
        sprite->atlas = std::make_shared<Engine::UIAtlas>();
        sprite->atlas->name = "CommonBackAtlas";
        sprite->spriteName = "T_CommonUI_BG10";
        return backdrop;
    }
};

TEST_F(CrawlerExploreTest, ExploringAWindowClicksItsButtonsByTheRulesAndClosesItLast) {
    CrawlerProbeWindow* window = AddWindow("Shop");
    GameObject* object = window->GetGameObject();
    // Created first, so plain child order would click it before the others. Its handler just
    // counts and does not hide the window.
    GameObject* close = AddButton(object, "BtnClose", window, "OnCloseClick");
    std::vector<GameObject*> alike;
    // The four buttons share name, owner and method, which makes them alike. Each gets its own row
    // as parent because four siblings named "Buy" would share one path and therefore one count.
    for (int i = 0; i < 4; ++i)
        alike.push_back(AddButton(GameObject::Create("Row" + std::to_string(i), object), "Buy", window));
    GameObject* orphan = AddButton(object, "Orphan", nullptr);
    GameObject* tab = GameObject::Create("Tab", object);
    tab->AddComponent<Widgets::TabButton>();
    Counted(tab);
    // Counted replaces the whole click handler, so the target can be emptied only after it. The
    // tab then has a handler without a target, as the orphan has, yet a click is expected.
    Engine::UIEventListener::Get(tab)->onClick.target = Engine::Ref<Engine::Component>();
    GameObject* hidden = AddButton(object, "Hidden", window);
    hidden->SetActive(false);

    // The coroutine goes on over later frames, so it reports its end through this shared flag and
    // not through a return value.
    auto flag = std::make_shared<BOOL>();
    crawler->StartRoutine(crawler->HandleNewView(flag, window, 1, nullptr));
    Seconds(60);
    ASSERT_TRUE(flag->b);
    EXPECT_EQ(Clicks(tab), 1) << "a tab is clicked whatever its handlers";
    // Buttons 0, 1 and 2 use up the limit of three alike; button 3 is passed over.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Clicks(alike[i]), i < 3 ? 1 : 0) << "button " << i;
    EXPECT_EQ(Clicks(orphan), 0) << "a handler without a target is not clicked";
    EXPECT_EQ(Clicks(hidden), 0);
    EXPECT_EQ(Clicks(close), 1) << "the close button is clicked once, at the end";
    // The key is the qualified class name, not the object's name "Shop", so differently named
    // windows of one class share a count.
    EXPECT_EQ(crawler->viewTimes["Vek::Module::DevTools::CrawlerProbeWindow"], 1);
}

TEST_F(CrawlerExploreTest, AWindowClassOpenedASecondTimeIsOnlyClosed) {
    CrawlerProbeWindow* first = AddWindow("Bag");
    // The call is more than a question: it records one opening of the class. The window added next
    // has another name but the same class, so it comes as the second opening.
    EXPECT_TRUE(crawler->ViewNeedToHandle(first));
    CrawlerProbeWindow* again = AddWindow("Bag2");
    GameObject* close = AddButton(again->GetGameObject(), "Close", again, "Hide");
    GameObject* buy = AddButton(again->GetGameObject(), "Buy", again);
    auto flag = std::make_shared<BOOL>();
    crawler->StartRoutine(crawler->HandleNewView(flag, again, 1, nullptr));
    Seconds(5);
    EXPECT_TRUE(flag->b);
    EXPECT_EQ(Clicks(buy), 0);
    EXPECT_EQ(Clicks(close), 1);
}

TEST_F(CrawlerExploreTest, AClickThatOpensAPopupExploresItAtDepthOneAndOnlyClosesItsOwnPopups) {
    CrawlerProbeWindow* window = AddWindow("Hero");
    GameObject* open = AddButton(window->GetGameObject(), "Open", window);
    // The button opens a popup whose own button opens a third window.
    Engine::GameObject* opener = open;
    opener->GetComponent<Engine::UIButton>()->onClick.emplace_back(
        [this] {
            // Keeps a repeated click from adding a second popup with the same path, which would
            // merge their counts.
            if (windows->FindChild("Popup")) return;
            CrawlerProbeWindow* popup = AddWindow("Popup");
            AddButton(popup->GetGameObject(), "Close", popup, "OnClose");
            GameObject* deeper = AddButton(popup->GetGameObject(), "Deeper", popup);
            deeper->GetComponent<Engine::UIButton>()->onClick.emplace_back(
                [this] {
                    // Added to the window root, beside the popup and not inside it, which is why
                    // the paths checked below are flat.
                    CrawlerProbeWindow* third = AddWindow("Third");
                    AddButton(third->GetGameObject(), "Inner", third);
                    AddButton(third->GetGameObject(), "Exit", third, "OnExit");
                },
                crawler, "OnClick");
        },
        crawler, "OnClick");

    crawler->SameViewOpenTime = 3; // the three windows share one class here
    auto flag = std::make_shared<BOOL>();
    // The depth falls by one with each window opened: Hero is explored at 2, Popup at 1, and Third
    // arrives at 0, where its "Inner" button is left alone and its "Exit" is clicked.
    crawler->StartRoutine(crawler->HandleNewView(flag, window, 2, nullptr));
    Seconds(90);
    ASSERT_TRUE(flag->b);
    // The popups are created inside handlers, so the test has no pointers to them and looks their
    // counts up by path.
    EXPECT_EQ(clicks["MainRoot/UIRoot-Mix/Popup/Deeper"], 1) << "depth 2 explores the popup";
    EXPECT_EQ(clicks["MainRoot/UIRoot-Mix/Third/Inner"], 0) << "depth 0 is only closed";
    EXPECT_EQ(clicks["MainRoot/UIRoot-Mix/Third/Exit"], 1);
}

TEST_F(CrawlerExploreTest, ButtonsThatAppearAfterAClickComeNextWithTheBackdropLast) {
    CrawlerProbeWindow* window = AddWindow("Forge");
    GameObject* object = window->GetGameObject();
    GameObject* first = AddButton(object, "First", window);
    GameObject* second = AddButton(object, "Second", window);
    // The list holds what was known before the popup appeared; the popup's two buttons are missing
    // from it on purpose.
    ObjectRefs buttons{first, second};
    GameObject* popup = GameObject::Create("Popup", object);
    GameObject* backdrop = Backdrop(popup);
    GameObject* ok = AddButton(popup, "Ok", window);
    int index = 0;
    // With index 0, "First" is the button just handled. The new ones go in right behind it, giving
    // First, Ok, Shade, Second: Ok precedes the backdrop although it was created after it.
    AutoGuideImperial::InsertNewBtn(buttons, index, object);
    ASSERT_EQ(buttons.size(), 4u);
    EXPECT_EQ(buttons[1].Get(), ok);
    EXPECT_EQ(buttons[2].Get(), backdrop);
    EXPECT_EQ(buttons[3].Get(), second);

    // The backdrop was clicked and closed its popup: it leaves the list and the index steps back.
    popup->SetActive(false);
    // Index 2 is the backdrop's place. Dropping it leaves First, Ok, Second, and index 1 makes the
    // next step land on Second; without the step back, Second would be skipped.
    index = 2;
    AutoGuideImperial::InsertNewBtn(buttons, index, object);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(buttons.size(), 3u);
}

TEST_F(CrawlerExploreTest, CloseHandlersAreKnownByTheirMethodNames) {
    struct Case {
        const char* method;
        bool closes;
    };
    // "Hide" closes but "OnHide" does not, so that word is not accepted as a mere part of a name.
    // Close and exit are found inside longer names and in either case, and the spelling "Colse"
    // counts too.
    for (const Case& c :
         {Case{"Hide", true}, Case{"OnHide", false}, Case{"OnCloseClick", true}, Case{"OnColseBtn", true},
          Case{"close", true}, Case{"ExitBattle", true}, Case{"onexit", true}, Case{"OnBuy", false}})
        EXPECT_EQ(AutoGuideImperial::MethodToClose(c.method), c.closes) << c.method;

    CrawlerProbeWindow* window = AddWindow("Mail");
    GameObject* both = AddButton(window->GetGameObject(), "Both", window, "OnClose");
    both->GetComponent<Engine::UIButton>()->onClick.emplace_back([] {}, window, "Hide");
    AddButton(window->GetGameObject(), "Read", window, "OnRead");
    // The result has one entry per closing handler, not per button: "Both" has two and is listed
    // twice, so a caller must cope with duplicates.
    EXPECT_EQ(AutoGuideImperial::GetCloseBtn(window), (std::vector<GameObject*>{both, both}));
}

TEST_F(CrawlerExploreTest, SameKindHandlersAndNamesAreCountedAgainstTheLimit) {
    std::vector<Engine::EventDelegate> handlers;
    CrawlerProbeWindow* window = AddWindow("List");
    for (int i = 0; i < 4; ++i) handlers.emplace_back([] {}, window, "OnPick");
    // The last handler is compared with those before it. Four handlers give three earlier ones,
    // which is still allowed; the fifth has four and exceeds the limit. Here true means too many.
    EXPECT_FALSE(crawler->CheckSameKindDelegate(handlers)) << "three earlier ones are not above the limit";
    handlers.emplace_back([] {}, window, "OnPick");
    EXPECT_TRUE(crawler->CheckSameKindDelegate(handlers));

    std::map<std::string, int, std::less<>> counts;
    GameObject* pick = AddButton(window->GetGameObject(), "Pick", window);
    // Each call also adds to the caller's map, so asking has an effect: three calls pass and the
    // fourth is refused. True means go on, the reverse of the check above.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(crawler->BtnNeedToHandle(counts, pick));
    EXPECT_FALSE(crawler->BtnNeedToHandle(counts, pick));
}

} // namespace
} // namespace Vek::Module::DevTools
