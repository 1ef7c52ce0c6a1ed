/*
 * Stores the frame count of each key's last press and compares it with the current one.
 */
#include "engine/ui/KeyInput.h"

#include "engine/time/Time.h"

#include <array>
#include <cstdint>

namespace Vek::Engine {
namespace {
// One more than this is -1, which matches no frame count from 0 up; -1 itself would match frame 0.
constexpr std::int64_t kNeverPressed = -2;
// Escape must remain the last key, as it sizes the array.
constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Escape) + 1;

// The frame count when each key's last press arrived.
std::array<std::int64_t, kKeys>& PressFrames() {
    static std::array<std::int64_t, kKeys> frames = [] {
        std::array<std::int64_t, kKeys> never{};
        never.fill(kNeverPressed);
        return never;
    }();
    return frames;
}
} // namespace

bool KeyInput::downThisFrame(Key key) {
    // A press stored at frame 7 reads as down throughout frame 8 and no longer.
    return PressFrames()[static_cast<std::size_t>(key)] + 1 == Time::FrameCount();
}

void KeyInput::Press(Key key) { PressFrames()[static_cast<std::size_t>(key)] = Time::FrameCount(); }

void KeyInput::Reset() { PressFrames().fill(kNeverPressed); }

} // namespace Vek::Engine
