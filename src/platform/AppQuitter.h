#pragma once
// Ends the application for good once the preferences are safely written (after an
// edition switch, which takes effect at the next start).

#include <memory>

namespace Vek::Engine {
class Routine;
}

namespace Vek::Core {

// Android process control through the Java bridge. Each call throws on failure.
class IProcessControl {
public:
    virtual ~IProcessControl() = default;
    // The current activity's finishAffinity, then killProcess with the own process id.
    virtual void FinishAffinityAndKillProcess() = 0;
    // java.lang.System.exit.
    virtual void SystemExit(int code) = 0;
};

class AppQuitter {
public:
    // Saves the preferences, waits 0.1 s, saves, waits a frame, saves, waits a frame,
    // then ForceQuitAndroid. Start it on a component.
    static Engine::Routine ForceQuit();
    // Tries the process control's ways of ending, weakest last, logging each failure,
    // and finally asks the engine to quit.
    static void ForceQuitAndroid();

    // Without one (off Android) every Java call fails.
    static void SetProcessControl(std::shared_ptr<IProcessControl> control);
};

} // namespace Vek::Core
