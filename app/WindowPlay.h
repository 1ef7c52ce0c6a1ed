#pragma once
// The frame loop's side of a window: each frame shown in it, and what the person did
// handed to the next frame. Closing the window is the game's quit.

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

} // namespace Vek::App
