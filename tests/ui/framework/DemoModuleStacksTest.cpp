// The demo menu table's dialogs that open while another feature's window is the newest one:
// re-entering a module that is not the newest starts its back stack afresh, so a dialog
// that named the module of the screen under it would take that screen off its own back
// stack, its close would remove the screen's module, and the screen would then close
// without one. Each such dialog has a module of its own.

#include "DemoMenuFixture.h"

#include <algorithm>
#include <vector>

namespace Vek::Module::UI::Testing {
namespace {

class DemoModuleStacks : public DemoMenuFixture {
protected:
    bool OnItsBackStack(int menuId) {
        const MenuConfig* row = menus->GetMenuConfig(menuId);
        ModuleVOPtr module = row ? modules->GetModuleVo(row->ModuleId()) : nullptr;
        return module && std::any_of(module->menuStack.begin(), module->menuStack.end(),
                                     [menuId](const MenuStackVO& entry) { return entry.menuId == menuId; });
    }
};

struct DialogCase {
    const char* road;
    std::vector<int> opened;  // entered over the home city, in this order
    int dialog;               // opened while the last of them is the newest window
    std::vector<int> closing; // closed by the opener as the dialog opens
    std::vector<int> kept;    // still shown, each on its module's back stack, once the dialog closes
    std::vector<int> leaving; // closed after the dialog, in this order
};

const DialogCase kDialogCases[] = {
    // The camp map with the war's result on it, and the clash entered from its clash camp.
    {"guild clash", {204, 209}, 379, {}, {204, 209}, {209, 204}},
    // The equipment's jewel detail, opened from the gem refining, leads to the jewel craft.
    {"jewel craft", {390, 36, 111}, 393, {111}, {390, 36}, {36, 390}},
    // A fight in the city battle previewed, and the war's end shown in place of the preview.
    {"nation war result", {130, 151, 190}, 177, {}, {130, 151}, {190, 151, 130}},
};

TEST_F(DemoModuleStacks, ADialogOpenedOverAnotherFeaturesWindowLeavesTheScreensUnderItOnTheirBackStacks) {
    for (const DialogCase& c : kDialogCases) {
        SCOPED_TRACE(c.road);
        logs.clear();
        Enter(kDemoHomeCity);
        for (const int id : c.opened) Enter(id);
        menus->OpenMenu(c.dialog);
        for (const int id : c.closing) menus->CloseMenu(id);
        Frame(3);
        ASSERT_TRUE(Visible(c.dialog));
        menus->CloseMenu(c.dialog);
        Frame(3);
        for (const int id : c.kept) {
            EXPECT_TRUE(Visible(id)) << "menu " << id;
            EXPECT_TRUE(OnItsBackStack(id)) << "menu " << id << " was taken off its back stack";
        }
        for (const int id : c.leaving) {
            menus->CloseMenu(id);
            Frame(3);
        }
        EXPECT_FALSE(Logged("ModuleVo is NULL"));
        EXPECT_TRUE(Visible(kDemoHomeCity));
    }
}

} // namespace
} // namespace Vek::Module::UI::Testing
