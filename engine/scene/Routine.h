#pragma once
// Routines: work spread over frames, written as C++20 coroutines.
//
//   Routine Loader::Load() {
//       co_await NextFrame{};                    // resume in the next frame
//       co_await WaitSeconds{2.0};               // game time: scaled, stopped while paused
//       co_await WaitRealSeconds{0.5};           // real time
//       co_await WaitUntil{[&] { return done; }};
//       co_await EndOfFrame{};                   // after every LateUpdate of this frame
//       co_await Step();                         // another Routine, run to its end first
//   }
//   StartRoutine(Load());
//
// A routine starts at once and runs until its first wait. Waits of time or frames always
// resume in a later frame, even with 0 seconds. A routine belongs to the component that
// started it and ends when that component is destroyed or its game object is deactivated
// (disabling the component alone does not stop it), or when StopRoutine is called.
// An exception that leaves a routine is logged and ends that routine only; from a nested
// routine it reaches the awaiting routine first.
//
// Write routines as member functions or free functions taking what they need as
// parameters (parameters are copied into the routine). A capturing lambda does not work:
// its captures live in the lambda object, which is gone after the first wait.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Vek::Engine {

namespace detail {
struct RoutineState;
enum class WaitKind : std::uint8_t { NextFrame, GameSeconds, RealSeconds, Until, While, EndOfFrame, Routine };
struct WaitSpec {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0.0;
    std::function<bool()> predicate;
    std::shared_ptr<RoutineState> other;
};
} // namespace detail

class Routine {
public:
    struct promise_type {
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept;
            void await_resume() noexcept {}
        };

        // Frames come from the routine arena (BlockArena.h), so that routines started
        // together are resumed from neighbouring memory.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        detail::RoutineState* state = nullptr; // the running chain this frame belongs to
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if nested
        std::exception_ptr exception;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        // Suspends the running chain until `wait` is satisfied.
        void Park(detail::WaitSpec wait, std::coroutine_handle<> resumePoint);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle_); }

    struct Awaiter {
        std::coroutine_handle<promise_type> child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
        void await_resume() const {
            if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
        }
    };
    // Awaiting a Routine runs it inside the current one and continues when it ends.
    Awaiter operator co_await() && { return Awaiter{handle_}; }

private:
    friend class Component;
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    std::coroutine_handle<promise_type> handle_;
};

// Identifies a started routine; empty when the start was refused. Awaiting a handle waits
// until that routine has ended (finished or stopped).
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    bool Valid() const { return static_cast<bool>(state_); }
    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) { return a.state_ == b.state_; }

    bool await_ready() const noexcept { return !IsRunning(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> self) const;
    void await_resume() const noexcept {}

private:
    friend class Component;
    friend class SceneInternals;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::RoutineState> state_;
};

namespace detail {
// Shared shape of the simple waits: always suspend, then park on what Spec() describes.
template <class Derived>
struct ParkingAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> self) const {
        self.promise().Park(static_cast<const Derived*>(this)->Spec(), self);
    }
    void await_resume() const noexcept {}
};
} // namespace detail

struct NextFrame : detail::ParkingAwaiter<NextFrame> {
    detail::WaitSpec Spec() const { return {detail::WaitKind::NextFrame, 0.0, {}, {}}; }
};

struct EndOfFrame : detail::ParkingAwaiter<EndOfFrame> {
    detail::WaitSpec Spec() const { return {detail::WaitKind::EndOfFrame, 0.0, {}, {}}; }
};

struct WaitSeconds : detail::ParkingAwaiter<WaitSeconds> {
    explicit WaitSeconds(double s) : seconds(s) {}
    double seconds;
    detail::WaitSpec Spec() const { return {detail::WaitKind::GameSeconds, seconds, {}, {}}; }
};

struct WaitRealSeconds : detail::ParkingAwaiter<WaitRealSeconds> {
    explicit WaitRealSeconds(double s) : seconds(s) {}
    double seconds;
    detail::WaitSpec Spec() const { return {detail::WaitKind::RealSeconds, seconds, {}, {}}; }
};

// Checked at once and then once per frame; continues the frame the predicate holds.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> self) const {
        self.promise().Park({detail::WaitKind::Until, 0.0, predicate, {}}, self);
    }
    void await_resume() const noexcept {}
};

struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> self) const {
        self.promise().Park({detail::WaitKind::While, 0.0, predicate, {}}, self);
    }
    void await_resume() const noexcept {}
};

} // namespace Vek::Engine
