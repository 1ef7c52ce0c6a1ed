#pragma once
// Small frame-stepped coroutines for the asset manager's preparation and download.
// The owner calls Step once per frame; a routine runs until its next wait:
//   co_await NextStep{};                 resume at the next Step
//   co_await WaitFor{[&] { return ok; }}; resume at the first Step that finds it true
// An exception that leaves the routine is logged and ends it.
// Await named awaiters (WaitFor w{...}; co_await w;): GCC 12 destroys temporaries of a
// co_await expression twice.

#include <coroutine>
#include <functional>
#include <utility>

namespace Vek::Core {

class StepRoutine {
public:
    struct promise_type {
        std::function<bool()> resumeWhen;
        StepRoutine get_return_object() {
            return StepRoutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    StepRoutine() = default;
    StepRoutine(StepRoutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    StepRoutine& operator=(StepRoutine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~StepRoutine() { Reset(); }

    bool Running() const { return handle_ && !handle_.done(); }
    // Resumes the routine when its wait is over; false once it has ended.
    bool Step() {
        if (!Running()) return false;
        auto& wait = handle_.promise().resumeWhen;
        if (wait && !wait()) return true;
        wait = nullptr;
        handle_.resume();
        return Running();
    }
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

private:
    explicit StepRoutine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    std::coroutine_handle<promise_type> handle_;
};

struct WaitFor {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<StepRoutine::promise_type> self) {
        self.promise().resumeWhen = condition;
    }
    void await_resume() const noexcept {}
};

struct NextStep : WaitFor {
    NextStep() : WaitFor{nullptr} {}
};

} // namespace Vek::Core
