#pragma once
// The primary pointer as per-frame game code reads it: its screen position (pixels,
// origin top left) and whether it is held, went down or came up. Input arrives between
// frames, so a press is reported as "down" during the frame that follows it; a press
// and release between two frames still shows as down (and up) in that frame.

#include "engine/scene/Vector.h"

#include <cstdint>

namespace Vek::Engine {

class PointerInput {
public:
    static Vector2 position();
    static bool held();
    static bool pressedThisFrame();
    static bool releasedThisFrame();

    // Fed by the platform's input (and UICamera's pointer functions).
    static void Move(Vector2 screen);
    static void Press(Vector2 screen);
    static void Release(Vector2 screen);
    static void Reset();
};

} // namespace Vek::Engine
