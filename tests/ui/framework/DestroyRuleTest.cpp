#include "UiTestFixture.h"

namespace Vek::Module::UI::Testing {
namespace {

// A popup (show number 20) and a full screen of every destroy type, and a popup and a
// full screen of `DontDestroy` whose opening closes the others as a forced close.
class DestroyRule : public UiFixture {
protected:
    std::string MenuCsv() const override {
        std::string csv = kMenuCsv;
        for (int type = 0; type <= 3; ++type) {
            std::string t = std::to_string(type);
            csv += std::to_string(90 + type) + ",Popup " + t + ",0,20,0,7,ui/pop" + t + ",,,," + t +
                   ",0,0,0,0,\n";
            csv += std::to_string(95 + type) + ",Full " + t + ",0,0,0,7,ui/full" + t + ",,,," + t +
                   ",0,0,0,0,\n";
        }
        csv += "99,Popup kept,0,20,0,7,ui/popKept,,,,1,0,0,0,0,\n";
        return csv;
    }

    void SetUp() override {
        UiFixture::SetUp();
        progress.logined = false; // no home city fallback in the way
        menus->unloadUnusedAssets = [this] { unloads.push_back(watched.Get() == nullptr); };
    }

    // Whether each unload found the watched window's object gone already.
    std::vector<bool> unloads;
    Engine::Ref<GameObject> watched;
};

TEST_F(DestroyRule, ClosedWindowIsDestroyedOrKeptByItsDestroyTypeAndTheKindOfClose) {
    struct Case {
        int menuId;
        bool own;
        bool isToDestroy;
        bool destroyed;
    };
    // Popups 90..93 and full screens 95..98 carry destroy types 0..3.
    const Case cases[] = {
        {90, true, true, true},   {90, false, true, false}, {91, true, true, false},
        {91, false, true, false}, {92, true, true, true},   {92, false, false, true},
        {93, true, true, true},   {93, true, false, false}, {93, false, true, false},
        {95, true, true, true},   {95, false, true, false}, {96, true, true, false},
        {96, false, true, false}, {97, true, false, true},  {97, false, true, true},
        {98, true, true, true},   {98, true, false, false}, {98, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "menu " << c.menuId << (c.own ? " own" : " forced")
                                          << " close, isToDestroy " << c.isToDestroy);
        menus->Clear();
        Frame(2); // the windows of the case before go, and the unload after them
        unloads.clear();
        OpenNow(c.menuId);
        watched = Win(c.menuId)->GetGameObject();
        bool fullScreen = c.menuId >= 95;
        if (c.own)
            menus->CloseMenu(c.menuId, c.isToDestroy);
        else
            menus->OpenMenu(fullScreen ? 31 : 99);
        Frame(4);

        EXPECT_FALSE(Visible(c.menuId));
        EXPECT_EQ(Win(c.menuId) == nullptr, c.destroyed);
        EXPECT_EQ(watched.Get() == nullptr, c.destroyed);
        // One unload per destroy, once the window's object has gone at the end of its frame.
        EXPECT_EQ(unloads, c.destroyed ? std::vector<bool>{true} : std::vector<bool>{});
        // A destroyed window is built again from its template; a kept one is shown again.
        int loads = templates.loads;
        menus->OpenMenu(c.menuId);
        Frame(2);
        EXPECT_TRUE(Visible(c.menuId));
        EXPECT_EQ(templates.loads - loads, c.destroyed ? 1 : 0);
    }
}

TEST_F(DestroyRule, HiddenWindowsCanBeDestroyedForGoodWhileShownOnesStay) {
    OpenNow(30); // full screen, kept when closed
    OpenNow(91); // popup, kept when closed
    OpenNow(99); // replaces 91: hidden, kept
    menus->CloseMenu(99);
    Frame();
    ASSERT_NE(Win(91), nullptr);
    ASSERT_NE(Win(99), nullptr);
    watched = Win(91)->GetGameObject();
    Engine::Ref<GameObject> other = Win(99)->GetGameObject();
    templates.loads = 0;

    EXPECT_EQ(menus->DestroyHiddenWindows(), 2);
    EXPECT_EQ(Win(91), nullptr);
    EXPECT_EQ(Win(99), nullptr);
    EXPECT_TRUE(Visible(30));
    Frame(2);
    EXPECT_EQ(watched.Get(), nullptr);
    EXPECT_EQ(other.Get(), nullptr);
    EXPECT_EQ(unloads, std::vector<bool>{true}); // one unload for the frame's destroys
    EXPECT_TRUE(Visible(30));

    EXPECT_EQ(menus->DestroyHiddenWindows(), 0);
    menus->OpenMenu(91); // a first open again
    Frame();
    EXPECT_TRUE(Visible(91));
    EXPECT_EQ(templates.loads, 1);
}

} // namespace
} // namespace Vek::Module::UI::Testing
