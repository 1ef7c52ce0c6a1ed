/*
 * Checks the stack of modules behind the open windows: how adding, removing and moving modules
 * change it, and how locks and back-stack entries are answered from it. Modules are put in
 * directly with AddModuleVo or come from opening a window with OpenNow. Lookups go by module id
 * or, through the menu table, by menu id. The push and pop signals outlive a single test, so tests
 * that listen to them disconnect at the end.
 */
#include "UiTestFixture.h"

namespace Vek::Module::UI::Testing {
namespace {

class Modules : public UiFixture {
protected:
    // Bottom module first, top module last.
    std::vector<int> Stack() const { return modules->model.moduleStack; }
};

TEST_F(Modules, AddMovesAnExistingModuleToTheTopAndNotesTheOneBelow) {
    std::vector<int> pushed;
    // The handler refers to the local vector, so it has to be removed before the test returns.
    int id = ModuleSignal::moduleStackPushSignal.Add([&](int m) { pushed.push_back(m); });
    modules->AddModuleVo(3);
    modules->AddModuleVo(5);
    ModuleVOPtr seven = modules->AddModuleVo(7);
    EXPECT_EQ(Stack(), (std::vector<int>{3, 5, 7}));
    EXPECT_EQ(seven->lastModuleId, 5);
    // With nothing below it, a module notes its own id.
    EXPECT_EQ(modules->GetModuleVo(3)->lastModuleId, 3); // the stack was empty
    auto replacement = std::make_shared<ModuleVO>();
    modules->AddModuleVo(3, replacement);
    EXPECT_EQ(Stack(), (std::vector<int>{5, 7, 3}));
    EXPECT_EQ(modules->GetModuleVo(3), replacement);
    EXPECT_EQ(replacement->lastModuleId, 7);
    // Adding 3 again raises the push signal a second time, although the module was already in the
    // stack.
    EXPECT_EQ(pushed, (std::vector<int>{3, 5, 7, 3}));
    ModuleSignal::moduleStackPushSignal.Remove(id);
}

TEST_F(Modules, RemoveKeepsTheOrderOfTheOthers) {
    std::vector<int> popped;
    int id = ModuleSignal::moduleStackPopSignal.Add([&](int m) { popped.push_back(m); });
    for (int m : {3, 5, 7}) modules->AddModuleVo(m);
    EXPECT_TRUE(modules->RemoveModuleVo(5));
    // An unknown id changes nothing and raises no pop signal.
    EXPECT_FALSE(modules->RemoveModuleVo(9));
    EXPECT_EQ(Stack(), (std::vector<int>{3, 7}));
    EXPECT_EQ(popped, (std::vector<int>{5}));
    EXPECT_EQ(modules->AdjustModuleVoStack(3)->moduleId, 3);
    EXPECT_EQ(Stack(), (std::vector<int>{7, 3}));
    EXPECT_EQ(modules->AdjustModuleVoStack(9), nullptr);
    ModuleSignal::moduleStackPopSignal.Remove(id);
}

TEST_F(Modules, GlobalLockAnywhereInTheStackCounts) {
    auto battle = std::make_shared<ModuleVO>();
    battle->isGlobalLock = true;
    modules->AddModuleVo(48, battle);
    modules->AddModuleVo(5);
    EXPECT_TRUE(modules->IsGlobalLock());
    EXPECT_EQ(modules->GlobalLockModuleVO(), battle);
    modules->RemoveAll();
    EXPECT_FALSE(modules->IsGlobalLock());
}

TEST_F(Modules, ActiveOnlyWhileABackStackWindowShows) {
    OpenNow(30);
    OpenNow(40);
    EXPECT_TRUE(modules->CheckModuleVoActive(7));
    // Switching the objects off hides the windows without closing them, so both entries stay in
    // the back stack while the module counts as inactive.
    Win(30)->GetGameObject()->SetActive(false);
    Win(40)->GetGameObject()->SetActive(false);
    EXPECT_FALSE(modules->CheckModuleVoActive(7));
    EXPECT_FALSE(modules->CheckModuleVoActive(99));
    EXPECT_TRUE(modules->RemoveMenuFromStack(30));
    EXPECT_EQ(modules->GetModuleVo(7)->menuStack.size(), 1u);
    EXPECT_FALSE(modules->RemoveMenuFromStack(30));
}

TEST_F(Modules, LocalLockTargetsAreListedOnce) {
    ModuleVOPtr m = modules->AddModuleVo(7);
    m->AddLocalLockTargetModule(8);
    m->AddLocalLockTargetModule(8);
    // The second add is dropped, so the single remove below is enough to unlock module 8.
    EXPECT_EQ(m->localLockTargetModuleList.size(), 1u);
    EXPECT_TRUE(modules->IsLocalLockTargetModule(8));
    EXPECT_TRUE(modules->IsLocalLockTargetModuleByMenu(43)); // menu 43 is module 8
    EXPECT_TRUE(menus->IsLocalLockTargeMenu(43));
    m->RemoveLocalLockTargetModule(8);
    EXPECT_FALSE(modules->IsLocalLockTargetModule(8));
    // The by-menu forms find the module through the menu's row, 8 for menu 43; menu 999 has no row
    // and gives false.
    m->AddLocalLockTargetModuleByMenu(*table, 43);
    EXPECT_TRUE(m->IsLocalLockTargetModuleByMenu(*table, 43));
    EXPECT_FALSE(m->IsLocalLockTargetModuleByMenu(*table, 999));
}

} // namespace
} // namespace Vek::Module::UI::Testing
