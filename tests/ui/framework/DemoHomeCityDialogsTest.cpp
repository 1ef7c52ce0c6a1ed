// The demo menu table's dialogs opened over the home city stay above its main HUD: the HUD
// comes back on top of its own class whenever a popup closes over the home city, so a
// dialog that popups open over must itself be a popup.

#include "DemoMenuFixture.h"

namespace Vek::Module::UI::Testing {
namespace {

class DemoHomeCityDialogs : public DemoMenuFixture {};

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
        Enter(kDemoHomeCity);
        ASSERT_TRUE(Visible(kDemoHud));
        Enter(c.dialog);
        Enter(c.popup);
        EXPECT_TRUE(Visible(c.dialog)) << "the popup closed the dialog it opens over";
        EXPECT_GT(RootDepth(c.popup), RootDepth(c.dialog));
        menus->CloseMenu(c.popup);
        Frame(3);
        ASSERT_TRUE(Visible(c.dialog));
        ASSERT_TRUE(Visible(kDemoHud));
        EXPECT_GT(RootDepth(c.dialog), RootDepth(kDemoHud)) << "the HUD draws over the dialog";
        menus->CloseMenu(c.dialog);
        Frame(3);
        EXPECT_FALSE(Visible(c.dialog));
        EXPECT_TRUE(Visible(kDemoHomeCity));
        EXPECT_TRUE(Visible(kDemoHud));
    }
}

} // namespace
} // namespace Vek::Module::UI::Testing
