#include "engine/inject/Signal.h"

#include <gtest/gtest.h>

#include <string>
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

} // namespace
} // namespace Vek::Engine
