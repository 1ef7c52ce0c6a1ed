// The demo menu table's war screens as the window manager plays them: the nation war's
// entry and world and the guild war's camp map each replace the home city and its main HUD,
// a popup closed over one of them brings neither back, and leaving returns to where the
// player came from.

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

} // namespace
} // namespace Vek::Module::UI::Testing
