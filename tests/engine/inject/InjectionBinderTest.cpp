/*
 * Tests the container that makes objects and hands them their collaborators. A binding is found by
 * type and optional name, and yields a new object per request, one shared object or a given value.
 * Objects are filled through Inject and then get PostConstruct, and Service notes both steps so
 * that tests can compare the order. Requests without a binding give null.
 */
#include "engine/inject/InjectionBinder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vek::Engine {
namespace {

struct Clock {
    int ticks = 0;
};

struct IGreeter {
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};

struct Greeter : IGreeter {
    std::string Greet() const override { return "hello"; }
};

// Records what it saw, to show that injection precedes post-construction.
struct Service {
    std::shared_ptr<Clock> clock;
    std::vector<std::string> steps;
    void Inject(Injector& in) {
        clock = in.Get<Clock>();
        // The result of the lookup is written down at once, so the step shows what was there at
        // that moment and not later.
        steps.push_back(clock ? "inject:clock" : "inject:none");
    }
    void PostConstruct() { steps.push_back(clock ? "post:clock" : "post:none"); }
};

TEST(InjectionBinderTest, EachKindAnswersItsInstance) {
    InjectionBinder binder;
    auto value = std::make_shared<Clock>();
    // Three names for one type make three bindings side by side.
    binder.BindNew<Clock>("fresh");
    binder.BindSingle<Clock>("shared");
    binder.BindValue(value, "given");

    // Both objects stay alive until the comparison is done, so the second cannot land at the first
    // one's address and look equal by chance.
    EXPECT_NE(binder.GetInstance<Clock>("fresh"), binder.GetInstance<Clock>("fresh"));
    EXPECT_EQ(binder.GetInstance<Clock>("shared"), binder.GetInstance<Clock>("shared"));
    EXPECT_EQ(binder.GetInstance<Clock>("given"), value);
    // Names are separate bindings: the unnamed one was never made.
    EXPECT_EQ(binder.GetInstance<Clock>(), nullptr);
}

TEST(InjectionBinderTest, GetOrBindSingleKeepsAnExistingBindingAndBindsOneOnFirstUse) {
    InjectionBinder binder;
    auto shared = binder.GetOrBindSingle<Clock>();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(binder.GetOrBindSingle<Clock>(), shared);
    EXPECT_EQ(binder.GetInstance<Clock>(), shared);

    auto given = std::make_shared<Service>();
    // Bound as a value beforehand, so the call below has to return this very object and not make
    // its own.
    binder.BindValue(given);
    EXPECT_EQ(binder.GetOrBindSingle<Service>(), given) << "a binding made before is not replaced";
}

TEST(InjectionBinderTest, InterfaceBindsToImplementation) {
    InjectionBinder binder;
    binder.BindSingle<IGreeter, Greeter>();
    ASSERT_NE(binder.GetInstance<IGreeter>(), nullptr);
    EXPECT_EQ(binder.GetInstance<IGreeter>()->Greet(), "hello");
}

TEST(InjectionBinderTest, RebindingReplacesTheEarlierBinding) {
    InjectionBinder binder;
    binder.BindSingle<Clock>();
    auto first = binder.GetInstance<Clock>();
    Clock scene;
    // Binding by reference leaves the object with its owner: scene is a local, so the binder must
    // not delete it, and it has to outlive its use.
    binder.BindValue(scene);
    EXPECT_EQ(binder.GetInstance<Clock>().get(), &scene);
    // first is still held here, so its address cannot have been used again.
    EXPECT_NE(binder.GetInstance<Clock>(), first);
    binder.Unbind<Clock>();
    EXPECT_FALSE(binder.HasBinding(TypeIdOf<Clock>()));
}

TEST(InjectionBinderTest, CollaboratorsArriveBeforePostConstruction) {
    InjectionBinder binder;
    binder.BindSingle<Clock>();
    binder.BindNew<Service>();
    auto made = binder.GetInstance<Service>();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->steps, (std::vector<std::string>{"inject:clock", "post:clock"}));
    // Service is new per request but Clock is shared, so the one it received is the one the binder
    // still answers with.
    EXPECT_EQ(made->clock, binder.GetInstance<Clock>());

    // An existing object is injected the same way.
    Service existing;
    binder.InjectInto(existing);
    EXPECT_EQ(existing.steps, (std::vector<std::string>{"inject:clock", "post:clock"}));
}

TEST(InjectionBinderTest, MissingCollaboratorIsNullNotACrash) {
    InjectionBinder binder;
    Service existing;
    binder.InjectInto(existing);
    // Both steps still run without a Clock binding; the class itself has to cope with the null.
    EXPECT_EQ(existing.steps, (std::vector<std::string>{"inject:none", "post:none"}));
}

TEST(InjectionBinderTest, SingleInstanceIsMadeOnFirstRequestOnly) {
    // A local class cannot use the ordinary local variables of the function around it, so the
    // counter is static. It is set to 0 below because it keeps its value if the test is repeated.
    static int made = 0;
    struct Counted {
        Counted() { ++made; }
    };
    made = 0;
    InjectionBinder binder;
    binder.BindSingle<Counted>();
    // Binding alone makes nothing.
    EXPECT_EQ(made, 0);
    binder.GetInstance<Counted>();
    binder.GetInstance<Counted>();
    EXPECT_EQ(made, 1);
}

struct SelfNeeding {
    std::shared_ptr<SelfNeeding> self;
    // Asks for its own type while the binder is still making it.
    void Inject(Injector& in) { self = in.Get<SelfNeeding>(); }
};

TEST(InjectionBinderTest, SingleThatNeedsItselfIsRefusedNotRecursed) {
    InjectionBinder binder;
    binder.BindSingle<SelfNeeding>();
    auto made = binder.GetInstance<SelfNeeding>();
    ASSERT_NE(made, nullptr);
    // The inner request gives null, which stops the recursion, and the outer one still succeeds.
    // The finished object is kept, so the next request returns it.
    EXPECT_EQ(made->self, nullptr);
    EXPECT_EQ(binder.GetInstance<SelfNeeding>(), made);
}

TEST(InjectionBinderTest, SuppliedArgumentsWinOverBindings) {
    InjectionBinder binder;
    binder.BindSingle<Clock>();
    Clock lent{7};
    // The argument is matched by type and carries a plain pointer to a local, so the caller keeps
    // ownership.
    const InjectArgument argument{TypeIdOf<Clock>(), &lent};
    // Service has no binding here: Create works from the class information. The span views the one
    // argument as a list of length 1.
    auto made = binder.Create(ClassInfo::Of<Service>(), std::span(&argument, 1));
    ASSERT_NE(made, nullptr);
    // Comparing addresses shows that the lent Clock itself arrived, neither a copy nor the bound
    // single.
    EXPECT_EQ(static_cast<Service*>(made.get())->clock.get(), &lent);
}

} // namespace
} // namespace Vek::Engine
