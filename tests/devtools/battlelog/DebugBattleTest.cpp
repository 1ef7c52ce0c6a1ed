// The battle log's switches follow the scene's component, and the battle clock's data
// path moves the writer's paths beside the data folder.

#include "devtools/battlelog/DebugBattle.h"
#include "devtools/battlelog/TextToFile.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace Vek::Module::DevTools {
namespace {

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
    DebugBattle::debugLog = DebugBattle::LogType::None;
    DebugBattle::logUid = false;
}

TEST(DebugBattleTest, TheDataPathPutsTheEffectLogBesideTheDataFolder) {
    TextToFile::UseDataPath("/games/vek/Data");
    EXPECT_EQ(TextToFile::FILE_PATH, "/games/vek/EffectLog.txt");
    EXPECT_EQ(TextToFile::folderPath, "/games/vek/EffectLog");
    EXPECT_EQ(TextToFile::FILE_PATH_Discrete, "/games/vek/EffectLog/EffectLog");
    EXPECT_NO_THROW(TextToFile::CloseDebug()) << "no writer open";
}

} // namespace
} // namespace Vek::Module::DevTools
