// The demo menu table's war screens as the window manager plays them: the nation war's
// entry and world and the guild war's camp map each replace the home city and its main HUD,
// a popup closed over one of them brings neither back, and leaving returns to where the
// player came from; the guild clash's phase screens stand in for the camp map the same way.

#include "DemoMenuFixture.h"

namespace Vek::Module::UI::Testing {
namespace {

constexpr int kDemoWarEntry = 174, kDemoWorldMap = 130;

class DemoWarScreens : public DemoMenuFixture {};

struct WarScreenCase {
    int screen;
    int popup;
};
constexpr WarScreenCase kWarScreenCases[] = {
    {kDemoWorldMap, 156}, // the food purchase
    {kDemoWarEntry, 175}, // the war's ranking
    {204, 205},           // the guild war's camp map and one of its camps
};

TEST_F(DemoWarScreens, APopupClosedOverAWarScreenBringsBackNeitherTheHomeCityNorItsHud) {
    for (const WarScreenCase& c : kWarScreenCases) {
        SCOPED_TRACE("menu " + std::to_string(c.screen));
        ExpectAScreenKeepsTheHomeCityAway(c.screen, c.popup);
    }
}

TEST_F(DemoWarScreens, LeavingTheWorldMapReturnsToTheEntryAndClosingTheEntryToTheHomeCity) {
    Enter(kDemoHomeCity);
    Enter(kDemoWarEntry);
    Enter(kDemoWorldMap);
    EXPECT_FALSE(Visible(kDemoWarEntry));
    // Leaving the war closes the world and opens the entry again.
    menus->CloseMenu(kDemoWorldMap);
    menus->OpenMenu(kDemoWarEntry);
    Frame(4);
    EXPECT_FALSE(Visible(kDemoWorldMap));
    EXPECT_TRUE(Visible(kDemoWarEntry));
    EXPECT_FALSE(Visible(kDemoHomeCity));
    EXPECT_FALSE(Visible(kDemoHud));
    menus->CloseMenu(kDemoWarEntry);
    Frame(3);
    EXPECT_FALSE(Visible(kDemoWarEntry));
    EXPECT_TRUE(Visible(kDemoHomeCity));
    EXPECT_TRUE(Visible(kDemoHud));
}

// The guild clash's entry is a dialog on the camp map's back stack; its phase screens
// (boss, deployment, cart map) replace the map under the clash's own bar, a battle they
// start returns to them, and leaving one returns to the map with the entry on it.
TEST_F(DemoWarScreens, TheGuildClashsPhaseScreensReplaceTheCampMapUnderTheClashBar) {
    constexpr int kCampMap = 204, kClashEntry = 379, kClashBar = 370, kBattle = 48;
    for (const int phase : {371, 372, 373}) {
        SCOPED_TRACE("menu " + std::to_string(phase));
        Enter(kDemoHomeCity);
        Enter(kCampMap);
        Enter(kClashEntry);
        ASSERT_TRUE(Visible(kCampMap));
        Enter(kClashBar);
        Enter(phase);
        EXPECT_FALSE(Visible(kCampMap)) << "the camp map would show around the phase screen";
        EXPECT_FALSE(Visible(kClashEntry)) << "the entry would draw over the phase screen";
        ASSERT_TRUE(Visible(kClashBar));
        EXPECT_GT(RootDepth(kClashBar), RootDepth(phase)) << "the bar is hidden under the phase screen";
        menus->CloseMenu(kClashBar);
        Enter(kBattle);
        EXPECT_FALSE(Visible(phase)) << "the phase screen would draw over the battle";
        menus->CloseMenu(kBattle);
        Frame(4);
        ASSERT_TRUE(Visible(phase));
        menus->CloseMenu(phase);
        Frame(4);
        EXPECT_FALSE(Visible(phase));
        EXPECT_TRUE(Visible(kCampMap));
        ASSERT_TRUE(Visible(kClashEntry)) << "leaving the phase does not come back to the entry";
        EXPECT_GT(RootDepth(kClashEntry), RootDepth(kCampMap));
        menus->CloseMenu(kClashEntry);
        menus->CloseMenu(kCampMap);
        Frame(4);
    }
}

} // namespace
} // namespace Vek::Module::UI::Testing
