#include "engine/ui/PointerInput.h"

#include "engine/time/Time.h"

namespace Vek::Engine {
namespace {
constexpr std::int64_t kNever = -2;

struct State {
    Vector2 position{};
    bool held = false;
    std::int64_t pressFrame = kNever;   // frame count when the press arrived
    std::int64_t releaseFrame = kNever; // same for the release
};

State& Pointer() {
    static State state;
    return state;
}

// An event that arrived while frame f was current belongs to frame f + 1.
bool ReportedNow(std::int64_t eventFrame) { return eventFrame + 1 == Time::FrameCount(); }
} // namespace

Vector2 PointerInput::position() { return Pointer().position; }
bool PointerInput::held() { return Pointer().held; }
bool PointerInput::pressedThisFrame() { return ReportedNow(Pointer().pressFrame); }
bool PointerInput::releasedThisFrame() { return ReportedNow(Pointer().releaseFrame); }

void PointerInput::Move(Vector2 screen) { Pointer().position = screen; }

void PointerInput::Press(Vector2 screen) {
    State& state = Pointer();
    state.position = screen;
    state.held = true;
    state.pressFrame = Time::FrameCount();
}

void PointerInput::Release(Vector2 screen) {
    State& state = Pointer();
    state.position = screen;
    state.held = false;
    state.releaseFrame = Time::FrameCount();
}

void PointerInput::Reset() { Pointer() = State{}; }

} // namespace Vek::Engine
