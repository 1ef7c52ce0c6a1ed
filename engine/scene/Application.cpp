/*
 * Keeps the process-wide settings in one shared record, which the static accessors read and write.
 * Setters only store: nothing here acts on a value, and only the quality level is adjusted on the
 * way in. The quit flag alone is atomic; the other fields have no synchronisation, so they belong
 * to one thread.
 */
#include "engine/scene/Application.h"

#include "engine/log/EngineLog.h"

#include <atomic>

namespace Vek::Engine {
namespace {

struct AppState {
    int targetFrameRate = 60;
    int vSyncCount = 0;
    std::atomic<bool> quitRequested{false}; // a signal handler or another thread may ask
    PlatformKind platform = PlatformKind::Desktop;
    bool paused = false;
    bool focused = true;
    std::string persistentDataPath = ".";
    std::string lastOpenedUrl;
    int qualityLevel = 0;
};

// Built on the first call, so static initialisers elsewhere can use it whatever order they run in.
AppState& State() {
    static AppState state;
    return state;
}

} // namespace

int Application::TargetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }
int Application::VSyncCount() { return State().vSyncCount; }
void Application::SetVSyncCount(int count) { State().vSyncCount = count; }
// The flag stays raised until Reset, so asking twice is the same as asking once.
void Application::Quit() { State().quitRequested = true; }
bool Application::IsQuitRequested() { return State().quitRequested; }
PlatformKind Application::Platform() { return State().platform; }
void Application::SetPlatform(PlatformKind platform) { State().platform = platform; }
// Tests against Desktop, so a platform added to the enum counts as mobile unless this changes.
bool Application::IsMobilePlatform() { return State().platform != PlatformKind::Desktop; }

bool Application::IsDevelopmentBuild() {
#ifdef VEK_RELEASE_BUILD
    return false;
#else
    return true;
#endif
}
bool Application::IsPaused() { return State().paused; }
bool Application::IsFocused() { return State().focused; }
// Refers to the live string: a holder sees later changes, and must copy it to keep the old path.
const std::string& Application::PersistentDataPath() { return State().persistentDataPath; }
void Application::SetPersistentDataPath(std::string path) { State().persistentDataPath = std::move(path); }
void Application::SetPausedState(bool paused) { State().paused = paused; }
void Application::SetFocusedState(bool focused) { State().focused = focused; }

void Application::OpenURL(const std::string& url) {
    EngineLog::Write(LogType::Info, "Application: open URL " + url);
    State().lastOpenedUrl = url;
}

const std::string& Application::LastOpenedURL() { return State().lastOpenedUrl; }

int Application::QualityLevel() { return State().qualityLevel; }
// There is no upper limit: -3 is stored as 0, but 99 stays 99.
void Application::SetQualityLevel(int level) { State().qualityLevel = level < 0 ? 0 : level; }

// The atomic member makes AppState non-assignable, so each field is put back by hand. A new field
// needs a line here with the same value as its initialiser.
void Application::Reset() {
    AppState& state = State();
    state.lastOpenedUrl.clear();
    state.qualityLevel = 0;
    state.targetFrameRate = 60;
    state.vSyncCount = 0;
    state.quitRequested = false;
    state.platform = PlatformKind::Desktop;
    state.paused = false;
    state.focused = true;
    state.persistentDataPath = std::string("."); // a fresh string, not an in-place replace
}

} // namespace Vek::Engine
