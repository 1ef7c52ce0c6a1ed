#pragma once
// The widget toolkit's interface sound volume (0..1), which every interface sound and
// voice line of the views plays at.

namespace Vek::Engine {

class UIAudio {
public:
    static float soundVolume();
    // Clamped to 0..1.
    static void soundVolume(float volume);
};

} // namespace Vek::Engine
