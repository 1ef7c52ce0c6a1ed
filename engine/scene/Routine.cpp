/*
 * Runs coroutines as routines of a component, each chain of nested routines sharing one
 * RoutineState. StartRoutine registers the state with its owner and resumes it through the
 * scheduler; each wait then reaches SceneInternals::Park, which works out when it may end and
 * hands the state back to the scheduler. Control returns to SceneInternals::Resume at every wait
 * and at the end of the outermost routine, and there a chain that is done or asked to stop is
 * finished. Stopping a routine that is not running finishes it directly.
 */
#include "engine/scene/Routine.h"

#include "engine/log/EngineLog.h"
#include "engine/scene/BlockArena.h"
#include "engine/scene/SceneInternals.h"
#include "engine/scene/SceneState.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace Vek::Engine {

// With the shared count in front (two words), a state fills one line of the state arena.
static_assert(sizeof(detail::RoutineState) <= 48);

void* Routine::promise_type::operator new(std::size_t size) { return detail::AllocateRoutineBlock(size); }

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    detail::FreeRoutineBlock(frame, size);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    // Frees the frame wherever it is suspended: not yet started, at a wait or at its end.
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> self) noexcept {
    promise_type& promise = self.promise();
    // A nested routine passes control straight to the one awaiting it. The outermost one has none,
    // so the no-op handle returns control to SceneInternals::Resume, which sees the frame done and
    // destroys it.
    if (promise.continuation) {
        if (promise.state) promise.state->current = promise.continuation;
        return promise.continuation;
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    exception = std::current_exception();
    // The rethrow happens in Awaiter::await_resume, so the awaiting routine can catch it at its
    // co_await.
    if (continuation) return; // the awaiting routine rethrows it
    std::string what = "unknown exception";
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {}
    if (state && state->owner)
        SceneInternals::LogHookFailure(state->owner, "routine", what);
    else
        EngineLog::Write(LogType::Exception, "Exception in a routine: " + what);
}

void Routine::promise_type::Park(detail::WaitSpec wait, std::coroutine_handle<> resumePoint) {
    SceneInternals::Park(*state, std::move(wait), resumePoint);
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
    promise_type& promise = child.promise();
    // The child joins the parent's chain, so a wait inside it parks the same state. await_ready
    // has already ruled out an empty or finished child.
    promise.state = parent.promise().state;
    promise.continuation = parent;
    if (promise.state) promise.state->current = child;
    return child;
}

bool RoutineHandle::IsRunning() const { return state_ && !state_->finished; }

void RoutineHandle::await_suspend(std::coroutine_handle<Routine::promise_type> self) const {
    // Sharing state_ keeps the awaited state alive, so its finished flag can still be read after
    // that routine has ended.
    self.promise().Park({detail::WaitKind::Routine, 0.0, {}, state_}, self);
}

namespace {

bool OnCondition(detail::WaitKind kind) {
    return kind == detail::WaitKind::Until || kind == detail::WaitKind::While ||
           kind == detail::WaitKind::Routine;
}

// The owner's list may hold the last reference: the state is not touched after it leaves.
void Finish(detail::RoutineState& state) {
    if (state.finished) return;
    // Set before the frame is destroyed: destructors of its locals may call StopRoutine on this
    // routine, which then returns at once.
    state.finished = true;
    if (state.top) {
        auto top = std::exchange(state.top, {});
        top.destroy(); // also frees nested routines it was awaiting
    }
    state.current = {};
    state.waitKind = detail::WaitKind::NextFrame;
    state.condition.reset();
    // Balances the Started() of StartRoutine; the early return above keeps a routine from being
    // counted out twice.
    SceneInternals::StateOf(*state.scene).routines.Finished();
    if (Component* owner = state.owner)
        std::erase_if(SceneInternals::RoutinesOf(owner),
                      [&state](const auto& held) { return held.get() == &state; });
}

} // namespace

void SceneInternals::Park(detail::RoutineState& state, detail::WaitSpec wait,
                          std::coroutine_handle<> resumePoint) {
    Scene::State& scene = StateOf(*state.scene);
    const std::int64_t frame = Time::FrameCount();
    state.current = resumePoint;
    const bool wasOnCondition = OnCondition(state.waitKind);
    state.waitKind = wait.kind;
    // Waits of time and frames always end in a later frame, even with 0 seconds.
    RoutineScheduler::Wait due{frame + 1, 0.0, 0.0};
    switch (wait.kind) {
        case detail::WaitKind::NextFrame:
            break;
        case detail::WaitKind::GameSeconds:
        case detail::WaitKind::RealSeconds:
            due.seconds = wait.seconds;
            due.parkedAt =
                wait.kind == detail::WaitKind::RealSeconds ? Time::RealtimeSinceStartup() : Time::GameTime();
            break;
        case detail::WaitKind::EndOfFrame: {
            const FramePhase phase = scene.phase;
            const bool beforeEndOfFrame = phase == FramePhase::Start || phase == FramePhase::Update ||
                                          phase == FramePhase::Routines || phase == FramePhase::LateUpdate;
            // Parked during Update of frame 10, the wait is due in frame 10; parked once the
            // end-of-frame phase has begun, in frame 11.
            due.frame = frame + (beforeEndOfFrame ? 0 : 1);
            break;
        }
        case detail::WaitKind::Until:
        case detail::WaitKind::While:
        case detail::WaitKind::Routine:
            // A routine that waits on one condition after another reuses the same allocation.
            if (state.condition)
                *state.condition = std::move(wait);
            else
                state.condition = std::make_unique<detail::WaitSpec>(std::move(wait));
            break;
    }
    // The condition of an earlier wait holds what its predicate captured: let it go.
    if (wasOnCondition && !OnCondition(state.waitKind)) state.condition.reset();
    // Comes last, because the scheduler reads current and waitKind to choose the list and the
    // frame to prefetch.
    scene.routines.Park(state, due);
}

std::shared_ptr<detail::RoutineState> SceneInternals::StartRoutine(
    Component* owner, std::coroutine_handle<Routine::promise_type> top) {
    auto state = std::allocate_shared<detail::RoutineState>(detail::RoutineAllocator<detail::RoutineState>{});
    state->owner = owner;
    state->scene = &SceneOf(owner->GetGameObject());
    state->top = top;
    state->current = top;
    top.promise().state = state.get();
    owner->frameHooks_ |= kHadRoutines;
    // Must precede the first resume: a routine that ends without waiting is finished inside it,
    // and Finish removes it from this list. The returned state may therefore be finished already.
    RoutinesOf(owner).push_back(state);
    RoutineScheduler& scheduler = StateOf(*state->scene).routines;
    scheduler.Resume(state, scheduler.Started()); // runs up to its first wait
    return state;
}

void SceneInternals::Resume(const std::shared_ptr<detail::RoutineState>& held) {
    // `held` is the scheduler's, and is emptied while the routine runs when the routine parks:
    // its entry goes to a list. The state lives on in that list, or, when the routine ended
    // instead, in `held`.
    detail::RoutineState& state = *held;
    if (state.finished) return;
    // While this is set, StopRoutine only leaves a request, since a coroutine frame must not be
    // destroyed while it executes.
    state.running = true;
    state.current.resume();
    state.running = false;
    if (state.stopRequested || !state.top || state.top.done()) Finish(state);
}

void SceneInternals::StopRoutine(const std::shared_ptr<detail::RoutineState>& state) {
    if (!state || state->finished) return;
    if (state->running)
        state->stopRequested = true; // stops at its next wait
    else
        Finish(*state);
}

void SceneInternals::StopAllRoutines(Component* component) {
    if (!(component->frameHooks_ & kHadRoutines)) return;
    const detail::ObjectColdPart* record = component->ColdPartIfMade();
    if (!record || record->routines.empty()) return;
    // A copy, because Finish erases from the owner's list during the loop; it also keeps each
    // state alive until the loop is over.
    const auto routines = record->routines;
    for (const auto& state : routines) StopRoutine(state);
}

} // namespace Vek::Engine
