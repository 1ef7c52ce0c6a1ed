#include "UiTestFixture.h"

namespace Vek::Module::UI::Testing {
namespace {

using Strings = std::vector<std::string>;

class WindowLifecycle : public UiFixture {};

TEST_F(WindowLifecycle, FirstOpenShowAndOwnCloseRunInOrder) {
    progress.logined = false; // no home-city fallback after the last close
    menus->OpenMenu(43);      // popup, destroyed on its own close
    Frame();                  // served: instantiated (created before it has its menu id) and shown
    EXPECT_EQ(Events(), (Strings{"Init:0", "OnAwake:0", "OnSetData:43", "OnSetParameters:43", "OnShow:43",
                                 "menuOpenSignal:43"}));
    Events().clear();
    Frame(); // the component starts: deferred show, open finish (no tween)
    EXPECT_EQ(EventsOf(43),
              (Strings{"AddListener", "OnDeferShow", "OnOpenFinish", "menuOpenFinishSignal", "OnStart"}));
    Events().clear();
    menus->CloseMenu(43);
    Frame(); // destruction happens at the end of the frame
    EXPECT_EQ(EventsOf(43), (Strings{"ResetData", "OnDeferHide", "OnCloseFinish", "menuCloseFinishSignal",
                                     "menuCloseSignal", "RemoveListener"}));
    EXPECT_EQ(Win(43), nullptr);
    EXPECT_EQ(context.added, (Strings{"popD"})); // registered once, on the first open
}

TEST_F(WindowLifecycle, ReopenOfAStartedWindowFinishesInsideShow) {
    OpenNow(40); // kept when closed (DontDestroy)
    Frame();
    menus->CloseMenu(40);
    Frame();
    ASSERT_NE(Win(40), nullptr);
    EXPECT_FALSE(Visible(40));
    Events().clear();
    menus->OpenMenu(40);
    Frame();
    EXPECT_EQ(EventsOf(40), (Strings{"OnSetData", "OnSetParameters", "AddListener", "OnShow", "OnDeferShow",
                                     "OnOpenFinish", "menuOpenFinishSignal", "menuOpenSignal"}));
}

TEST_F(WindowLifecycle, CloseClicksAreDebouncedForThreeTenthsOfASecond) {
    // A window not made by the manager (menu id 0): clicks run OnHide only.
    GameObject* object = GameObject::Create("Loose", root);
    object->AddComponent<Engine::UIPanel>();
    auto* window = object->AddComponent<RecordingWindow>();
    Events().clear();
    struct Click {
        double after; // seconds since the previous click (the first: since Init)
        bool accepted;
    };
    const Click clicks[] = {{0.2, false}, {0.15, true}, {0.2, false}, {0.15, true}, {0.5, true}};
    for (const Click& click : clicks) {
        Seconds(click.after);
        std::size_t before = EventsOf(0).size();
        window->Hide();
        EXPECT_EQ(EventsOf(0).size() - before, click.accepted ? 1u : 0u) << "click " << click.after;
    }
    EXPECT_EQ(menus->Model().waitOpenList.size(), 0u);
}

TEST_F(WindowLifecycle, AcceptedCloseClickClosesThroughTheManager) {
    OpenNow(41);
    Seconds(0.1);
    Win(41)->Hide(); // within 0.3 s of Init: ignored
    EXPECT_TRUE(Visible(41));
    Seconds(0.3);
    Win(41)->Hide();
    EXPECT_FALSE(Visible(41));
}

TEST_F(WindowLifecycle, SecondInitOnlyWarns) {
    OpenNow(40);
    float clickTime = Win(40)->lastClickTimeForWindow;
    Seconds(1.0);
    Win(40)->Init();
    EXPECT_TRUE(Logged("!!! The Init Method Had Executed Before !!! popA"));
    EXPECT_EQ(Win(40)->lastClickTimeForWindow, clickTime);
}

TEST_F(WindowLifecycle, LastDepthPanelIgnoresPanelsFromFiveHundred) {
    AddTemplate("deep", {{5, 20, 600}});
    MenuConfig row = *table->Get(40);
    row.menuId = 44;
    row.prefabName = "deep";
    table->Add(row);
    OpenNow(44);
    // Opened at 201: the panels up to 500 moved with the root, the one at 600 did not.
    std::vector<int> depths;
    for (Engine::UIPanel* p : Win(44)->AllPanels_DepthSorted()) depths.push_back(p->depth());
    EXPECT_EQ(depths, (std::vector<int>{201, 206, 221, 600}));
    Engine::UIPanel* last = Win(44)->LastDepthPanel();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->depth(), 221);
    last->depth(500); // the cached panel reached the ceiling: dropped
    EXPECT_EQ(Win(44)->LastDepthPanel(), nullptr);
    EXPECT_EQ(Win(44)->LastDepthPanel()->depth(), 206);
}

TEST_F(WindowLifecycle, LayerReachesEveryDescendant) {
    OpenNow(40);
    GameObject* child = GameObject::Create("child", Win(40)->GetGameObject());
    GameObject* grandChild = GameObject::Create("grand", child);
    Win(40)->MLayer(17);
    EXPECT_EQ(Win(40)->MLayer(), 17);
    EXPECT_EQ(child->Layer(), 17);
    EXPECT_EQ(grandChild->Layer(), 17);
}

} // namespace
} // namespace Vek::Module::UI::Testing
