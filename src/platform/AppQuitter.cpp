/*
 * Ends the process in steps, from the platform's own process control down to the engine's quit.
 * ForceQuit is a coroutine that saves the preferences three times with pauses between, then calls
 * ForceQuitAndroid, which can also be called directly.
 */
#include "platform/AppQuitter.h"

#include "engine/log/EngineLog.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Application.h"
#include "engine/scene/Routine.h"

#include <mutex>
#include <stdexcept>
#include <string>

namespace Vek::Core {
namespace {

std::mutex controlMutex;
std::shared_ptr<IProcessControl> processControl;

std::shared_ptr<IProcessControl> Control() {
    // Returns a shared copy, so the object stays alive for the caller even if SetProcessControl
    // replaces it meanwhile.
    std::lock_guard lock(controlMutex);
    return processControl;
}

IProcessControl& Require(const std::shared_ptr<IProcessControl>& control) {
    // Throwing turns a missing control into an ordinary failure, logged by the same catch blocks
    // as a failed call.
    if (!control) throw std::runtime_error("the Android bridge is not available on this platform");
    return *control;
}

} // namespace

void AppQuitter::SetProcessControl(std::shared_ptr<IProcessControl> control) {
    std::lock_guard lock(controlMutex);
    processControl = std::move(control);
}

Engine::Routine AppQuitter::ForceQuit() {
    Engine::Prefs::Save();
    co_await Engine::WaitSeconds{0.1};
    Engine::Prefs::Save();
    co_await Engine::NextFrame{};
    Engine::Prefs::Save();
    co_await Engine::NextFrame{};
    ForceQuitAndroid();
}

void AppQuitter::ForceQuitAndroid() {
    // Failures go to the engine's error log directly: quitting must be visible even
    // with the log front's switches off.
    const auto control = Control();
    try {
        Require(control).FinishAffinityAndKillProcess();
    } catch (const std::exception& failure) {
        Engine::EngineLog::Write(Engine::LogType::Error,
                                 std::string("ForceQuitAndroid failed: ") + failure.what());
        try {
            Require(control).SystemExit(0);
        } catch (const std::exception& exitFailure) {
            Engine::EngineLog::Write(
                Engine::LogType::Error,
                std::string("ForceQuitAndroid System.exit failed: ") + exitFailure.what());
        }
    }
    // Reached whenever the process is still running, also after a call that returned without
    // throwing. SystemExit is tried only if the first call threw.
    Engine::Application::Quit();
}

} // namespace Vek::Core
