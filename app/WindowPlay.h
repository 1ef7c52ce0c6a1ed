#pragma once
// The frame loop's side of a window: each frame shown in it, and what the person did
// handed to the next frame, and the machine's sound devices. Closing the window is the
// game's quit.

#include "engine/audio/CaptureDevice.h"
#include "engine/audio/SoundDevice.h"

#include <memory>

namespace Vek::Engine {
class GameWindow;
}

namespace Vek::App {

class HeadlessRun;

// After every frame: the screen as the renderer draws it to `window`, then the person's
// input since the last frame to the UI; a closed window writes the preferences and ends
// the run as the quit alert's confirm does. `window` outlives the run.
void PlayInWindow(HeadlessRun& run, Engine::GameWindow& window);

// Once the run has ended by itself: its last frame stays in the window until the person
// closes it, which writes the preferences as the quit does.
void KeepLastFrameUntilClosed(Engine::GameWindow& window);

// The machine's sound output and microphone (recording at `microphoneFrequency`); each
// null, with a warning logged, where the machine lacks it: the silent sink and the
// synthetic microphone then stand in, as they do headless.
struct MachineSound {
    std::unique_ptr<Engine::SoundDevice> speakers;
    std::unique_ptr<Engine::CaptureDevice> microphone;
};
MachineSound OpenMachineSound(int microphoneFrequency);

} // namespace Vek::App
