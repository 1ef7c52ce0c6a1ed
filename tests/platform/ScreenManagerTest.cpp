/*
 * Drives a screen manager frame by frame against a fake device and checks what it asks of that
 * device and of its hooks. A test changes the device's public fields, runs a frame on the virtual
 * clock, and then reads the recorded calls, the log panel's state or the captured log. The manager
 * is reached both through its component pointer and through the static instance behind the notch
 * query, so creating a second manager changes what the static query answers. Platform and quit
 * state are global and are reset after each test.
 */
#include "platform/HeadlessScreen.h"
#include "platform/ScreenManager.h"

#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UIWidget.h"
#include "tests/core/LogCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

using namespace Vek::Core;
using namespace Vek::Engine;
using Vek::Core::Testing::LogCapture;

namespace {

// Plays the device in both directions: the getters return whatever a test last put in the fields,
// and the setters store their arguments there. The test and the manager share one instance, so a
// change shows from the manager's next query on.
class RecordingScreen : public IScreenDevice {
public:
    DeviceOrientation Orientation() const override { return orientation; }
    bool HasNotch() const override { return notched; }
    bool BackKeyDown() const override { return backKey; }
    void SetNeverSleep() override { neverSleep = true; }
    void SetAutorotation(bool portrait, bool upsideDown, bool left, bool right) override {
        rotation = {portrait, upsideDown, left, right};
    }
    int AndroidSdkLevel() override {
        // Lets a test make the level query fail by exception, which the manager has to survive.
        if (failing) throw std::runtime_error("no activity");
        return sdkLevel;
    }
    // A name outside the table throws out_of_range, so asking for an unexpected flag does not pass
    // as 0.
    int AndroidViewConstant(std::string_view name) override { return constants.at(std::string(name)); }
    void SetSystemUiVisibility(int flags) override { visibility = flags; }

    DeviceOrientation orientation = DeviceOrientation::Unknown;
    bool notched = false;
    bool backKey = false;
    bool neverSleep = false;
    std::vector<bool> rotation;
    int sdkLevel = 19;
    bool failing = false;
    // -1 means that no flags were set; the combination expected below is positive and cannot be
    // mistaken for it.
    int visibility = -1;
    std::map<std::string, int> constants = {
        {"SYSTEM_UI_FLAG_LAYOUT_STABLE", 0x100},     {"SYSTEM_UI_FLAG_LAYOUT_HIDE_NAVIGATION", 0x200},
        {"SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN", 0x400}, {"SYSTEM_UI_FLAG_HIDE_NAVIGATION", 0x2},
        {"SYSTEM_UI_FLAG_FULLSCREEN", 0x4},          {"SYSTEM_UI_FLAG_IMMERSIVE_STICKY", 0x1000},
    };
};

class ScreenManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        screen = GameObject::Create("MainRoot")->AddComponent<ScreenManager>(device);
        panel = GameObject::Create("LogPanel");
        screen->logPanel = panel;
    }
    void TearDown() override { Application::Reset(); }
    void Frame() { scene.RunFrames(*clock, 1); }

    // These are built in this order before SetUp runs, so the log capture, scene and virtual clock
    // already exist when the first objects are created.
    LogCapture log;
    Scene scene;
    std::shared_ptr<VirtualClockSource> clock = Time::UseVirtualClock();
    std::shared_ptr<RecordingScreen> device = std::make_shared<RecordingScreen>();
    ScreenManager* screen = nullptr;
    GameObject* panel = nullptr;
};

TEST_F(ScreenManagerTest, StartKeepsTheScreenAwakeInLandscapeOnly) {
    // The instance is set as soon as the component is added, whereas the sleep and rotation
    // settings are checked only after the first frame.
    EXPECT_EQ(ScreenManager::instance, screen);
    Frame();
    EXPECT_TRUE(device->neverSleep);
    EXPECT_EQ(device->rotation, (std::vector<bool>{false, false, true, true}));
    EXPECT_TRUE(log.Contains("ScreenManager Start ===> "));
}

// Only landscape sides count, and the last one is remembered. The first LandscapeLeft is just
// stored, its repeat changes nothing, and LandscapeRight hides the panel. FaceUp and
// PortraitUpsideDown leave the stored side alone, so the final LandscapeLeft still differs from
// LandscapeRight and shows the panel again.
TEST_F(ScreenManagerTest, TurningTheDeviceOverTogglesTheDebugPanelButTheFirstLandscapeDoesNot) {
    screen->isShowDebugPanel = true;
    int toolBars = 0;
    screen->showFloatingToolBar = [&] { ++toolBars; };
    const struct {
        DeviceOrientation orientation;
        bool panelActive;
    } steps[] = {
        {DeviceOrientation::Portrait, true},      {DeviceOrientation::LandscapeLeft, true},
        {DeviceOrientation::LandscapeLeft, true}, {DeviceOrientation::LandscapeRight, false},
        {DeviceOrientation::FaceUp, false},       {DeviceOrientation::PortraitUpsideDown, false},
        {DeviceOrientation::LandscapeLeft, true},
    };
    for (const auto& step : steps) {
        device->orientation = step.orientation;
        Frame();
        EXPECT_EQ(panel->ActiveSelf(), step.panelActive) << OrientationName(step.orientation);
    }
    // One call for each change of landscape side, the first included: left, right, left. The panel
    // toggled only twice.
    EXPECT_EQ(toolBars, 3);
    EXPECT_EQ(screen->cachedorientation(), DeviceOrientation::LandscapeLeft);
    EXPECT_TRUE(log.Contains("Device Orientation = LandscapeRight"));
    EXPECT_FALSE(log.Contains("Device Orientation = Portrait"));

    // Turning to the other side would hide the panel if the setting were still on.
    screen->isShowDebugPanel = false;
    device->orientation = DeviceOrientation::LandscapeRight;
    Frame();
    EXPECT_TRUE(panel->ActiveSelf()) << "the panel follows the device only when shown in the settings";
}

TEST_F(ScreenManagerTest, TheBackKeyOpensThePlatformDialogOrElseAQuitAlert) {
    bool platformHasDialog = true;
    int dialogs = 0;
    std::function<void()> confirm;
    // The return value tells whether the platform showed a dialog of its own; false passes the key
    // on to the quit alert.
    screen->openPlatformExitDialog = [&] {
        ++dialogs;
        return platformHasDialog;
    };
    screen->showQuitAlert = [&](std::function<void()> onConfirm) {
        confirm = std::move(onConfirm);
        return true;
    };
    // The key stays down for the rest of the test, so each frame handles it again.
    device->backKey = true;
    Frame();
    EXPECT_EQ(dialogs, 1);
    // An empty function here means the alert was never asked for, because the platform's dialog
    // took the key.
    EXPECT_FALSE(confirm);

    platformHasDialog = false;
    Frame();
    ASSERT_TRUE(confirm);
    EXPECT_FALSE(Application::IsQuitRequested()) << "only confirming quits";
    confirm();
    EXPECT_TRUE(Application::IsQuitRequested());
}

// The six constants combine to 0x1706. Below level 19, on another platform, or when the level
// query throws, the visibility stays untouched.
TEST_F(ScreenManagerTest, ImmersiveModeSetsTheSixFlagsOnAndroidFromLevel19) {
    const struct {
        PlatformKind platform;
        int sdkLevel;
        bool failing;
        int visibility;
    } cases[] = {
        {PlatformKind::Android, 19, false, 0x100 | 0x200 | 0x400 | 0x2 | 0x4 | 0x1000},
        {PlatformKind::Android, 18, false, -1},
        {PlatformKind::Desktop, 30, false, -1},
        {PlatformKind::Android, 30, true, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sdkLevel);
        Application::SetPlatform(c.platform);
        device->sdkLevel = c.sdkLevel;
        device->failing = c.failing;
        // The device and the log are shared by all the rows, so both are cleared, or a later row
        // could pass on what an earlier one left.
        device->visibility = -1;
        log.entries.clear();
        screen->OpenImmersiveMode();
        EXPECT_EQ(device->visibility, c.visibility);
        // The log line depends on the platform alone: it appears at level 18 too, where no flags
        // are set.
        EXPECT_EQ(log.Contains("ScreenManager OpenImmersiveMode"), c.platform == PlatformKind::Android);
        // The exception does not leave OpenImmersiveMode; its text ends up in the log.
        EXPECT_EQ(log.Contains("no activity"), c.failing);
    }
}

// The views' notch margins follow the screen the device has, and this machine's screen
// plays either kind.
TEST_F(ScreenManagerTest, NotchMarginsFollowTheDevicesScreen) {
    EXPECT_FALSE(ScreenManager::IsIPhoneX());
    device->notched = true;
    EXPECT_TRUE(ScreenManager::IsIPhoneX());

    for (const bool notched : {false, true}) {
        GameObject* root = GameObject::Create("Headless");
        // The newest manager answers the static query, so the fixture's own one, whose device
        // still has a notch, has no say from here on.
        root->AddComponent<ScreenManager>(std::make_shared<HeadlessScreen>(notched));
        EXPECT_EQ(ScreenManager::IsIPhoneX(), notched);
        // Removed at once instead of at a frame, since the next line checks the result without
        // running one.
        Object::DestroyImmediate(root);
        EXPECT_FALSE(ScreenManager::IsIPhoneX()) << "a destroyed screen manager asks no device";
    }
    EXPECT_FALSE(ScreenManager::IsIPhoneX()) << "no screen manager, no margins";
}

TEST_F(ScreenManagerTest, AWidgetInsetFromTheNotchKeepsClearOfItOnBothSides) {
    auto* frame = GameObject::Create("Frame")->AddComponent<UIWidget>();
    // The inset does not depend on the device: it reports no notch here, yet both offsets are set.
    ScreenManager::InsetFromNotch(*frame);
    EXPECT_EQ(frame->leftAnchor.absolute, 60);
    EXPECT_EQ(frame->rightAnchor.absolute, 60);
}

} // namespace
