// The battle log's switches follow the scene's component (as its template gives them), and the battle clock's
// data path moves the writer's paths beside the data folder.

#include "devtools/battlelog/DebugBattle.h"
#include "devtools/battlelog/DebugBattleTemplate.h"
#include "devtools/battlelog/TextToFile.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "tests/core/LogCapture.h"
#include "ui/template/WindowTemplateBuilder.h"

#include <gtest/gtest.h>

namespace Vek::Module::DevTools {
namespace {

// The switches exist twice: as fields of the component, set by the scene, and as statics that
// ComposesLog reads. Running a frame starts the component, which copies the one set to the other.
TEST(DebugBattleTest, TheScenesSwitchesAreCopiedWhenTheComponentStarts) {
    EXPECT_FALSE(DebugBattle::ComposesLog(true)) << "None by default";
    Engine::Scene scene;
    scene.MakeActive();
    Engine::GameObject* object = scene.CreateObject("DebugBattle");
    auto* debug = object->AddComponent<DebugBattle>();
    debug->_debugLog = DebugBattle::LogType::Discrete;
    debug->_logUid = true;
    debug->_hitVOLogCase = "1,2";
    scene.RunFrame();
    EXPECT_EQ(DebugBattle::debugLog, DebugBattle::LogType::Discrete);
    EXPECT_TRUE(DebugBattle::logUid);
    EXPECT_TRUE(DebugBattle::hitVOLogCaseStr.empty()) << "the hit cases are not copied";
    EXPECT_TRUE(DebugBattle::ComposesLog(true));
    EXPECT_FALSE(DebugBattle::ComposesLog(false)) << "only a development build composes";
    // The statics outlive the scene, so they are put back by hand. Otherwise a test expecting the
    // default of None would depend on the order in which tests run.
    DebugBattle::debugLog = DebugBattle::LogType::None;
    DebugBattle::logUid = false;
}

TEST(DebugBattleTest, ATemplateSetsTheSwitchesThatItsSceneCopiesAtStart) {
    RegisterDebugBattleTemplate();
    // Has to exist before the template is built, or the message about the refused value would be
    // missed.
    Core::Testing::LogCapture log;
    Engine::Scene scene;
    scene.MakeActive();
    std::string error;
    Engine::GameObject* built = UI::BuildWindowTemplateFromJson(
        R"({"prefab": "UI/Battle/Switches", "root": {"name": "Switches", "components": [
            {"type": "Vek.Module.DevTools.DebugBattle", "debugLog": "Discrete", "logToConsole": "true",
             "logUid": "yes", "hitVOLogCase": "3"}]}})",
        &error);
    ASSERT_NE(built, nullptr) << error;
    // The template's values travel in three steps: the JSON fills the built component's fields,
    // Instantiate carries them to the copy, and the copy's start in the next frame writes them to
    // the statics. "true" is accepted as a switch value, while "yes" is refused with a log
    // message.
    Engine::GameObject* made = Engine::Object::Instantiate(*built, nullptr);
    made->SetActive(true);
    scene.RunFrame();
    EXPECT_EQ(DebugBattle::debugLog, DebugBattle::LogType::Discrete);
    EXPECT_TRUE(DebugBattle::logToConsole);
    EXPECT_FALSE(DebugBattle::logUid) << "a text that is no switch value leaves the default";
    EXPECT_TRUE(log.Contains("DebugBattle: switch logUid takes no \"yes\""));
    EXPECT_TRUE(DebugBattle::ComposesLog(true));
    DebugBattle::debugLog = DebugBattle::LogType::None;
    DebugBattle::logToConsole = false;
}

// The last part of the data path is replaced, not extended: "/games/vek/Data" gives names under
// "/games/vek". The discrete path lies inside the folder and has no extension, unlike the single
// file's. Closing without an open writer must do nothing.
TEST(DebugBattleTest, TheDataPathPutsTheEffectLogBesideTheDataFolder) {
    TextToFile::UseDataPath("/games/vek/Data");
    EXPECT_EQ(TextToFile::FILE_PATH, "/games/vek/EffectLog.txt");
    EXPECT_EQ(TextToFile::folderPath, "/games/vek/EffectLog");
    EXPECT_EQ(TextToFile::FILE_PATH_Discrete, "/games/vek/EffectLog/EffectLog");
    EXPECT_NO_THROW(TextToFile::CloseDebug()) << "no writer open";
}

} // namespace
} // namespace Vek::Module::DevTools
