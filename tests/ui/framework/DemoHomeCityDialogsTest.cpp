// The demo menu table's dialogs opened over the home city stay above its main HUD: the HUD
// comes back on top of its own class whenever a popup closes over the home city, so a
// dialog that popups open over must itself be a popup.

#include "UiTestFixture.h"

#include <fstream>
#include <iterator>

namespace Vek::Module::UI::Testing {
namespace {

constexpr int kHomeDialogsHud = 4, kHomeDialogsCity = 15;

class DemoHomeCityDialogs : public UiFixture {
protected:
    std::string MenuCsv() const override {
        std::ifstream file(std::string(VEK_SOURCE_DIR) + "/content/config/menu.csv");
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    void Enter(int id) {
        OpenNow(id);
        Frame(3);
    }
};

struct HomeDialogCase {
    int dialog;
    int popup;
};
constexpr HomeDialogCase kHomeDialogCases[] = {
    {223, 225}, // the assisting hero choice and a kind's activation
    {224, 226}, // the assisting hero and a reforce's purchase
    {224, 223}, // the assisting hero and its change of the main hero
};

TEST_F(DemoHomeCityDialogs, ADialogStaysAboveTheHudAfterAPopupClosesOverIt) {
    for (const HomeDialogCase& c : kHomeDialogCases) {
        SCOPED_TRACE("menu " + std::to_string(c.dialog) + " under " + std::to_string(c.popup));
        Enter(kHomeDialogsCity);
        ASSERT_TRUE(Visible(kHomeDialogsHud));
        Enter(c.dialog);
        Enter(c.popup);
        EXPECT_TRUE(Visible(c.dialog)) << "the popup closed the dialog it opens over";
        EXPECT_GT(RootDepth(c.popup), RootDepth(c.dialog));
        menus->CloseMenu(c.popup);
        Frame(3);
        ASSERT_TRUE(Visible(c.dialog));
        ASSERT_TRUE(Visible(kHomeDialogsHud));
        EXPECT_GT(RootDepth(c.dialog), RootDepth(kHomeDialogsHud)) << "the HUD draws over the dialog";
        menus->CloseMenu(c.dialog);
        Frame(3);
        EXPECT_FALSE(Visible(c.dialog));
        EXPECT_TRUE(Visible(kHomeDialogsCity));
        EXPECT_TRUE(Visible(kHomeDialogsHud));
    }
}

} // namespace
} // namespace Vek::Module::UI::Testing
