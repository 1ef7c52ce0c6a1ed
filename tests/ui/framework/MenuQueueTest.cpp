#include "UiTestFixture.h"

namespace Vek::Module::UI::Testing {
namespace {

class MenuQueue : public UiFixture {
protected:
    // Opens and closes a kept (DontDestroy) window once so that it is in the window table.
    void MakeKept(int id) {
        OpenNow(id);
        menus->CloseMenu(id);
        Frame(2);
        ASSERT_NE(Win(id), nullptr);
        ASSERT_FALSE(Visible(id));
    }
    std::vector<int> VisibleOf(std::initializer_list<int> ids) {
        std::vector<int> out;
        for (int id : ids)
            if (Visible(id)) out.push_back(id);
        return out;
    }
};

TEST_F(MenuQueue, OneOpenIsServedPerFrameInRequestOrder) {
    MakeKept(40);
    MakeKept(42);
    MakeKept(60);
    menus->OpenMenu(60);
    menus->OpenMenu(42);
    menus->OpenMenu(40);
    EXPECT_EQ(VisibleOf({40, 42, 60}), (std::vector<int>{}));
    Frame();
    EXPECT_EQ(VisibleOf({40, 42, 60}), (std::vector<int>{60}));
    Frame();
    EXPECT_EQ(VisibleOf({40, 42, 60}), (std::vector<int>{42, 60}));
    Frame();
    EXPECT_EQ(VisibleOf({40, 42, 60}), (std::vector<int>{40, 42, 60}));
}

TEST_F(MenuQueue, RequestFormsByMenuTypeMakeTheSameRequests) {
    auto values = std::make_shared<std::vector<std::any>>(1, std::any(7));
    menus->OpenMenu(MenuType::SysmsgAlert, values);
    Frame();
    ASSERT_TRUE(Visible(40));
    EXPECT_EQ(Win(40)->parameters, values);
    menus->CloseMenu(MenuType::SysmsgAlert);
    Frame(2);
    ASSERT_FALSE(Visible(40));
    int completed = 0;
    menus->OpenMenuCache(MenuType::SysmsgAlert,
                         [&completed](Window& window) { completed = window.MenuId(); });
    Frame();
    EXPECT_EQ(completed, 40);
}

TEST_F(MenuQueue, ALoadingOpenHoldsLaterOnes) {
    MakeKept(42);
    templates.deferred = true;
    menus->OpenMenu(40); // needs a load
    menus->OpenMenu(42); // already in the table
    Frame(5);
    EXPECT_TRUE(menus->IsMenuOpening(40));
    EXPECT_FALSE(Visible(42));
    EXPECT_EQ(menus->IndexInWaitOpenList(42), 0);
    templates.AnswerAll();
    EXPECT_TRUE(Visible(40));
    EXPECT_FALSE(Visible(42));
    Frame();
    EXPECT_TRUE(Visible(42));
}

TEST_F(MenuQueue, SecondOpenOfALoadingWindowShowsItAgainWithItsData) {
    struct Data : IData {
        int value;
        explicit Data(int v) : value(v) {}
    };
    templates.deferred = true;
    menus->OpenMenu(40, std::make_shared<Data>(1));
    menus->OpenMenu(40, std::make_shared<Data>(2));
    Frame();
    templates.AnswerAll();
    EXPECT_EQ(std::dynamic_pointer_cast<Data>(Win(40)->data)->value, 1);
    Frame();
    EXPECT_EQ(templates.loads, 1);
    EXPECT_EQ(std::dynamic_pointer_cast<Data>(Win(40)->data)->value, 2);
}

TEST_F(MenuQueue, OpenThenCloseInOneFrameShowsNothing) {
    menus->OpenMenu(40);
    menus->CloseMenu(40);
    Frame(3);
    EXPECT_EQ(Win(40), nullptr);
    EXPECT_EQ(templates.loads, 0);
}

TEST_F(MenuQueue, FullScreenCloseWaitsWhileAnOpenIsServed) {
    progress.logined = false; // keeps the home city out of the way
    OpenNow(30);
    menus->CloseMenu(30);
    menus->OpenMenu(31);
    EXPECT_EQ(menus->Model().waitCloseList.size(), 1u);
    Frame();
    EXPECT_TRUE(Visible(31));
    EXPECT_TRUE(Visible(30)); // its close finishes on a later frame, when no open waits
    Frame();
    EXPECT_FALSE(Visible(30));
}

TEST_F(MenuQueue, RefusalsAreLoggedAndOnlyLevelAndStructureShowAMessage) {
    progress.lord = 10;
    menus->OpenMenu(70); // needs lord level 60; its own message 77
    menus->OpenMenu(999);
    progress.mask = 1u << 3;
    menus->OpenMenuIgnoreLevel(71); // masked home-city structure 3
    Frame(2);
    EXPECT_EQ(Win(70), nullptr);
    EXPECT_EQ(Win(71), nullptr);
    EXPECT_EQ(sysmsg.shown, (std::vector<int>{77, 23}));
    EXPECT_TRUE(Logged("The menu is not enable : 70   60"));
    EXPECT_TRUE(Logged("The MenuConfig is NULL : 999"));
}

TEST_F(MenuQueue, GlobalLockAdmitsOnlyItsModuleAndSpecialAndStickWindows) {
    OpenNow(40);
    auto battle = std::make_shared<ModuleVO>();
    battle->isGlobalLock = true;
    modules->AddModuleVo(48, battle);
    struct Case {
        int menu;
        bool admitted;
    };
    const Case cases[] = {{42, false}, {49, true}, {50, true}, {60, true}, {48, true}, {31, false}};
    for (const Case& c : cases) {
        menus->OpenMenu(c.menu);
        EXPECT_EQ(menus->IndexInWaitOpenList(c.menu) >= 0, c.admitted) << c.menu;
    }
    EXPECT_TRUE(Logged("There is someone Module mark Lock. The Menu Want to Open : 42"));
    menus->CloseMenu(40); // closes are held to the same rule
    EXPECT_TRUE(Visible(40));
}

TEST_F(MenuQueue, HeldBackOpensWaitForTheLockAndLocalTargetsStayHeld) {
    OpenNow(30); // module 7
    auto battle = std::make_shared<ModuleVO>();
    battle->isGlobalLock = true;
    modules->AddModuleVo(48, battle);
    menus->OpenMenuCache(42);
    EXPECT_TRUE(menus->IsMenuCached(42));
    modules->RemoveModuleVo(48);
    modules->GetModuleVo(7)->AddLocalLockTargetModule(8);
    menus->OpenMenuCache(43); // module 8: locally locked
    EXPECT_TRUE(menus->IsMenuCached(43));
    OpenNow(40);
    menus->CloseMenu(40); // own close of a popup releases held-back requests
    EXPECT_TRUE(menus->IsMenuWaitLoad(42));
    EXPECT_FALSE(menus->IsMenuCached(42));
    EXPECT_TRUE(menus->IsMenuCached(43));
}

TEST_F(MenuQueue, HomeCityRowGetsItsFifthMoneyCell) {
    EXPECT_EQ(table->Get(15)->moneyBoardIds,
              (std::optional<std::vector<std::int32_t>>(std::vector<std::int32_t>{1, 2, 3, 4, 13, 5})));
}

TEST_F(MenuQueue, ClearFreesThePipelineAndDropsOlderLoadAnswers) {
    templates.deferred = true;
    menus->OpenMenu(40);
    Frame();
    ASSERT_FALSE(menus->IsOpenPiplineFree());
    menus->Clear();
    EXPECT_TRUE(menus->IsOpenPiplineFree());
    // The next session opens at once, without waiting for the old answer.
    menus->OpenMenu(42);
    Frame();
    templates.AnswerAll(); // old answer for 40, new one for 42
    EXPECT_TRUE(Visible(42));
    EXPECT_EQ(Win(40), nullptr);
    EXPECT_TRUE(Logged("Dropped the answer of a window load started before the last clear : popA"));
    EXPECT_TRUE(menus->IsOpenPiplineFree());
}

TEST_F(MenuQueue, ClearDestroysEveryWindowAndRemovesModules) {
    OpenNow(30);
    OpenNow(40);
    menus->Clear();
    Frame();
    EXPECT_EQ(Win(30), nullptr);
    EXPECT_EQ(Win(40), nullptr);
    EXPECT_TRUE(modules->model.moduleStack.empty());
    EXPECT_TRUE(menus->Model().openedList.empty());
    EXPECT_TRUE(root->ChildCount() == 2u); // only the two cameras stay under the root
}

// The logout removes every module before it clears the windows, and a window may be
// closed again after it has closed: neither close has a back stack to leave, and neither
// says so. A window still open whose module is gone is told.
TEST_F(MenuQueue, OnlyAWindowStillOpenLooksForItsModuleWhenItCloses) {
    MakeKept(40);
    OpenNow(30);
    OpenNow(42);
    menus->CloseMenu(42);
    Frame();
    modules->RemoveAll();
    menus->CloseMenu(42);
    menus->Clear();
    Frame();
    EXPECT_FALSE(Logged("MenuManager ModuleVo is NULL"));
    EXPECT_EQ(Win(30), nullptr);
    EXPECT_EQ(Win(40), nullptr);
    EXPECT_EQ(Win(42), nullptr);

    OpenNow(42);
    modules->RemoveAll();
    menus->CloseMenu(42);
    Frame(2);
    EXPECT_TRUE(Logged("MenuManager ModuleVo is NULL : 42"));
}

} // namespace
} // namespace Vek::Module::UI::Testing

namespace Vek::Module::UI::Testing {
namespace {

TEST_F(MenuQueue, HomeCityStructuresGateTheirMenus) {
    progress.structures[3] = {30, 5};  // shown from lord level 30
    progress.structures[4] = {30, 16}; // type 16 ignores the level
    struct Case {
        std::uint32_t mask;
        std::int32_t lord;
        bool menu71, structure3, structure4;
    };
    const Case cases[] = {
        {0, 30, true, true, true},
        {0, 29, false, false, true},
        {1u << 3, 99, false, false, true},
        {1u << 4, 99, true, true, false},
    };
    for (const Case& c : cases) {
        progress.mask = c.mask;
        progress.lord = c.lord;
        EXPECT_EQ(menus->CheckICStructureVisibleByMenu(71), c.menu71) << c.mask << " " << c.lord;
        EXPECT_EQ(menus->CheckICStructureVisibleByICS(3), c.structure3) << c.mask << " " << c.lord;
        EXPECT_EQ(menus->CheckICStructureVisibleByICS(4), c.structure4) << c.mask << " " << c.lord;
    }
    EXPECT_TRUE(menus->CheckICStructureVisibleByICS(12));  // no such structure
    EXPECT_TRUE(menus->CheckICStructureVisibleByMenu(40)); // not tied to a structure
}

} // namespace
} // namespace Vek::Module::UI::Testing
