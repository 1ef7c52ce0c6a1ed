#pragma once
// The keys per-frame game code reads: whether a key went down. As with the pointer, a key
// pressed between two frames is reported as down during the frame that follows it.

namespace Vek::Engine {

enum class Key { Escape };

class KeyInput {
public:
    static bool downThisFrame(Key key);

    // Fed by the platform's input.
    static void Press(Key key);
    static void Reset();
};

} // namespace Vek::Engine
