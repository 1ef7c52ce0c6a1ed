#pragma once
// Internal to the scene library: the parked routines of one scene, kept by what they wait
// for, so that a frame visits only the routines it can resume. Next-frame and end-of-frame
// waits sit in lists, waits of game or real time in queues ordered by when they are due; only
// waits on a condition or on another routine are asked every frame. Within a phase the ready
// routines resume in the order they were started, as if every routine were asked in turn.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Vek::Engine {

namespace detail {
struct RoutineState;
}

class RoutineScheduler {
public:
    using Entry = std::shared_ptr<detail::RoutineState>;

    // When a wait may end: not before `frame`, and for a wait of time not before `seconds`
    // have passed since `parkedAt`.
    struct Wait {
        std::int64_t frame = 0;
        double parkedAt = 0.0;
        double seconds = 0.0;
    };

    // A new routine: its number in start order.
    std::uint64_t Started();
    void Finished() { --live_; }
    // Resumes the routine of `entry`, started `order`th. Every resume goes through here, so a
    // routine parks only while the scheduler holds its entry: the entry and its start order
    // go to a list, and the state need not keep either.
    void Resume(Entry entry, std::uint64_t order);
    // The routine being resumed has just parked on the wait of its kind, due as `due` says.
    void Park(detail::RoutineState& state, const Wait& due);

    void RunRoutinesPhase();
    void RunEndOfFramePhase();

    std::size_t LiveCount() const { return live_; }
    void Clear();

private:
    // What ordering and readiness need of a parked routine, beside it in the list, so that
    // walking a list touches the routines it resumes and no others.
    struct Parked {
        std::uint64_t order = 0;
        std::int64_t readyFrame = 0; // the first frame in which it may go on
        Entry state;
        const void* frame = nullptr; // the coroutine frame it resumes, to be fetched ahead
    };
    // Routines that parked in one frame on the same wait of time come due together: they
    // share a bucket, in the order they parked, and the heap orders buckets rather than
    // routines. Taking the due timers then costs a heap step per bucket and a move per routine,
    // not a heap step per routine through a heap larger than the cache.
    struct TimerBucket {
        double parkedAt = 0.0;
        double waitSeconds = 0.0;
        std::int64_t readyFrame = 0;
        std::vector<Parked> parked;
    };
    struct DueBucket {
        double due = 0.0;
        std::uint32_t bucket = 0;
    };
    struct TimerQueue {
        std::vector<DueBucket> heap; // soonest first
        std::vector<TimerBucket> buckets;
        std::vector<std::uint32_t> freeBuckets;
        // The last buckets opened, which the next timers of their frame join when they wait
        // the same; a few suffice, as the routines of one frame seldom wait many lengths.
        static constexpr std::size_t kOpen = 4;
        std::uint32_t open[kOpen] = {};
        std::size_t openCount = 0;
    };

    static bool DueLater(const DueBucket& a, const DueBucket& b) { return a.due > b.due; }
    static void PushTimer(TimerQueue& queue, Parked parked, const Wait& due);
    static void ClearTimers(TimerQueue& queue);
    // Moves the timers whose wait is over at `now` to `ready`.
    void TakeDueTimers(TimerQueue& queue, double now, std::vector<Parked>& ready);
    // Resumes `ready` and asks the conditions of `polled_` in one pass in start order.
    void ResumeInOrder(std::vector<Parked>& ready);

    std::vector<Parked> nextFrame_;
    std::vector<Parked> endOfFrame_;
    std::vector<Parked> polled_;
    TimerQueue gameTimers_;
    TimerQueue realTimers_;
    // Scratch lists, kept to spare an allocation per frame.
    std::vector<Parked> ready_;
    std::vector<Parked> asked_;
    std::vector<DueBucket> notYet_;
    // The routine being resumed. When it parks again its entry goes straight back to a list,
    // so a resume from a list and the park that ends it leave the state's count alone: no
    // atomic operation on either.
    Entry handed_;
    std::uint64_t handedOrder_ = 0;
    std::uint64_t nextOrder_ = 0;
    std::size_t live_ = 0;
};

} // namespace Vek::Engine
