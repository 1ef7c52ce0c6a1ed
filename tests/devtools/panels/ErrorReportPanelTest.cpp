// The error message box built from its window template: a one-line message keeps the
// narrow box, a long one widens it, and a click outside leaves a callback in place.

#include "devtools/panels/ErrorReportPanel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "tests/ui/ShippedWindows.h"
#include "ui/template/TemplateComponents.h"

#include <gtest/gtest.h>

namespace Vek::Module::DevTools {
namespace {

// Builds the box from its window template and runs one frame before each test, so the tests start
// with a panel that has been through its first frame.
class ErrorReportPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The component has to be registered before the window is built, since the template refers
        // to it by this name.
        UI::RegisterTemplateComponent<ErrorReportPanel>("Vek.Module.DevTools.ErrorReportPanel");
        clock = Engine::Time::UseVirtualClock();
        scene.MakeActive();
        Engine::GameObject* root = Vek::Testing::InstantiateShippedWindow("ErrorReportPanel");
        // A failed ASSERT in SetUp keeps the test body from running, so the tests may use the
        // panel without checking it.
        ASSERT_NE(root, nullptr);
        panel = root->GetComponent<ErrorReportPanel>();
        ASSERT_NE(panel, nullptr);
        clock->Advance(1);
        scene.RunFrame();
    }

    // Calls the object's click handler directly, with no pointer or hit test involved. The path is
    // relative to the panel's own object.
    void Click(const char* path) {
        Engine::GameObject* target = panel->GetGameObject()->FindChild(path);
        ASSERT_NE(target, nullptr) << path;
        Engine::UIEventListener::Get(target)->onClick(target);
    }

    std::shared_ptr<Engine::VirtualClockSource> clock;
    Engine::Scene scene;
    ErrorReportPanel* panel = nullptr;
};

TEST_F(ErrorReportPanelTest, AOneLineMessageKeepsTheNarrowBoxAndALongOneWidensIt) {
    panel->ShowErrorView("Connection lost.", "OK", nullptr, false);
    EXPECT_EQ(panel->BG->width(), 350);
    std::string longText;
    for (int i = 0; i < 40; ++i) longText += "The server could not read the request. ";
    panel->ShowErrorView(longText, "Retry", nullptr, false);
    EXPECT_EQ(panel->BG->width(), 550);
    EXPECT_EQ(panel->buttonLabel->text(), "Retry");
    // The text's share of the height stops at 300; the rest is the margins and the button. Forty
    // sentences would otherwise make the box far taller.
    EXPECT_LE(panel->BG->height(), 300 + 30 + 50 + panel->buttonSprite->height() + 30) << "long texts scroll";
}

TEST_F(ErrorReportPanelTest, AClickOutsideRunsTheCallbackOnlyWhenTheBoxAllowsIt) {
    int runs = 0;
    panel->ShowErrorView(
        "Connection lost.", "OK", [&runs] { ++runs; }, false);
    // The last argument above was false, so a click on the container neither runs the callback nor
    // drops it; it is still there for the button.
    Click(ErrorReportPanel::kContainerPath);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(panel->HasCallback());
    clock->Advance(1);
    scene.RunFrame();
    Click(ErrorReportPanel::kButtonPath);
    EXPECT_EQ(runs, 1);
    // The button uses the callback up: it runs once and is then let go.
    EXPECT_FALSE(panel->HasCallback());
}

} // namespace
} // namespace Vek::Module::DevTools
