#include "engine/scene/RoutineScheduler.h"

#include "engine/log/EngineLog.h"
#include "engine/scene/SceneInternals.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Vek::Engine {
namespace {

// The routines a walk resumes lie in start order in the routine arena, but with others
// between them: the walk asks for them a few turns ahead, both the state and the coroutine
// frame, so that neither waits on memory when its turn comes (without it the frame of
// 50,000 routines took twice as long).
constexpr std::size_t kAhead = 16;

bool Resumable(const detail::RoutineState& state) {
    return !state.finished && !state.running && !state.stopRequested;
}

// Waits on a condition or on another routine; may throw (the condition is game code).
bool ConditionHolds(const detail::RoutineState& state, std::int64_t readyFrame, std::int64_t frame) {
    const detail::WaitSpec& wait = *state.condition;
    if (wait.kind == detail::WaitKind::Routine) return !wait.other || wait.other->finished;
    if (frame < readyFrame) return false;
    return wait.kind == detail::WaitKind::Until ? wait.predicate() : !wait.predicate();
}

constexpr auto EarlierStarted = [](const auto& a, const auto& b) { return a.order < b.order; };

// Lists are almost always in start order already; sorting is for the few that are not.
template <class Iterator>
void SortByStart(Iterator begin, Iterator end) {
    if (!std::is_sorted(begin, end, EarlierStarted)) std::sort(begin, end, EarlierStarted);
}
template <class List>
void SortByStart(List& list) {
    SortByStart(list.begin(), list.end());
}

template <class List>
void Prefetch(const List& list, std::size_t index) {
    if (index >= list.size()) return;
    __builtin_prefetch(list[index].state.get()); // its first line: see RoutineState
    __builtin_prefetch(list[index].frame);
}

} // namespace

std::uint64_t RoutineScheduler::Started() {
    ++live_;
    return nextOrder_++;
}

void RoutineScheduler::Park(detail::RoutineState& parking, const Wait& due) {
    if (handed_.get() != &parking) {
        // Only a resume through Resume can park; anything else is a fault of the scene's own.
        EngineLog::Write(LogType::Error, "A routine parked outside its resume: it is stopped");
        parking.stopRequested = true;
        return;
    }
    const void* resumePoint = parking.current.address();
    Parked parked{handedOrder_, due.frame, std::move(handed_), resumePoint};
    switch (parking.waitKind) {
        case detail::WaitKind::NextFrame:
            nextFrame_.push_back(std::move(parked));
            break;
        case detail::WaitKind::EndOfFrame:
            endOfFrame_.push_back(std::move(parked));
            break;
        case detail::WaitKind::GameSeconds:
            PushTimer(gameTimers_, std::move(parked), due);
            break;
        case detail::WaitKind::RealSeconds:
            PushTimer(realTimers_, std::move(parked), due);
            break;
        case detail::WaitKind::Until:
        case detail::WaitKind::While:
        case detail::WaitKind::Routine:
            polled_.push_back(std::move(parked));
            break;
    }
}

void RoutineScheduler::PushTimer(TimerQueue& queue, Parked parked, const Wait& due) {
    for (std::size_t i = queue.openCount; i-- > 0;) {
        TimerBucket& bucket = queue.buckets[queue.open[i]];
        if (bucket.readyFrame == due.frame && bucket.parkedAt == due.parkedAt &&
            bucket.waitSeconds == due.seconds) {
            bucket.parked.push_back(std::move(parked));
            return;
        }
    }
    std::uint32_t index = 0;
    if (queue.freeBuckets.empty()) {
        index = static_cast<std::uint32_t>(queue.buckets.size());
        queue.buckets.emplace_back();
    } else {
        index = queue.freeBuckets.back();
        queue.freeBuckets.pop_back();
    }
    TimerBucket& bucket = queue.buckets[index];
    bucket.parkedAt = due.parkedAt;
    bucket.waitSeconds = due.seconds;
    bucket.readyFrame = due.frame;
    bucket.parked.push_back(std::move(parked));
    queue.heap.push_back({bucket.parkedAt + bucket.waitSeconds, index});
    std::push_heap(queue.heap.begin(), queue.heap.end(), DueLater);
    if (queue.openCount == TimerQueue::kOpen) {
        std::move(queue.open + 1, queue.open + TimerQueue::kOpen, queue.open);
        --queue.openCount;
    }
    queue.open[queue.openCount++] = index;
}

void RoutineScheduler::TakeDueTimers(TimerQueue& queue, double now, std::vector<Parked>& ready) {
    const std::int64_t frame = Time::FrameCount();
    while (!queue.heap.empty()) {
        const std::uint32_t index = queue.heap.front().bucket;
        TimerBucket& bucket = queue.buckets[index];
        if (now - bucket.parkedAt < bucket.waitSeconds - detail::kTimeTolerance) break;
        std::pop_heap(queue.heap.begin(), queue.heap.end(), DueLater);
        // Parked in this very frame: even a wait of 0 seconds ends in a later one.
        if (frame < bucket.readyFrame) {
            notYet_.push_back(queue.heap.back());
            queue.heap.pop_back();
            continue;
        }
        queue.heap.pop_back();
        // Routines stopped while they waited are passed over when their turn comes.
        std::move(bucket.parked.begin(), bucket.parked.end(), std::back_inserter(ready));
        bucket.parked.clear();
        queue.freeBuckets.push_back(index);
        // A bucket taken is open no more (a clock set back may repeat its frame).
        std::size_t kept = 0;
        for (std::size_t i = 0; i < queue.openCount; ++i)
            if (queue.open[i] != index) queue.open[kept++] = queue.open[i];
        queue.openCount = kept;
    }
    for (const DueBucket& due : notYet_) {
        queue.heap.push_back(due);
        std::push_heap(queue.heap.begin(), queue.heap.end(), DueLater);
    }
    notYet_.clear();
}

void RoutineScheduler::ClearTimers(TimerQueue& queue) {
    queue.heap.clear();
    queue.buckets.clear();
    queue.freeBuckets.clear();
    queue.openCount = 0;
}

void RoutineScheduler::RunRoutinesPhase() {
    const std::int64_t frame = Time::FrameCount();
    ready_.clear();
    asked_.clear();
    asked_.swap(nextFrame_);
    // Usually every next-frame wait parked in an earlier frame: the list then becomes the
    // ready list whole, without moving its entries.
    if (std::all_of(asked_.begin(), asked_.end(),
                    [frame](const Parked& p) { return frame >= p.readyFrame; })) {
        ready_.swap(asked_);
    } else {
        for (Parked& parked : asked_) {
            if (frame >= parked.readyFrame)
                ready_.push_back(std::move(parked));
            else
                nextFrame_.push_back(std::move(parked)); // parked earlier in this frame
        }
    }
    asked_.clear();
    // The timers come by bucket, each in the order its routines parked: only their part is
    // sorted, then merged with the next-frame part, which seldom needs sorting at all.
    const auto firstTimer = static_cast<std::ptrdiff_t>(ready_.size());
    TakeDueTimers(gameTimers_, Time::GameTime(), ready_);
    TakeDueTimers(realTimers_, Time::RealtimeSinceStartup(), ready_);
    SortByStart(ready_.begin(), ready_.begin() + firstTimer);
    SortByStart(ready_.begin() + firstTimer, ready_.end());
    std::inplace_merge(ready_.begin(), ready_.begin() + firstTimer, ready_.end(), EarlierStarted);
    ResumeInOrder(ready_);
}

void RoutineScheduler::ResumeInOrder(std::vector<Parked>& ready) {
    const std::int64_t frame = Time::FrameCount();
    asked_.swap(polled_);
    SortByStart(asked_);
    for (std::size_t i = 0; i < kAhead; ++i) Prefetch(ready, i);
    std::size_t r = 0;
    std::size_t p = 0;
    while (r < ready.size() || p < asked_.size()) {
        if (p == asked_.size() || (r < ready.size() && ready[r].order < asked_[p].order)) {
            Prefetch(ready, r + kAhead);
            Parked& next = ready[r++];
            if (Resumable(*next.state)) Resume(std::move(next.state), next.order);
            continue;
        }
        // A condition is asked when its turn comes, so it sees what the routines started
        // before it did in this phase.
        Parked parked = std::move(asked_[p++]);
        const Entry& state = parked.state;
        if (state->finished) continue;
        bool holds = false;
        bool failed = true;
        SceneInternals::Guard(state->owner, "routine condition", [&] {
            holds = ConditionHolds(*state, parked.readyFrame, frame);
            failed = false;
        });
        if (failed)
            SceneInternals::StopRoutine(state); // a broken condition never comes true
        else if (holds)
            Resume(std::move(parked.state), parked.order);
        else
            polled_.push_back(std::move(parked));
    }
    ready.clear();
    asked_.clear();
}

void RoutineScheduler::Resume(Entry entry, std::uint64_t order) {
    Entry outer = std::exchange(handed_, std::move(entry));
    const std::uint64_t outerOrder = std::exchange(handedOrder_, order);
    SceneInternals::Resume(handed_);
    handed_ = std::move(outer); // a routine that ended without parking is let go here
    handedOrder_ = outerOrder;
}

void RoutineScheduler::RunEndOfFramePhase() {
    const std::int64_t frame = Time::FrameCount();
    asked_.clear();
    asked_.swap(endOfFrame_);
    SortByStart(asked_);
    for (Parked& parked : asked_) {
        const Entry& state = parked.state;
        if (state->finished) continue;
        if (frame < parked.readyFrame)
            endOfFrame_.push_back(std::move(parked)); // parked at the end of this frame: the next one
        else if (Resumable(*state))
            Resume(std::move(parked.state), parked.order);
    }
    asked_.clear();
}

void RoutineScheduler::Clear() {
    nextFrame_.clear();
    endOfFrame_.clear();
    polled_.clear();
    ClearTimers(gameTimers_);
    ClearTimers(realTimers_);
    ready_.clear();
    asked_.clear();
    handed_.reset();
}

} // namespace Vek::Engine
