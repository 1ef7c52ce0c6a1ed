/*
 * Joins a window to the run's frame hooks and opens the sound devices that go with it. After a
 * frame the hook presents the screen, then pumps events, and the first close request saves the
 * preferences before asking the application to quit.
 */
#include "WindowPlay.h"

#include "HeadlessRun.h"

#include "engine/log/EngineLog.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/UIRenderer.h"
#include "engine/scene/Application.h"
#include "engine/ui/Texture2D.h"
#include "engine/window/GameWindow.h"

#include <memory>

namespace Vek::App {

void PlayInWindow(HeadlessRun& run, Engine::GameWindow& window) {
    // The flag lives in the closure between frames, so a close request that stays set saves and
    // quits once.
    run.AddFrameHook([&window, quitting = false]() mutable {
        // Before any UI root is up there is nothing to show yet; the window stays black.
        if (const std::shared_ptr<Engine::Texture2D> screen = Engine::RenderScreen()) window.Present(*screen);
        window.PumpEvents();
        if (window.closeRequested() && !quitting) {
            quitting = true;
            Engine::Prefs::Save();
            Engine::Application::Quit();
        }
    });
}

void KeepLastFrameUntilClosed(Engine::GameWindow& window) {
    window.ShowUntilClosed();
    Engine::Prefs::Save();
}

MachineSound OpenMachineSound(int microphoneFrequency) {
    MachineSound sound;
    std::string error;
    sound.speakers = Engine::SoundDevice::Open(error);
    // Logged before the microphone opens, since both attempts share one error string.
    if (!sound.speakers) Engine::EngineLog::Write(Engine::LogType::Warning, "vek-client: " + error);
    sound.microphone = Engine::CaptureDevice::Open(microphoneFrequency, error);
    if (!sound.microphone) Engine::EngineLog::Write(Engine::LogType::Warning, "vek-client: " + error);
    return sound;
}

} // namespace Vek::App
