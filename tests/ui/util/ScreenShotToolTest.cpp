/*
 * Checks where screenshots are written, how they are numbered and when the warning checks take
 * one. ScreenShotTool keeps its base folder, run folder and counter in static state, so the
 * fixture resets them for each test. A virtual clock fixes the folder name, and the scene advances
 * only through Seconds, so routines and delays run at known times. Files are looked for below
 * Run().
 */
#include "tests/engine/render/WindowStackFixture.h"

#include "engine/render/UIRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "ui/util/ScreenShotTool.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Vek::Utils {
namespace {

namespace fs = std::filesystem;
using Engine::GameObject;

// An empty component that only gives the tests something to start routines on.
class RoutineHost : public Engine::Component {};

class ScreenShots : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per test: ctest runs the tests of this file in parallel processes.
        base = fs::path(VEK_BINARY_DIR) / "tests/ui/util/shots" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Files left by an earlier run would let the existence checks pass without a new shot.
        fs::remove_all(base);
        ScreenShotTool::SetBaseFolder(base.string());
        ScreenShotTool::ResetForTests();
        clock = Engine::Time::UseVirtualClock(); // 2026-01-01 00:00 UTC, 08:00 at UTC+8
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        GameObject* mainRoot = GameObject::Create("MainRoot");
        GameObject* uiRoot = Engine::Testing::BuildWindowStack();
        uiRoot->SetParent(mainRoot);
        host = GameObject::Create("host")->AddComponent<RoutineHost>();
    }
    void TearDown() override {
        scene.reset();
        // The screen size is shared beyond this fixture, so it is set back for the tests that
        // follow.
        Engine::UIRoot::SetScreenSize({1136.f, 640.f});
    }
    // Runs ten frames per second of virtual time. The count is cut to a whole number, so 1.5 gives
    // 15 frames of 0.1 s.
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 10); ++i) {
            clock->Advance(0.1);
            scene->RunFrame();
        }
    }
    fs::path Run() const { return base / "20260101_0800"; }

    fs::path base;
    std::shared_ptr<Engine::VirtualClockSource> clock;
    std::unique_ptr<Engine::Scene> scene;
    RoutineHost* host = nullptr;
};

TEST_F(ScreenShots, NumberedShotsShareTheFirstShotsFolder) {
    ScreenShotTool::ScreenShot();
    // The clock now reads 08:03, yet the next shots must still land in the 0800 folder chosen by
    // the first one.
    Seconds(180); // minutes later the folder name stays
    ScreenShotTool::ScreenShot();
    // The second argument names a subfolder of the run folder; with nullopt the file goes directly
    // into the run folder.
    ScreenShotTool::ScreenShot("menu_40", std::string("crawl"));
    ScreenShotTool::ScreenShot("plain", std::nullopt);
    EXPECT_EQ(ScreenShotTool::screenShotDateTimeString(), std::optional<std::string>("20260101_0800"));
    EXPECT_EQ(ScreenShotTool::numScreen(), 2); // named shots do not count
    for (const char* file : {"0.png", "1.png", "crawl/menu_40.png", "plain.png"})
        EXPECT_TRUE(fs::exists(Run() / file)) << file;
    // What was written is the screen.
    auto image = Engine::ReadPng((Run() / "0.png").string());
    ASSERT_TRUE(image);
    // Reading the file back shows that it holds a decodable picture of the expected width, not
    // just that a file exists.
    EXPECT_EQ(image->width(), 400);
    EXPECT_NEAR(image->GetPixel(200, 100).r, 1.f, 0.02f);
}

TEST_F(ScreenShots, WarningChecksShootOnlyAShowingPanel) {
    // The path works because SetUp places the window stack under MainRoot, and the panels below
    // are created under the same node.
    GameObject* uiRoot = GameObject::Find("MainRoot/UIRoot-Mix");
    ASSERT_NE(uiRoot, nullptr);
    host->StartRoutine(ScreenShotTool::ScreenShotWarning()); // no panel yet
    Seconds(1.5);
    EXPECT_EQ(ScreenShotTool::numScreen(), 0);

    GameObject* tip = GameObject::Create("WarnTipPanel", uiRoot);
    tip->SetActive(false);
    host->StartRoutine(ScreenShotTool::ScreenShotWarningTip()); // inactive panel
    Seconds(1.5);
    EXPECT_EQ(ScreenShotTool::numScreen(), 0);

    tip->SetActive(true);
    host->StartRoutine(ScreenShotTool::ScreenShotWarningTip());
    Seconds(0.5);
    // Half a second is short of the wait, and the total of 1.5 s below is past it, so exactly one
    // shot is added.
    EXPECT_EQ(ScreenShotTool::numScreen(), 0); // waits its second first
    Seconds(1.0);
    EXPECT_EQ(ScreenShotTool::numScreen(), 1);

    GameObject::Create("WaringPanel", uiRoot);
    host->StartRoutine(ScreenShotTool::ScreenShotWarning());
    host->StartRoutine(ScreenShotTool::ScreenDelayShot(0.3f));
    Seconds(1.5);
    // One shot existed already; the warning check adds one now that its panel is there, and the
    // delayed shot adds the third.
    EXPECT_EQ(ScreenShotTool::numScreen(), 3);
}

} // namespace
} // namespace Vek::Utils
