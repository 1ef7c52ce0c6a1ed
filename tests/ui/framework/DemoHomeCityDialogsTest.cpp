// The demo menu table's windows opened over the home city stay above its main HUD: the HUD
// comes back on top of its own class whenever a popup closes over the home city, so a
// dialog that popups open over must itself be a popup, and a window that covers the whole
// screen is a full screen that puts the home city and its HUD away.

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
    {32, 47},   // the chat and its voice settings
    {34, 32},   // the bag and the chat opened from the HUD beside it
    {109, 32},  // the guild's members and a private chat with one of them
    {33, 500},  // the mail and a broadcast mail
    {100, 109}, // the guild and its members
    {100, 107}, // the guild and its raid
    {35, 84},   // the heroes and the hero bag
    {55, 869},  // the formation and the squad order
    {34, 54},   // the bag and an item's sources
    {36, 610},  // the equipment and its signets
    {36, 79},   // the equipment and the break of an item shown in it
    {71, 135},  // the horse and its pack
    {71, 79},   // the horse and the break of horses
    {70, 71},   // the horse farm and the horse it rides to
    {70, 138},  // the horse farm and the horse shards
    {701, 703}, // the horse lineage and its target
    {220, 221}, // the seals and the seal pack
    {220, 224}, // the seals and the assisting hero
    {220, 223}, // the seals and the assisting hero choice
    {220, 81},  // the seals and the rebirth of seals
    {220, 79},  // the seals and the break of seals
    {227, 228}, // the horoscope and its draws to buy
    {390, 391}, // the gem refining and an essence panel
    {390, 392}, // the gem refining and the silk road it leads to
    {390, 36},  // the gem refining and the equipment's jewels
    {392, 350}, // the silk road and an item's detail
    {750, 91},  // the trade caravan and an item's tips
    {75, 79},   // the assembly and the break it leads to
    {792, 91},  // the furnace and an item's tips
    {270, 91},  // the heritage and an item's tips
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

struct HomeScreenCase {
    int screen;
    int popup;
};
constexpr HomeScreenCase kHomeScreenCases[] = {
    {320, 322}, // the farmland and a field's level-up
    {96, 144},  // the siege and its invitations
    {45, 91},   // the escort carts and an item's tips
};

TEST_F(DemoHomeCityDialogs, AScreenOfItsOwnKeepsTheHomeCityAndItsHudAwayUntilItCloses) {
    for (const HomeScreenCase& c : kHomeScreenCases) {
        SCOPED_TRACE("menu " + std::to_string(c.screen) + " under " + std::to_string(c.popup));
        ExpectAScreenKeepsTheHomeCityAway(c.screen, c.popup);
    }
}

// The siege and the escort carts start battles from their own screen, which the battle
// replaces; leaving the battle goes back to that screen through its back stack.
TEST_F(DemoHomeCityDialogs, LeavingABattleStartedOnAScreenReturnsToTheScreen) {
    constexpr int kBattle = 48;
    for (const int screen : {96, 45}) {
        SCOPED_TRACE("menu " + std::to_string(screen));
        Enter(kDemoHomeCity);
        Enter(screen);
        Enter(kBattle);
        EXPECT_FALSE(Visible(screen)) << "the screen would draw over the battle";
        menus->CloseMenu(kBattle);
        Frame(4);
        EXPECT_FALSE(Visible(kBattle));
        ASSERT_TRUE(Visible(screen));
        EXPECT_FALSE(Visible(kDemoHomeCity));
        EXPECT_FALSE(Visible(kDemoHud));
        menus->CloseMenu(screen);
        Frame(3);
        EXPECT_TRUE(Visible(kDemoHomeCity));
        EXPECT_TRUE(Visible(kDemoHud));
    }
}

} // namespace
} // namespace Vek::Module::UI::Testing
