#include "platform/AppQuitter.h"

#include "core/CallUtil.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Application.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "tests/core/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

using namespace Vek::Core;
using namespace Vek::Engine;
using Vek::Core::Testing::LogCapture;

namespace {

class ScriptedProcess : public IProcessControl {
public:
    ScriptedProcess(bool killWorks, bool exitWorks) : killWorks_(killWorks), exitWorks_(exitWorks) {}
    void FinishAffinityAndKillProcess() override {
        if (!killWorks_) throw std::runtime_error("no activity");
    }
    void SystemExit(int) override {
        if (!exitWorks_) throw std::runtime_error("exit refused");
    }

private:
    bool killWorks_, exitWorks_;
};

class AppQuitterTest : public ::testing::Test {
protected:
    void TearDown() override {
        AppQuitter::SetProcessControl(nullptr);
        Application::Reset();
    }
    LogCapture log;
};

TEST_F(AppQuitterTest, EachFailingWayIsLoggedAndTheEngineQuitComesLast) {
    const struct {
        const char* name;
        std::shared_ptr<IProcessControl> control;
        std::vector<std::string> errors;
    } cases[] = {
        {"off Android",
         nullptr,
         {"ForceQuitAndroid failed: the Android bridge is not available on this platform",
          "ForceQuitAndroid System.exit failed: the Android bridge is not available on this platform"}},
        {"kill works", std::make_shared<ScriptedProcess>(true, false), {}},
        {"exit works",
         std::make_shared<ScriptedProcess>(false, true),
         {"ForceQuitAndroid failed: no activity"}},
        {"nothing works",
         std::make_shared<ScriptedProcess>(false, false),
         {"ForceQuitAndroid failed: no activity", "ForceQuitAndroid System.exit failed: exit refused"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Application::Reset();
        log.entries.clear();
        AppQuitter::SetProcessControl(c.control);
        // Written to the engine's log even with the log front silenced.
        Debugger::isErrorEnable = false;
        AppQuitter::ForceQuitAndroid();
        EXPECT_EQ(log.Messages(), c.errors);
        for (const auto& entry : log.entries) EXPECT_EQ(entry.type, LogType::Error);
        EXPECT_TRUE(Application::IsQuitRequested());
    }
}

TEST_F(AppQuitterTest, ForceQuitSavesThePreferencesBeforeItEnds) {
    const auto file = std::filesystem::temp_directory_path() / "vek_appquitter_prefs.json";
    std::filesystem::remove(file);
    Prefs::Open(file.string());
    Prefs::SetString("edition", "nostalgic");

    Scene scene;
    auto clock = Time::UseVirtualClock();
    CallUtil::Instance().StartCoroutine(AppQuitter::ForceQuit());
    EXPECT_TRUE(std::filesystem::exists(file)) << "the first save comes at once";
    EXPECT_FALSE(Application::IsQuitRequested());
    const int frames = scene.RunFrames(*clock, 100, 0.05);
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_GE(frames, 4); // 0.1 s at 0.05 s a frame, then two more frames
    EXPECT_LT(frames, 10);

    Prefs::Open((std::filesystem::temp_directory_path() / "vek_appquitter_other.json").string());
    PrefStore reread(file.string());
    EXPECT_EQ(reread.GetString("edition"), "nostalgic");
    std::filesystem::remove(file);
}

} // namespace
