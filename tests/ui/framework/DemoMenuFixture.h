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
};

} // namespace Vek::Module::UI::Testing
