// Hooks: listed exactly while unplugged, answering neutrally (once said) when called so,
// and keeping their own names through copies and assignments.

#include "LogCapture.h"
#include "core/Hook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vek::Core {
namespace {

// Searches by name and not by object, so it answers true while at least one hook of that name is
// unplugged. The list is shared, which is why each test uses names of its own.
bool Unplugged(const std::string& hook) {
    const auto hooks = Hooks::Unplugged();
    return std::find(hooks.begin(), hooks.end(), hook) != hooks.end();
}

// Compares the whole message, so this text must follow the wording of the hooks' warning. If the
// two drift apart the count drops to 0, which a test expecting silence would still accept.
std::size_t Warnings(const Testing::LogCapture& log, const std::string& hook) {
    return std::count_if(log.entries.begin(), log.entries.end(), [&](const Testing::LogEntry& entry) {
        return entry.message == "Hook " + hook + " is not plugged in: it answers its neutral default";
    });
}

TEST(HookTest, AnUnpluggedHookAnswersNeutrallyAndSaysSoOncePerName) {
    Testing::LogCapture log;
    Hook<int(const std::string&)> count{"HookTest.count"};
    Hook<void()> act{"HookTest.act"};
    Hook<std::string()> named{"HookTest.named", [] { return std::string("none"); }};
    EXPECT_TRUE(log.entries.empty()) << "a hook that is never called says nothing";
    EXPECT_FALSE(count);
    EXPECT_FALSE(named) << "a fallback is not something plugged in";

    // With no fallback given, the neutral answer for an int is 0.
    EXPECT_EQ(count("x"), 0);
    EXPECT_EQ(count("y"), 0);
    act();
    EXPECT_EQ(named(), "none");
    // A second object under a name that has already warned. Three calls through two hooks must
    // still give one warning, since the count goes by name.
    Hook<int(const std::string&)> again{"HookTest.count"};
    EXPECT_EQ(again("z"), 0);

    EXPECT_EQ(Warnings(log, "HookTest.count"), 1u);
    EXPECT_EQ(Warnings(log, "HookTest.act"), 1u);
    EXPECT_EQ(Warnings(log, "HookTest.named"), 1u);
}

TEST(HookTest, AHookIsListedExactlyWhileItIsAliveAndUnplugged) {
    {
        // The inner block ends the hook's life early, so the check after it can see the name leave
        // the list.
        Hook<bool()> hook{"HookTest.plugged"};
        EXPECT_TRUE(Unplugged("HookTest.plugged"));
        hook = [] { return true; };
        EXPECT_FALSE(Unplugged("HookTest.plugged"));
        EXPECT_TRUE(hook());
        hook = nullptr;
        EXPECT_TRUE(Unplugged("HookTest.plugged")) << "unplugging lists it again";
        hook = std::function<bool()>{};
        EXPECT_TRUE(Unplugged("HookTest.plugged")) << "an empty function plugs nothing";
    }
    EXPECT_FALSE(Unplugged("HookTest.plugged")) << "a hook gone with its owner is no longer listed";

    Hook<bool()> first{"HookTest.twice"};
    Hook<bool()> second{"HookTest.twice"};
    // Two hooks share the name, and plugging one leaves the other open. The name leaves the list
    // only when both are plugged.
    first = [] { return true; };
    EXPECT_TRUE(Unplugged("HookTest.twice")) << "one owner of the name is still unplugged";
    second = [] { return false; };
    EXPECT_FALSE(Unplugged("HookTest.twice"));
}

TEST(HookTest, CopiesAndAssignmentsCarryThePluggedFunctionAndKeepTheTargetsName) {
    Hook<int(int)> source{"HookTest.source"};
    source = [](int x) { return x + 1; };
    Hook<int(int)> target{"HookTest.target"};
    // Assignment brings over the function but not the name, so the target's warnings and listing
    // still refer to the target.
    target = source;
    EXPECT_EQ(target(1), 2);
    EXPECT_STREQ(target.HookName(), "HookTest.target");
    EXPECT_FALSE(Unplugged("HookTest.target"));

    // Copy construction differs from assignment: the new hook has no name yet and takes the
    // source's.
    const Hook<int(int)> copy = source;
    EXPECT_EQ(copy(2), 3);
    EXPECT_STREQ(copy.HookName(), "HookTest.source");

    // Moving takes the function out of the target, which puts its name back on the list.
    Hook<int(int)> moved = std::move(target);
    EXPECT_EQ(moved(3), 4);
    EXPECT_TRUE(Unplugged("HookTest.target")) << "a hook moved from is unplugged";

    std::function<int(int)> forwarded = source.Plugged();
    EXPECT_EQ(forwarded(4), 5);
}

struct Listener {};

TEST(HookTest, APointerHookIsUnpluggedWhileNull) {
    // A local object plugged in by address: the hook refers to it without owning it.
    Listener listener;
    Hook<Listener*> hook{"HookTest.pointer"};
    EXPECT_TRUE(Unplugged("HookTest.pointer"));
    EXPECT_EQ(hook, nullptr);
    hook = &listener;
    EXPECT_EQ(hook.get(), &listener);
    EXPECT_FALSE(Unplugged("HookTest.pointer"));
    const Hook<Listener*> copy = hook;
    EXPECT_EQ(static_cast<Listener*>(copy), &listener);
    hook = nullptr;
    EXPECT_TRUE(Unplugged("HookTest.pointer"));
}

TEST(HookTest, ASharedHookAnswersItsFallbackButIsListedUntilSomethingIsPlugged) {
    // The fallback is kept apart from what is plugged in. It answers while nothing is plugged,
    // steps aside for the given object and returns after the hook is set to null.
    auto neutral = std::make_shared<Listener>();
    auto given = std::make_shared<Listener>();
    Hook<std::shared_ptr<Listener>> hook{"HookTest.shared", neutral};
    EXPECT_TRUE(Unplugged("HookTest.shared")) << "a fallback is not something plugged in";
    EXPECT_EQ(hook.get(), neutral.get());
    hook = given;
    EXPECT_FALSE(Unplugged("HookTest.shared"));
    const std::shared_ptr<Listener>& held = hook;
    EXPECT_EQ(held, given);
    const Hook<std::shared_ptr<Listener>> copy = hook;
    EXPECT_EQ(copy.get(), given.get());
    hook = nullptr;
    EXPECT_TRUE(Unplugged("HookTest.shared"));
    EXPECT_EQ(hook.get(), neutral.get()) << "unplugged, the fallback answers again";

    // Without a fallback there is nothing to answer with, so the hook yields null and tests as
    // false.
    Hook<std::shared_ptr<Listener>> bare{"HookTest.bare"};
    EXPECT_FALSE(bare);
    EXPECT_EQ(bare.get(), nullptr);
}

TEST(HookTest, AWeakHookIsPluggedOnceGivenAServiceEvenAfterTheServiceWent) {
    Hook<std::weak_ptr<Listener>> hook{"HookTest.weak"};
    EXPECT_TRUE(Unplugged("HookTest.weak"));
    auto service = std::make_shared<Listener>();
    hook = service;
    EXPECT_FALSE(Unplugged("HookTest.weak"));
    EXPECT_EQ(hook.lock(), service);
    // The hook holds only a weak reference, so this drops the last owner and lock() yields null
    // from here on.
    service.reset();
    EXPECT_EQ(hook.lock(), nullptr);
    EXPECT_FALSE(Unplugged("HookTest.weak")) << "the wiring gave it; the service ended on its own";
    // An empty pointer unplugs the hook, unlike a service that has expired. Whether a hook is
    // plugged depends on what was assigned, not on whether lock() succeeds.
    hook = std::shared_ptr<Listener>();
    EXPECT_TRUE(Unplugged("HookTest.weak"));
}

TEST(HookTest, AHookLeftOpenWithAReasonIsNotListedButKeepsTheReason) {
    Testing::LogCapture log;
    Hook<void()> hook{"HookTest.open"};
    // The reason is filed under the name, not on the hook object, and takes effect although the
    // hook already exists and is still unplugged.
    Hooks::LeaveOpen("HookTest.open", "the scripts raise it");
    EXPECT_FALSE(Unplugged("HookTest.open"));
    hook();
    EXPECT_EQ(Warnings(log, "HookTest.open"), 0u) << "an open hook answers quietly";
    // Held in a local because begin(), end() and the iterator found must all refer to the same
    // list.
    const auto open = Hooks::LeftOpen();
    const auto found = std::find_if(
        open.begin(), open.end(), [](const Hooks::OpenHook& entry) { return entry.name == "HookTest.open"; });
    // Has to stop the test on failure, since the next line dereferences the iterator.
    ASSERT_NE(found, open.end());
    EXPECT_EQ(found->reason, "the scripts raise it");
}

TEST(HookTest, AStandInIsListedWhileItLivesAndSaysOnceWhenItAnswers) {
    Testing::LogCapture log;
    {
        // Takes part in the list like an unplugged hook but has no function to call, so the code
        // that uses it reports each answer through Answered(). Two answers give one warning.
        HookStandIn standIn{"HookTest.standIn"};
        EXPECT_TRUE(Unplugged("HookTest.standIn"));
        standIn.Answered();
        standIn.Answered();
    }
    EXPECT_FALSE(Unplugged("HookTest.standIn"));
    EXPECT_EQ(Warnings(log, "HookTest.standIn"), 1u);
}

} // namespace
} // namespace Vek::Core
