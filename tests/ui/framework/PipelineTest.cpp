#include "UiTestFixture.h"

namespace Vek::Module::UI::Testing {
namespace {

class Pipeline : public UiFixture {
protected:
    std::vector<int> StackOf(int module) {
        std::vector<int> ids;
        if (ModuleVOPtr vo = modules->GetModuleVo(module))
            for (const MenuStackVO& e : vo->menuStack) ids.push_back(e.menuId);
        return ids;
    }
};

TEST_F(Pipeline, PopupsReplaceOnlyPopupsOfTheSameShowNumber) {
    OpenNow(40); // show number 5
    OpenNow(42); // 6
    OpenNow(41); // 5: closes 40 as a forced close
    EXPECT_FALSE(Visible(40));
    EXPECT_FALSE(Win(40)->IsInitiativeClose());
    EXPECT_TRUE(Visible(42));
    EXPECT_TRUE(Visible(41));
}

TEST_F(Pipeline, FullScreenOpenClosesEverythingButStickAndTheWantedHud) {
    OpenNow(32); // full screen, ForceDestroy, wants the HUD
    OpenNow(40);
    OpenNow(42);
    OpenNow(60); // stick
    OpenNow(30); // full screen that wants the HUD
    EXPECT_FALSE(Visible(40));
    EXPECT_FALSE(Visible(42));
    EXPECT_TRUE(Visible(60));
    EXPECT_TRUE(Visible(4));
    EXPECT_TRUE(Visible(32)); // a full-screen close finishes on a later frame
    Frame();
    EXPECT_EQ(Win(32), nullptr); // ForceDestroy: destroyed even on a forced close
}

TEST_F(Pipeline, HudFollowsTheWindowThatWantsIt) {
    OpenNow(30); // wants the HUD with the user board
    ASSERT_TRUE(Visible(4));
    auto params = Win(4)->parameters;
    ASSERT_TRUE(params);
    ASSERT_EQ(params->size(), 4u);
    EXPECT_TRUE(std::any_cast<bool>((*params)[0]));
    EXPECT_EQ(std::any_cast<std::optional<std::vector<std::int32_t>>>((*params)[1]),
              (std::optional<std::vector<std::int32_t>>(std::vector<std::int32_t>{1})));
    OpenNow(40); // a popup without the HUD leaves it
    EXPECT_TRUE(Visible(4));
    OpenNow(31); // a full screen without the HUD hides it
    EXPECT_FALSE(Visible(4));
}

TEST_F(Pipeline, ClosingTheLastPopupReopensTheHudWithTheWindowBelow) {
    OpenNow(30);
    OpenNow(42);
    menus->CloseMenu(4); // hidden by a feature
    EXPECT_FALSE(Visible(4));
    menus->CloseMenu(42);
    EXPECT_TRUE(Visible(4));
}

TEST_F(Pipeline, BackStackReplaysDownToItsLastFullScreenEntry) {
    OpenNow(30); // X, module 7
    OpenNow(40); // Y, popup of module 7
    OpenNow(31); // Z, full screen of module 7
    EXPECT_EQ(StackOf(7), (std::vector<int>{30, 40, 31}));
    Frame();
    Events().clear();
    menus->CloseMenu(31);
    // Y and X popped, the emptied module removed, then X and Y submitted in that order.
    EXPECT_EQ(menus->IndexInWaitOpenList(30), 0);
    EXPECT_EQ(menus->IndexInWaitOpenList(40), 1);
    EXPECT_TRUE(Logged("ModuleVO MenuStack Pop And To Open Menu : 40"));
    EXPECT_FALSE(modules->IsModuleExist(7));
    Frame();
    EXPECT_TRUE(modules->IsModuleExist(7)); // opening X made the module again
    Frame();
    EXPECT_TRUE(Visible(30));
    EXPECT_TRUE(Visible(40));
    EXPECT_EQ(StackOf(7), (std::vector<int>{30, 40}));
}

// A battle is a module of its own on top of the feature that started it; its screen
// closes the feature's windows, and closing the battle screen brings them back as they were.
TEST_F(Pipeline, ClosingTheBattleScreenReopensTheFeatureWindowsUnderIt) {
    OpenNow(30); // the feature's full screen, module 7
    OpenNow(40); // its popup
    auto battle = std::make_shared<ModuleVO>();
    battle->isGlobalLock = true;
    modules->AddModuleVo(48, battle);
    OpenNow(48);
    OpenNow(49); // the battle's own popup opens under the lock
    Frame();
    EXPECT_FALSE(Visible(30));
    EXPECT_FALSE(Visible(40));
    EXPECT_EQ(StackOf(7), (std::vector<int>{30, 40}));

    battle->isGlobalLock = false;
    menus->CloseMenu(49);
    menus->CloseMenu(48);
    EXPECT_FALSE(modules->IsModuleExist(48));
    Frame(4);
    EXPECT_TRUE(Visible(30));
    EXPECT_TRUE(Visible(40));
    EXPECT_FALSE(Visible(15)); // the feature, not the home city
    EXPECT_EQ(StackOf(7), (std::vector<int>{30, 40}));
}

// A dialog of a module without a full screen of its own (module 8) starts the battle over
// another module's screen: leaving the battle brings the screen back and the dialog over it.
TEST_F(Pipeline, ClosingTheBattleScreenReopensADialogOfAModuleWithoutAFullScreen) {
    OpenNow(30); // a full screen, module 7
    OpenNow(43); // a dialog over it, module 8
    OpenNow(48);
    Frame();
    EXPECT_FALSE(Visible(43));
    menus->CloseMenu(48);
    Frame(4);
    EXPECT_TRUE(Visible(30));
    ASSERT_TRUE(Visible(43)) << "the dialog the battle started from is lost";
    EXPECT_GT(RootDepth(43), RootDepth(30));
    EXPECT_EQ(StackOf(8), (std::vector<int>{43}));
    EXPECT_FALSE(Visible(15));
}

TEST_F(Pipeline, HomeCityIsTheFallbackOnlyAfterTheGameLogin) {
    struct Case {
        bool logined;
        int closed;
        bool cityOpens;
    };
    const Case cases[] = {{true, 40, true}, {false, 40, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.closed);
        progress.logined = c.logined;
        OpenNow(c.closed);
        menus->CloseMenu(c.closed);
        EXPECT_EQ(menus->IndexInWaitOpenList(15) >= 0, c.cityOpens);
        menus->Clear();
        Frame();
    }
    // Closing the home city itself never reopens it.
    progress.logined = true;
    OpenNow(15);
    menus->CloseMenu(15);
    Frame(2);
    EXPECT_FALSE(Visible(15));
    EXPECT_EQ(menus->IndexInWaitOpenList(15), -1);
}

TEST_F(Pipeline, BackToImperialCitySweepsEveryOpenWindow) {
    OpenNow(30);
    OpenNow(40);
    OpenNow(43);
    menus->BackToImperialCity();
    menus->CloseMenu(43);
    EXPECT_TRUE(Logged("back to the ImperialCity"));
    EXPECT_EQ(menus->IndexInWaitOpenList(15), 0);
    Frame(4);
    EXPECT_TRUE(Visible(15));
    EXPECT_FALSE(Visible(30));
    EXPECT_FALSE(Visible(40));
}

TEST_F(Pipeline, StackMutexReplacesTheTopEntry) {
    MenuConfig a = *table->Get(40), b = *table->Get(41);
    a.menuId = 45, a.stackMutexId = 9, a.prefabName = "popA";
    b.menuId = 46, b.stackMutexId = 9, b.prefabName = "popB";
    b.showType = 8; // different show number: no forced close, only the stack rule
    table->Add(a);
    table->Add(b);
    OpenNow(30);
    OpenNow(45);
    OpenNow(46);
    EXPECT_EQ(StackOf(7), (std::vector<int>{30, 46}));
    EXPECT_TRUE(Logged("ModuleVO MenuStack Mutex : 45   46"));
    OpenNow(46);
    EXPECT_EQ(StackOf(7), (std::vector<int>{30, 46}));
}

TEST_F(Pipeline, ClosingBattleResultRemovesItsModule) {
    MenuConfig result = *table->Get(40), other = *table->Get(42);
    result.menuId = 52, result.moduleId = 52;
    other.menuId = 53, other.moduleId = 52;
    table->Add(result);
    table->Add(other);
    OpenNow(53);
    OpenNow(52);
    EXPECT_EQ(StackOf(52), (std::vector<int>{53, 52}));
    menus->CloseMenu(52); // the back stack still holds 53
    EXPECT_FALSE(modules->IsModuleExist(52));
}

TEST_F(Pipeline, ModuleHooksRunOnEnterAndExit) {
    OpenNow(30);
    ModuleVOPtr module = modules->GetModuleVo(7);
    int enters = 0, exits = 0;
    module->OnEnter.Add([&] { ++enters; });
    module->OnExit.Add([&] { ++exits; });
    OpenNow(40);
    EXPECT_EQ(enters, 0); // already active
    menus->CloseMenu(40);
    EXPECT_EQ(exits, 0); // 30 still shows
    EXPECT_TRUE(module->isActive);
}

} // namespace
} // namespace Vek::Module::UI::Testing
