#pragma once
// The window manager playing the demo's own menu table (content/config/menu.csv), for tests
// of how the shipped windows replace and cover each other.

#include "UiTestFixture.h"

#include <fstream>
#include <iterator>
#include <string>

namespace Vek::Module::UI::Testing {

inline constexpr int kDemoHud = 4, kDemoHomeCity = 15;

class DemoMenuFixture : public UiFixture {
protected:
    std::string MenuCsv() const override {
        std::ifstream file(std::string(VEK_SOURCE_DIR) + "/content/config/menu.csv");
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    // Opens the window and serves the frames that the windows it replaces take to close.
    void Enter(int id) {
        OpenNow(id);
        Frame(3);
    }
    // A full screen entered from the home city puts the city and its HUD away, a popup
    // closed over it brings neither back above it, and closing it returns to the city.
    void ExpectAScreenKeepsTheHomeCityAway(int screen, int popup) {
        Enter(kDemoHomeCity);
        ASSERT_TRUE(Visible(kDemoHud));
        Enter(screen);
        EXPECT_FALSE(Visible(kDemoHomeCity));
        EXPECT_FALSE(Visible(kDemoHud));
        Enter(popup);
        menus->CloseMenu(popup);
        Frame(3);
        EXPECT_FALSE(Visible(popup));
        EXPECT_FALSE(Visible(kDemoHud)) << "the home city's HUD would draw over the screen";
        EXPECT_FALSE(Visible(kDemoHomeCity));
        ASSERT_TRUE(Visible(screen));
        EXPECT_EQ(RootDepth(screen), 1) << "the screen is the lowest full screen";
        menus->CloseMenu(screen);
        Frame(3);
        EXPECT_FALSE(Visible(screen));
        EXPECT_TRUE(Visible(kDemoHomeCity));
        EXPECT_TRUE(Visible(kDemoHud));
    }
};

} // namespace Vek::Module::UI::Testing
