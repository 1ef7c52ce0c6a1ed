/*
 * Drives a DebugLogManager through the engine log and checks what leaves it: report packets, the
 * error file, the platform hook and the global log switches. The fixture wires the component to
 * in-memory preferences, a temporary folder and two replaceable status callbacks while its object
 * is still inactive. Most tests then activate the object, write log entries and read the results
 * back through Reports() or ErrorFile(). The log switches are process-wide, so the fixture
 * restores them when it goes.
 */
#include "core/Debugger.h"
#include "core/PrintLogAppender.h"
#include "data/Preferences.h"
#include "data/persist/PersistService.h"
#include "devtools/DebugLogManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "proto/C_Error_Report_0x560.h"
#include "tests/login/LoginTestKit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace Vek;
using Module::DevTools::DebugLogManager;
namespace fs = std::filesystem;

namespace {

class DebugLogManagerTest : public Core::Testing::PacketsFixture, public ::testing::Test {
protected:
    // The folder carries the running test's name, so tests do not share files. The object is made
    // inactive before the component is added, which leaves time to fill in its collaborators
    // before it is enabled. The persist and flowStatus callbacks read the members when called, so
    // a test can change state between two log entries.
    DebugLogManagerTest()
        : folder(fs::temp_directory_path() /
                 ("vek_devtools_" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))),
          persist([] { return std::nullopt; }, [this] { return folder.string(); }) {
        // Files left by an earlier run that ended early would otherwise show up in ErrorFile().
        fs::remove_all(folder);
        fs::create_directories(folder);
        Engine::EngineLog::MarkMainThread();
        Engine::EngineLog::SetConsoleEnabled(false);
        object = Engine::GameObject::Create("Catcher");
        object->SetActive(false);
        catcher = object->AddComponent<DebugLogManager>();
        catcher->packetManager = &pm;
        catcher->persistService = &persist;
        catcher->prefs = &prefs;
        catcher->flowStatus = [this] { return state; };
        catcher->isGameServerLogined = [] { return true; };
    }
    // The object goes first, while the preferences, persistence and state that the component
    // points to are still alive; members are destroyed after this body.
    ~DebugLogManagerTest() override {
        Engine::Object::DestroyImmediate(object);
        Engine::EngineLog::SetConsoleEnabled(true);
        for (auto* flag : {&Core::Debugger::isLogEnable, &Core::Debugger::isWarningEnable,
                           &Core::Debugger::isErrorEnable, &Core::Debugger::isExceptionEnable})
            *flag = true;
        fs::remove_all(folder);
    }

    // Returns the reports sent since the test began, not just the new ones: a second call after
    // one more error gives five entries, not one. A report without content counts as an empty
    // string, so the size still matches the number of packets.
    std::vector<std::string> Reports() {
        AckAll();
        std::vector<std::string> contents;
        for (const auto& report : Sent<Core::PB::C_Error_Report_0x560>())
            contents.push_back(report->content.value_or(""));
        return contents;
    }
    // A file that was never written reads as an empty string, since the stream fails to open and
    // nothing is copied.
    std::string ErrorFile() const {
        std::ifstream in(folder / DebugLogManager::kErrorFile);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    Engine::Scene scene;
    fs::path folder;
    Core::PersistService persist;
    Core::MemoryPreferences prefs;
    // What flowStatus answers. With 17 a report stays out of the error file, with 15 it is written
    // there.
    int state = 17;
    Engine::GameObject* object = nullptr;
    DebugLogManager* catcher = nullptr;
};

} // namespace

TEST_F(DebugLogManagerTest, TheFirstFourErrorsOfAnEnabledPeriodAreReportedAndAllReachTheLogger) {
    object->SetActive(true);
    // Five errors against a limit of four: "boom 0" to "boom 3" are sent, "boom 4" reaches the
    // logger alone.
    for (int i = 0; i < 5; ++i)
        Engine::EngineLog::Write(Engine::LogType::Exception, "boom " + std::to_string(i), "at f()");
    Engine::EngineLog::Write(Engine::LogType::Warning, "careful");
    Engine::EngineLog::Write(Engine::LogType::Info, "fine");
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 4u);
    // The device description is the report's first line. It varies by machine, so the test checks
    // its ends and one entry, then reuses it to compare a whole report.
    const std::string device = reports[0].substr(0, reports[0].find('\n'));
    EXPECT_TRUE(device.starts_with("OperatingSystem : ")) << device;
    EXPECT_NE(device.find("NpotSupport : Full"), std::string::npos);
    EXPECT_TRUE(device.ends_with("MB "));
    EXPECT_EQ(reports[3], device + "\ntype = 4 logString boom 3 stackTrace at f()");
    int errors = 0;
    // Counts the errors among the logger's events by their two-part message, whose first part is
    // the logged text.
    for (const auto& event : catcher->logAppender->events())
        if (event.message.size() == 2 && event.message[0].starts_with("boom")) ++errors;
    EXPECT_EQ(errors, 5);

    // Enabled again: four more.
    object->SetActive(false);
    // Enabling starts a new allowance. Without that, "again" would be the sixth error and go
    // unsent; with it the total becomes 4 + 1 = 5.
    object->SetActive(true);
    Engine::EngineLog::Write(Engine::LogType::Error, "again");
    ASSERT_EQ(Reports().size(), 5u);
    EXPECT_TRUE(Reports()[4].ends_with("type = 0 logString again stackTrace "))
        << "an empty stack ends the text";
}

TEST_F(DebugLogManagerTest, OnlyReportsOutsidePlayGoToTheErrorFile) {
    object->SetActive(true);
    // The state is read at the moment of each entry, so one enabled component handles the two
    // errors differently: both are sent, and the first is also written to the file.
    state = 15;
    Engine::EngineLog::Write(Engine::LogType::Assert, "during login");
    state = 17;
    Engine::EngineLog::Write(Engine::LogType::Error, "during play");
    EXPECT_EQ(Reports().size(), 2u);
    const std::string file = ErrorFile();
    EXPECT_NE(file.find("type = 1 logString during login"), std::string::npos) << file;
    EXPECT_EQ(file.find("during play"), std::string::npos) << file;
}

TEST_F(DebugLogManagerTest, TheStoredModeSetsTheLogSwitchesAndAnythingElseKeepsTheScenes) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        bool sceneSwitches, expected;
    };
    // In the first four cases the scene's switches are the opposite of the expected result, so a
    // pass shows that the stored mode overrode them. In the last three the two agree, because the
    // scene's own values must survive.
    const Case cases[] = {
        {"on", DebugLogManager::kModeOn, false, true},
        {"off", DebugLogManager::kModeOff, true, false},
        {"the open code itself", DebugLogManager::GM_KEY_OPEN, false, true},
        {"the close code itself", DebugLogManager::GM_KEY_CLOSE, true, false},
        {"another case", "trbnlupmfzexzpause", true, true},
        {"empty", "", false, false},
        {"missing", std::nullopt, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The preferences outlive a pass of the loop, so without this the "missing" case would
        // read the value stored by the case before it.
        prefs.DeleteKey(DebugLogManager::GM_KEY_PREFS);
        if (c.stored) prefs.SetString(DebugLogManager::GM_KEY_PREFS, *c.stored);
        catcher->isShowLog = catcher->isShowWarning = catcher->isShowError = catcher->isShowException =
            c.sceneSwitches;
        // Called directly on the inactive object, so the switches can be recomputed for every case
        // without enabling the component again.
        catcher->SwitchLogGM();
        EXPECT_EQ(Core::Debugger::isLogEnable.load(), c.expected);
        EXPECT_EQ(Core::Debugger::isWarningEnable.load(), c.expected);
        EXPECT_EQ(Core::Debugger::isErrorEnable.load(), c.expected);
        EXPECT_EQ(Core::Debugger::isExceptionEnable.load(), c.expected);
    }
}

TEST_F(DebugLogManagerTest, BeforeTheGameServerLoginTheReportAlsoGoesToThePlatformsErrorHook) {
    std::vector<std::string> hooked;
    catcher->isGameServerLogined = [] { return false; };
    // Records the id alone. Comparing the whole vector also proves that the hook ran exactly once,
    // with the log type's name as id.
    catcher->logErrorAnalytic = [&](const std::string& id, const std::string&) { hooked.push_back(id); };
    object->SetActive(true);
    Engine::EngineLog::Write(Engine::LogType::Error, "early");
    EXPECT_EQ(hooked, std::vector<std::string>{"Error"});
}
