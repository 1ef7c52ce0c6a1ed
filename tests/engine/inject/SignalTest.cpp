#include "engine/inject/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace Vek::Engine {
namespace {

// Every arity from none to four: each listener receives exactly what was dispatched.
template <class... Args>
void ExpectDelivers(Args... sent) {
    Signal<Args...> signal;
    std::vector<std::tuple<Args...>> received;
    signal.AddListener([&](Args... got) { received.emplace_back(got...); });
    signal.AddListener([&](Args... got) { received.emplace_back(got...); });
    signal.Dispatch(sent...);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0], std::make_tuple(sent...));
    EXPECT_EQ(received[1], std::make_tuple(sent...));
}

TEST(SignalTest, DeliversZeroToFourArguments) {
    ExpectDelivers();
    ExpectDelivers(42);
    ExpectDelivers(1u, std::string("two"));
    ExpectDelivers(1, 2.5, std::string("three"));
    ExpectDelivers(std::int64_t{-1}, true, std::string("x"), 9u);
}

TEST(SignalTest, OnceListenerFiresOnce) {
    Signal<int> signal;
    std::vector<int> seen;
    signal.AddOnce([&](int v) { seen.push_back(v); });
    signal.AddListener([&](int v) { seen.push_back(v * 10); });
    signal.Dispatch(1);
    signal.Dispatch(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 20}));
    EXPECT_EQ(signal.ListenerCount(), 1u);
}

TEST(SignalTest, ListenersChangingTheListDuringDispatch) {
    struct Case {
        const char* what;
        // Runs inside the first listener; gets the signal and the ids of listeners a, b, c.
        std::function<void(Signal<>&, ListenerId, ListenerId, ListenerId)> duringFirst;
        std::vector<std::string> firstDispatch;
        std::vector<std::string> secondDispatch;
    };
    std::vector<std::string> calls;
    const std::vector<Case> cases = {
        {"removes itself",
         [](Signal<>& s, ListenerId a, ListenerId, ListenerId) { s.RemoveListener(a); },
         {"a", "b", "c"},
         {"b", "c"}},
        {"removes a later one",
         [](Signal<>& s, ListenerId, ListenerId b, ListenerId) { s.RemoveListener(b); },
         {"a", "c"},
         {"a", "c"}},
        {"removes all",
         [](Signal<>& s, ListenerId, ListenerId, ListenerId) { s.RemoveAllListeners(); },
         {"a"},
         {}},
        {"adds one",
         [&calls](Signal<>& s, ListenerId, ListenerId, ListenerId) {
             s.AddListener([&calls] { calls.push_back("d"); });
         },
         {"a", "b", "c"},
         {"a", "b", "c", "d"}},
    };
    for (const Case& c : cases) {
        Signal<> signal;
        bool firstRun = true;
        ListenerId a = 0, b = 0, cId = 0;
        a = signal.AddListener([&] {
            calls.push_back("a");
            if (firstRun) c.duringFirst(signal, a, b, cId);
        });
        b = signal.AddListener([&] { calls.push_back("b"); });
        cId = signal.AddListener([&] { calls.push_back("c"); });
        calls.clear();
        signal.Dispatch();
        EXPECT_EQ(calls, c.firstDispatch) << c.what;
        firstRun = false;
        calls.clear();
        signal.Dispatch();
        EXPECT_EQ(calls, c.secondDispatch) << c.what;
    }
}

// Removals in many orders, with listeners added between them and removals of ids already
// gone or never handed out: after each step every listener left is called once, in the
// order it was added, and the count agrees.
TEST(SignalTest, RemovingListenersInAnyOrderKeepsTheRestInTheirOrder) {
    struct Case {
        const char* what;
        std::vector<int> removals; // indexes into the listeners added so far; -1 adds one more
    };
    const std::vector<Case> cases = {
        {"oldest first", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"newest first", {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
        {"scattered, some twice", {7, 0, 11, 3, 3, 9, 1, 7, 5, 10, 2, 4, 6, 8}},
        {"adding between removals", {2, -1, 4, -1, -1, 12, 0, 13, 6, -1, 1, 3, 5, 15, 14, 7}},
        {"most removed, then more added", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1, -1, 12, 10, -1, 11, 13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Signal<> signal;
        std::vector<int> calls;
        std::vector<ListenerId> ids;
        std::vector<int> expected;
        const auto addOne = [&] {
            const int index = static_cast<int>(ids.size());
            ids.push_back(signal.AddListener([&calls, index] { calls.push_back(index); }));
            expected.push_back(index);
        };
        for (int i = 0; i < 12; ++i) addOne();
        for (int removal : c.removals) {
            if (removal < 0) {
                addOne();
            } else {
                signal.RemoveListener(ids[static_cast<std::size_t>(removal)]);
                std::erase(expected, removal);
            }
            calls.clear();
            signal.Dispatch();
            ASSERT_EQ(calls, expected) << "after step " << removal;
            ASSERT_EQ(signal.ListenerCount(), expected.size());
        }
        signal.RemoveListener(ids.back() + 1); // never handed out
        signal.RemoveListener(0);
        calls.clear();
        signal.Dispatch();
        EXPECT_EQ(calls, expected);
    }
}

// What a listener holds goes when it is removed; removed during a dispatch (by itself, say),
// it goes once the outermost dispatch has returned, never while it may still be running.
TEST(SignalTest, ARemovedListenerIsReleasedAtItsRemovalOrAfterTheDispatch) {
    Signal<int> signal;
    auto heldByFirst = std::make_shared<int>(1);
    auto heldBySecond = std::make_shared<int>(2);
    auto heldByThird = std::make_shared<int>(3);
    const std::weak_ptr<int> first = heldByFirst, second = heldBySecond, third = heldByThird;
    std::vector<std::string> seen;
    ListenerId firstId = 0, secondId = 0;
    firstId = signal.AddListener([&, held = std::move(heldByFirst)](int depth) {
        seen.push_back("first " + std::to_string(*held));
        if (depth == 0) {
            signal.Dispatch(1);
            signal.RemoveListener(firstId);
            signal.RemoveListener(secondId);
            seen.push_back(first.expired() || second.expired() ? "released early" : "still held");
        }
    });
    secondId = signal.AddListener(
        [&, held = std::move(heldBySecond)](int) { seen.push_back("second " + std::to_string(*held)); });
    const ListenerId thirdId = signal.AddListener([held = std::move(heldByThird)](int) {});

    signal.Dispatch(0);
    EXPECT_EQ(seen, (std::vector<std::string>{"first 1", "first 1", "second 2", "still held"}))
        << "the nested dispatch reaches both; the outer one no longer reaches the second";
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(second.expired());

    EXPECT_FALSE(third.expired());
    signal.RemoveListener(thirdId);
    EXPECT_TRUE(third.expired()) << "removed outside a dispatch: released at once";
    EXPECT_EQ(signal.ListenerCount(), 0u);
}

// Listeners in the list's own room and beyond it, closed up by removals, copied, and gone
// with their signal: each holds what it captured as long as it is on, and no longer.
TEST(SignalTest, WhatListenersHoldLivesExactlyAsLongAsTheyAreOn) {
    constexpr int kListeners = 12;
    std::vector<std::weak_ptr<int>> held;
    std::vector<ListenerId> ids;
    std::vector<int> seen;
    const auto heldNow = [&] {
        std::vector<int> alive;
        for (int i = 0; i < kListeners; ++i)
            if (!held[static_cast<std::size_t>(i)].expired()) alive.push_back(i);
        return alive;
    };
    auto original = std::make_unique<Signal<>>();
    for (int i = 0; i < kListeners; ++i) {
        auto value = std::make_shared<int>(i);
        held.push_back(value);
        ids.push_back(original->AddListener([&seen, value] { seen.push_back(*value); }));
    }
    std::vector<int> expected(kListeners);
    for (int i = 0; i < kListeners; ++i) expected[static_cast<std::size_t>(i)] = i;
    for (int removed : {3, 0, 11, 5, 1, 8, 2}) {
        original->RemoveListener(ids[static_cast<std::size_t>(removed)]);
        std::erase(expected, removed);
        ASSERT_EQ(heldNow(), expected) << "after removing " << removed;
        seen.clear();
        original->Dispatch();
        ASSERT_EQ(seen, expected);
    }
    auto copy = std::make_unique<Signal<>>(*original);
    original.reset();
    EXPECT_EQ(heldNow(), expected) << "the copy holds them still";
    seen.clear();
    copy->Dispatch();
    EXPECT_EQ(seen, expected);
    copy.reset();
    EXPECT_EQ(heldNow(), std::vector<int>{});
}

TEST(SignalTest, NestedDispatchReachesEveryListenerOnceEach) {
    Signal<int> signal;
    std::vector<int> seen;
    signal.AddListener([&](int v) {
        seen.push_back(v);
        if (v == 1) signal.Dispatch(2);
    });
    signal.AddOnce([&](int v) { seen.push_back(-v); });
    signal.Dispatch(1);
    // The once listener ran in the nested dispatch and not again in the outer one.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, -2}));
}

// A signal whose listeners have all gone, once ones called, removed ones and ones that
// removed everything from within a dispatch of their own (dispatching again meanwhile),
// dispatches to nobody; the listeners added to it afterwards take the places the gone ones
// had, in its own storage and beyond it, and are plain listeners there, called on every
// dispatch in their order, and a once one among them once.
TEST(SignalTest, AnEmptiedSignalReachesOnlyTheListenersAddedAfterwards) {
    const std::size_t before = SignalBase::LiveListenerCount();
    Signal<int> signal;
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) signal.AddOnce([&seen, i](int v) { seen.push_back(100 * v + i); });
    for (int i = 5; i < 12; ++i) signal.AddListener([&seen, i](int v) { seen.push_back(100 * v + i); });
    signal.AddListener([&signal, &seen](int v) {
        if (v != 1) return;
        signal.RemoveAllListeners();
        signal.Dispatch(7); // nobody is left to hear it
        seen.push_back(-1);
    });
    signal.Dispatch(1);
    std::vector<int> expected;
    for (int i = 0; i < 12; ++i) expected.push_back(100 + i);
    expected.push_back(-1);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(signal.ListenerCount(), 0u);
    EXPECT_EQ(SignalBase::LiveListenerCount(), before);
    seen.clear();
    signal.Dispatch(2);
    EXPECT_EQ(seen, std::vector<int>{});

    for (int i = 0; i < 10; ++i) signal.AddListener([&seen, i](int v) { seen.push_back(100 * v + i); });
    signal.AddOnce([&seen](int v) { seen.push_back(-v); });
    for (int v = 3; v <= 4; ++v) signal.Dispatch(v);
    expected.clear();
    for (int v = 3; v <= 4; ++v) {
        for (int i = 0; i < 10; ++i) expected.push_back(100 * v + i);
        if (v == 3) expected.push_back(-3);
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(signal.ListenerCount(), 10u);
}

// Listeners adding many more while they run, some of them held in the list's own storage
// and some beyond it: each reads what it holds after its additions, so one that moved while
// it ran would read freed memory (the sanitizers' build tells), and the added ones run from
// the next dispatch on, in the order they were added.
TEST(SignalTest, ListenersAddingManyWhileTheyRunStayWhereTheyAre) {
    Signal<> signal;
    std::vector<int> calls;
    bool adding = true;
    for (int tag = 0; tag < 10; ++tag)
        signal.AddListener([&signal, &calls, &adding, tag] {
            if (adding)
                for (int more = 0; more < 3; ++more)
                    signal.AddListener([&calls, added = 100 + tag * 3 + more] { calls.push_back(added); });
            calls.push_back(tag);
        });
    signal.Dispatch();
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    adding = false;
    calls.clear();
    signal.Dispatch();
    std::vector<int> expected{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int added = 100; added < 130; ++added) expected.push_back(added);
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(signal.ListenerCount(), 40u);
}

TEST(SignalTest, ACopyHasTheOriginalsListenersAndAMovedSignalKeepsThem) {
    std::vector<std::string> calls;
    Signal<> unheard;
    Signal<> unheardCopy(unheard); // a signal that never had a listener copies as one
    unheardCopy.Dispatch();
    EXPECT_EQ(unheardCopy.ListenerCount(), 0u);

    Signal<> original;
    original.AddListener([&] { calls.push_back("kept"); });
    const ListenerId dropped = original.AddListener([&] { calls.push_back("dropped"); });
    Signal<> copy(original);
    copy.RemoveListener(dropped);
    copy.AddListener([&] { calls.push_back("copy's own"); });
    original.Dispatch();
    copy.Dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"kept", "dropped", "kept", "copy's own"}));

    calls.clear();
    Signal<> moved(std::move(copy));
    moved.Dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"kept", "copy's own"}));
    Signal<> assigned;
    assigned = original;
    EXPECT_EQ(assigned.ListenerCount(), 2u);
}

TEST(SignalTest, ASubscriptionRemovesItsListenerOnlyWhileTheSignalLives) {
    int heard = 0;
    Subscription kept;
    {
        Signal<> signal;
        Subscription subscription(&signal, signal.AddListener([&] { ++heard; }));
        kept = Subscription(&signal, signal.AddListener([&] { ++heard; }));
        subscription.Remove();
        signal.Dispatch();
        EXPECT_EQ(heard, 1);
        subscription.Remove(); // a second removal is nothing
    }
    kept.Remove(); // its signal is gone: nothing is touched (the sanitizer build would see it)
    EXPECT_EQ(heard, 1);
}

TEST(SignalTest, TheLiveCountFollowsEveryListenerAddedAndGoneOverAllSignals) {
    const std::size_t before = SignalBase::LiveListenerCount();
    auto live = [before] { return SignalBase::LiveListenerCount() - before; };
    {
        Signal<int> a;
        const ListenerId kept = a.AddListener([](int) {});
        a.AddOnce([](int) {});
        Signal<> b;
        b.AddListener([] {});
        EXPECT_EQ(live(), 3u);
        a.Dispatch(1);
        EXPECT_EQ(live(), 2u) << "a once listener goes when it is called";
        Signal<int> copy = a;
        EXPECT_EQ(live(), 3u) << "a copy has listeners of its own";
        a.RemoveListener(kept);
        a.RemoveListener(kept);
        EXPECT_EQ(live(), 2u) << "a listener removed twice goes once";
        Signal<int> moved = std::move(copy);
        EXPECT_EQ(live(), 2u) << "a move takes the listeners along";
        moved = a;
        EXPECT_EQ(live(), 1u) << "an assignment drops the listeners it replaces";
        b.AddListener([&b] { b.RemoveAllListeners(); });
        b.Dispatch();
        EXPECT_EQ(live(), 0u) << "listeners removed during a dispatch go";
        b.AddListener([] {});
        a.AddListener([](int) {});
    }
    EXPECT_EQ(live(), 0u) << "a signal destroyed takes its listeners along";
}

// Each thread counts its own changes; the count is their sum, also for a listener added on
// one thread and removed on another, and for the listeners of a thread that has ended.
TEST(SignalTest, TheLiveCountSumsTheThreadsThatAddAndRemove) {
    const std::size_t before = SignalBase::LiveListenerCount();
    Signal<int> shared;
    ListenerId made = 0;
    std::thread([&] { made = shared.AddListener([](int) {}); }).join();
    EXPECT_EQ(SignalBase::LiveListenerCount(), before + 1) << "an ended thread's listener still lives";
    shared.RemoveListener(made);
    EXPECT_EQ(SignalBase::LiveListenerCount(), before) << "removed on another thread than it was added";
}

} // namespace
} // namespace Vek::Engine
