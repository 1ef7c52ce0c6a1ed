/*
 * Starts the analytics SDK through JavaBridge in initZelDB() and answers the old plug-in interface
 * with fixed values. The methods from release() down keep no state: each logs through
 * Unsupported() and returns false, an empty text or nothing.
 */
#include "engine/sdk/Game.h"

#include "engine/device/JavaBridge.h"
#include "engine/log/EngineLog.h"

namespace Vek::Engine {
namespace {

void Unsupported() { EngineLog::Write(LogType::Info, "This platform does not support!"); }

} // namespace

Game& Game::getInstance() {
    static Game game;
    return game;
}

void Game::initZelDB() {
    const JavaValue tag = JavaBridge::CallActivity("getChannelTag");
    // A result that is not a text gives an empty tag, and the SDK is still started with it.
    const std::string* text = std::get_if<std::string>(&tag);
    const std::string channelTag = text ? *text : std::string();
    EngineLog::Write(LogType::Info, "Ad Channel Tag : " + channelTag);
    JavaBridge::CallStatic(ZELDB_ACTIVITY_CLASS, ZELDB_INIT_METHOD, {channelTag});
    // Reached only when the Java call did not throw, so this log line marks a start call that
    // returned.
    EngineLog::Write(LogType::Info, "init zeldb =====");
}

// Ignores its arguments and, unlike the methods below, logs nothing.
void Game::init(const std::string&, const std::string&, const std::string&, const std::string&) {}

void Game::release() { Unsupported(); }
void Game::loadALLPlugin() { Unsupported(); }
// The comma runs Unsupported() first and then yields the value to return.
std::string Game::getCustomParam() { return Unsupported(), std::string(); }
std::string Game::getChannelId() { return Unsupported(), std::string(); }
std::string Game::getFrameworkVersion() { return Unsupported(), std::string(); }
void Game::setIsAnaylticsEnabled(bool) { Unsupported(); }
bool Game::isAnaylticsEnabled() { return Unsupported(), false; }
bool Game::isUserPluginExist() { return Unsupported(), false; }
bool Game::isYAPPluginExist() { return Unsupported(), false; }
bool Game::isAdsPluginExist() { return Unsupported(), false; }
bool Game::isAnalyticsPluginExist() { return Unsupported(), false; }
bool Game::isPushPluginExist() { return Unsupported(), false; }
bool Game::isSharePluginExist() { return Unsupported(), false; }
bool Game::isSocialPluginExist() { return Unsupported(), false; }
bool Game::isCustomPluginExist() { return Unsupported(), false; }
bool Game::isRECPluginExist() { return Unsupported(), false; }
bool Game::isCrashPluginExist() { return Unsupported(), false; }
bool Game::isAdTrackingPluginExist() { return Unsupported(), false; }

} // namespace Vek::Engine
