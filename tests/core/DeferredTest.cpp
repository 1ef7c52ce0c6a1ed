/*
 * Exercises Deferred, a promise that is settled once by Resolve or Reject and then runs the
 * callbacks added with Done, Fail and Always. Deferred<> carries no result, while a typed one
 * hands its result to typed callbacks. Then builds a promise that depends on an earlier one, and
 * When joins a list of promises into one. Small helpers turn errors and callback runs into text,
 * so that most outcomes can be compared as strings.
 */
#include "core/Deferred.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

using namespace Vek::Core;

namespace {

std::string MessageOf(const std::exception_ptr& error) {
    if (!error) return "<none>";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

// Wraps the text without a throw at the call site; MessageOf gives the same text back.
std::exception_ptr Failure(const char* text) { return std::make_exception_ptr(std::runtime_error(text)); }

// Records the order in which a promise's callbacks ran.
struct Trace {
    std::vector<std::string> calls;
    // The callbacks keep a pointer to this Trace, so it must still exist when the promise is
    // settled.
    void Watch(Deferred<>& promise, const std::string& tag) {
        promise.Done([this, tag] { calls.push_back(tag + " done"); })
            .Fail([this, tag](std::exception_ptr e) { calls.push_back(tag + " fail " + MessageOf(e)); })
            .Always([this, tag] { calls.push_back(tag + " always"); });
    }
};

TEST(Deferred, CallbacksRunOnceInOrderForTheOutcomeAndLateOnesRunAtOnce) {
    struct Case {
        const char* name;
        void (*settle)(Deferred<>&);
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"resolve",
         [](Deferred<>& d) { d.Resolve(); },
         {"early done", "early always", "late done", "late always"}},
        {"reject",
         [](Deferred<>& d) { d.Reject(Failure("lost")); },
         {"early fail lost", "early always", "late fail lost", "late always"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto promise = std::make_shared<Deferred<>>();
        Trace trace;
        trace.Watch(*promise, "early");
        EXPECT_TRUE(promise->IsPending());
        c.settle(*promise);
        // Added after settling, these run inside the registering call itself, so their entries
        // follow the early ones. Only the callbacks for the actual outcome run, then Always.
        trace.Watch(*promise, "late");
        EXPECT_EQ(trace.calls, c.expected);
        EXPECT_FALSE(promise->IsPending());
    }
}

// The first outcome stands: the second call throws, and state and error stay as they were. A
// caller that may settle twice has to check IsPending first.
TEST(Deferred, SettlingTwiceIsAnErrorThatChangesNothing) {
    auto resolved = std::make_shared<Deferred<>>();
    resolved->Resolve();
    EXPECT_THROW(resolved->Resolve(), std::logic_error);
    EXPECT_THROW(resolved->Reject(Failure("late")), std::logic_error);
    EXPECT_TRUE(resolved->IsResolved());
    EXPECT_FALSE(resolved->Error());

    auto rejected = std::make_shared<Deferred<>>();
    rejected->Reject(Failure("first"));
    EXPECT_THROW(rejected->Reject(Failure("second")), std::logic_error);
    EXPECT_THROW(rejected->Resolve(), std::logic_error);
    EXPECT_EQ(MessageOf(rejected->Error()), "first");
    EXPECT_EQ(rejected->State(), Statuses::Rejected);
}

TEST(Deferred, AFailingCallbackStopsTheRestAndReachesTheResolver) {
    auto promise = std::make_shared<Deferred<>>();
    bool later = false;
    promise->Done([] { throw std::runtime_error("callback broke"); }).Done([&] { later = true; });
    // The exception leaves through Resolve, so the caller of Resolve sees it and the callbacks
    // after it are skipped. The state is already set by then, so the promise counts as resolved
    // all the same.
    EXPECT_THROW(promise->Resolve(), std::runtime_error);
    EXPECT_FALSE(later);
    EXPECT_TRUE(promise->IsResolved());
}

TEST(Deferred, ACallbackMayAddCallbacksToItsOwnPromise) {
    auto promise = std::make_shared<Deferred<>>();
    int inner = 0;
    // The inner Done is called while Resolve is still running callbacks. It must neither block on
    // the promise nor get lost; a count of 1 also rules out a double run.
    promise->Done([&] { promise->Done([&] { ++inner; }); });
    promise->Resolve();
    EXPECT_EQ(inner, 1);
}

// Callbacks added before the moment of resolving are run by Resolve, later ones by the adding
// thread itself. A callback that slipped between the two would leave a count under 2000, one run
// by both would push it over.
TEST(Deferred, EveryCallbackRunsExactlyOnceWhileAnotherThreadResolves) {
    auto promise = std::make_shared<Deferred<>>();
    // Atomic because both threads may run callbacks at the same time.
    std::atomic<int> done{0};
    std::atomic<int> always{0};
    constexpr int kCallbacks = 2000;
    std::thread adder([&] {
        for (int i = 0; i < kCallbacks; ++i) {
            promise->Done([&] { ++done; });
            promise->Always([&] { ++always; });
        }
    });
    std::thread resolver([&] { promise->Resolve(); });
    // Both threads must end before the counts are read: Resolve may still be working through
    // callbacks after the adder is done.
    adder.join();
    resolver.join();
    EXPECT_EQ(done, kCallbacks);
    EXPECT_EQ(always, kCallbacks);
}

TEST(Deferred, ThenFollowsTheNextPromiseOnlyAfterThisOneResolves) {
    struct Case {
        const char* name;
        void (*first)(Deferred<>&);
        void (*next)(Deferred<>&);
        Statuses expected;
        std::string error;
    };
    const Case cases[] = {
        {"both resolve", [](Deferred<>& d) { d.Resolve(); }, [](Deferred<>& d) { d.Resolve(); },
         Statuses::Resolved, "<none>"},
        {"next rejects", [](Deferred<>& d) { d.Resolve(); }, [](Deferred<>& d) { d.Reject(Failure("next")); },
         Statuses::Rejected, "next"},
        {"first rejects", [](Deferred<>& d) { d.Reject(Failure("first")); },
         [](Deferred<>& d) { d.Resolve(); }, Statuses::Rejected, "first"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto first = std::make_shared<Deferred<>>();
        auto next = std::make_shared<Deferred<>>();
        auto chained = first->Then(next);
        // In the last row next has already resolved when first rejects; the chained promise still
        // takes the error of first.
        c.next(*next); // settling the next promise early changes nothing yet
        EXPECT_TRUE(chained->IsPending());
        c.first(*first);
        EXPECT_EQ(chained->IsResolved(), c.expected == Statuses::Resolved);
        EXPECT_EQ(chained->IsRejected(), c.expected == Statuses::Rejected);
        EXPECT_EQ(MessageOf(chained->Error()), c.error);
    }
}

// The typed callback is added after the plain one and still runs before it; Always comes last.
TEST(DeferredOf, TypedCallbacksGetTheResultBeforeThePlainOnes) {
    auto promise = std::make_shared<Deferred<int>>();
    std::vector<std::string> calls;
    promise->Done([&] { calls.push_back("plain"); });
    promise->Done([&](const int& value) { calls.push_back("typed " + std::to_string(value)); });
    promise->Always([&] { calls.push_back("always"); });
    EXPECT_FALSE(promise->Result());
    // A typed promise cannot be resolved without a value. The refusal leaves it pending, so the
    // real Resolve below still works.
    EXPECT_THROW(promise->Resolve(), std::logic_error);
    EXPECT_TRUE(promise->IsPending());

    promise->Resolve(7);
    promise->Done([&](const int& value) { calls.push_back("late " + std::to_string(value)); });
    EXPECT_EQ(calls, (std::vector<std::string>{"typed 7", "plain", "always", "late 7"}));
    EXPECT_EQ(promise->Result(), 7);
    // The refused second value does not replace the first.
    EXPECT_THROW(promise->Resolve(8), std::logic_error);
    EXPECT_EQ(promise->Result(), 7);
}

// The filter's return type sets the type of the new promise: 21 becomes the text "42" in one and
// the number 22 in the other. Both hang on the same source.
TEST(DeferredOf, ThenWithAFilterMapsTheResultAndPassesTheError) {
    auto source = std::make_shared<Deferred<int>>();
    auto text = source->Then([](const int& value) { return std::to_string(value * 2); });
    auto same = source->Then([](const int& value) { return value + 1; });
    static_assert(std::is_same_v<decltype(text), std::shared_ptr<Deferred<std::string>>>);
    source->Resolve(21);
    EXPECT_EQ(text->Result(), "42");
    EXPECT_EQ(same->Result(), 22);

    auto failing = std::make_shared<Deferred<int>>();
    auto mapped = failing->Then([](const int& value) { return value; });
    // The mapped promise is rejected with the source's own error.
    failing->Reject(Failure("no value"));
    EXPECT_EQ(MessageOf(mapped->Error()), "no value");
}

TEST(DeferredOf, ThenWithAFactoryFollowsThePromiseItReturns) {
    auto source = std::make_shared<Deferred<int>>();
    auto inner = std::make_shared<Deferred<std::string>>();
    int askedWith = 0;
    auto typed = source->Then([&](const int& value) {
        askedWith = value;
        return inner;
    });
    auto plainInner = std::make_shared<Deferred<>>();
    // The return type is spelled out so that the factory returns the interface and not the
    // concrete Deferred; Then must accept both.
    auto plain = source->Then([&](const int&) -> std::shared_ptr<IPromise<>> { return plainInner; });
    static_assert(std::is_same_v<decltype(typed), std::shared_ptr<Deferred<std::string>>>);
    static_assert(std::is_same_v<decltype(plain), std::shared_ptr<Deferred<>>>);

    source->Resolve(5);
    EXPECT_EQ(askedWith, 5);
    // The source is resolved, but the result now depends on the promise the factory returned.
    EXPECT_TRUE(typed->IsPending());
    inner->Resolve("loaded");
    // A resolved source does not save the chain: the inner rejection decides.
    plainInner->Reject(Failure("inner failed"));
    EXPECT_EQ(typed->Result(), "loaded");
    EXPECT_EQ(MessageOf(plain->Error()), "inner failed");

    auto rejectedSource = std::make_shared<Deferred<int>>();
    bool factoryCalled = false;
    // inner is already resolved here, so a factory called by mistake would show as a resolved
    // promise as well as through the flag.
    auto never = rejectedSource->Then([&](const int&) {
        factoryCalled = true;
        return inner;
    });
    rejectedSource->Reject(Failure("source failed"));
    EXPECT_FALSE(factoryCalled);
    EXPECT_EQ(MessageOf(never->Error()), "source failed");
}

// Plain and typed promises can share one list, and the result keeps the order in which they were
// given.
TEST(DeferredWhen, ResolvesWithTheListOnceAllResolve) {
    auto a = std::make_shared<Deferred<>>();
    auto b = std::make_shared<Deferred<int>>();
    a->Resolve(); // already settled members count too
    // Stays pending although a is settled, because b is not.
    auto all = Deferred<>::When({a, b});
    EXPECT_TRUE(all->IsPending());
    b->Resolve(3);
    ASSERT_TRUE(all->IsResolved());
    const PromiseList list = *all->Result();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], a);
    EXPECT_EQ(list[1], b);
}

// A rejected member does not end the wait early; the joined promise settles with the last one. Its
// error stays empty, so the reason has to be read from the members.
TEST(DeferredWhen, IsRejectedWithoutErrorOnlyWhenTheLastMemberSettles) {
    auto first = std::make_shared<Deferred<>>();
    auto second = std::make_shared<Deferred<>>();
    auto all = Deferred<>::When({first, second});
    first->Reject(Failure("first failed"));
    EXPECT_TRUE(all->IsPending());
    second->Resolve();
    EXPECT_TRUE(all->IsRejected());
    EXPECT_FALSE(all->Error());
}

TEST(DeferredWhen, AnEmptyListResolvesAtOnceAndEmptyEntriesAreRefused) {
    // With no member to settle later, an empty list would otherwise wait forever.
    EXPECT_TRUE(Deferred<>::When({})->IsResolved());
    EXPECT_THROW(Deferred<>::When({std::make_shared<Deferred<>>(), nullptr}), std::invalid_argument);
}

} // namespace
