/*
 * Checks how commands bound to a signal are run when it is dispatched. The commands write to one
 * shared journal, and the tests compare it to see which ran, how often and in what order. Signals
 * are fetched from the context's injection binder, which is also where commands get their
 * arguments and collaborators.
 */
#include "engine/inject/Context.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vek::Engine {
namespace {

// Global because the binder makes the commands, which leaves the tests no object to ask; SetUp
// empties it.
std::vector<std::string> journal;

struct PingSignal : Signal<> {};
struct ScoreSignal : Signal<unsigned, std::string> {};

struct FirstCommand {
    void Execute() { journal.push_back("first"); }
};
struct SecondCommand {
    void Execute() { journal.push_back("second"); }
};
// Takes the signal's arguments by their types, as a command's properties.
struct ScoreCommand {
    unsigned mask = 0;
    std::string label;
    void Inject(Injector& in) {
        // Both results are dereferenced unchecked, so this command fits only a signal that carries
        // an unsigned and a string.
        mask = *in.Get<unsigned>();
        label = *in.Get<std::string>();
    }
    void Execute() { journal.push_back(label + ":" + std::to_string(mask)); }
};
// Dispatches its own signal again while it runs.
struct EchoCommand {
    std::shared_ptr<PingSignal> ping;
    void Inject(Injector& in) { ping = in.Get<PingSignal>(); }
    void Execute() {
        journal.push_back("echo");
        // The limit of five ends the recursion if a once-binding ever ran again: the test would
        // then fail with five entries instead of overflowing the stack.
        if (journal.size() < 5) ping->Dispatch();
    }
};

class CommandBinderTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    void Ping(int times) {
        // An unbound type gives a null instance, so a test has to bind PingSignal before it calls
        // this.
        for (int i = 0; i < times; ++i) context.injectionBinder().GetInstance<PingSignal>()->Dispatch();
    }
    Context context;
};

TEST_F(CommandBinderTest, CommandsOfOneSignalRunInBindingOrderOnEveryDispatch) {
    context.commandBinder().Bind<PingSignal>().To<FirstCommand>().To<SecondCommand>();
    Ping(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second", "first", "second"}));
}

TEST_F(CommandBinderTest, LaterBindCallsAddToTheSameBinding) {
    context.commandBinder().Bind<PingSignal>().To<FirstCommand>();
    context.commandBinder().Bind<PingSignal>().To<SecondCommand>();
    // The second Bind finds the binding of the first instead of replacing it, hence two commands.
    EXPECT_EQ(context.commandBinder().Find(TypeIdOf<PingSignal>())->CommandCount(), 2u);
    Ping(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
}

TEST_F(CommandBinderTest, OnceBindingFiresOnceWithAllItsCommands) {
    // Once stands between the two commands yet covers the whole binding: three dispatches give two
    // entries, not six.
    context.commandBinder().Bind<PingSignal>().To<FirstCommand>().Once().To<SecondCommand>();
    Ping(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
}

TEST_F(CommandBinderTest, OnceBindingDoesNotRerunWhenItsCommandRedispatches) {
    context.commandBinder().Bind<PingSignal>().To<EchoCommand>().Once();
    // The command dispatches while it is still running, so the binding must be spent before its
    // commands start, not after they end.
    Ping(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"echo"}));
}

TEST_F(CommandBinderTest, SignalArgumentsAreInjectedIntoCommands) {
    context.commandBinder().Bind<ScoreSignal>().To<ScoreCommand>();
    // The 2u fills the unsigned and the text becomes a std::string, so the journal reads "sync:2".
    context.injectionBinder().GetInstance<ScoreSignal>()->Dispatch(2u, "sync");
    EXPECT_EQ(journal, (std::vector<std::string>{"sync:2"}));
}

TEST_F(CommandBinderTest, SignalIsTheInjectedSingleInstance) {
    context.commandBinder().Bind<PingSignal>().To<FirstCommand>();
    auto signal = context.injectionBinder().GetInstance<PingSignal>();
    EXPECT_EQ(signal, context.injectionBinder().GetInstance<PingSignal>());
    // Ordinary listeners share the signal with the commands.
    signal->AddListener([] { journal.push_back("listener"); });
    signal->Dispatch();
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "listener"}));
}

TEST_F(CommandBinderTest, UnbindStopsTheCommands) {
    context.commandBinder().Bind<PingSignal>().To<FirstCommand>();
    context.commandBinder().Unbind<PingSignal>();
    // Unbinding removes the commands but not the signal, which can still be fetched and dispatched
    // here.
    Ping(1);
    EXPECT_TRUE(journal.empty());
}

TEST_F(CommandBinderTest, NonSignalsAndNonCommandsAreRefused) {
    // Bind by class information returns a pointer, null for a type that is no signal. To returns
    // the binding itself, so a refused command shows only in the count.
    EXPECT_EQ(context.commandBinder().Bind(ClassInfo::Of<FirstCommand>()), nullptr);
    auto& binding = context.commandBinder().Bind<PingSignal>().To(ClassInfo::Of<PingSignal>());
    EXPECT_EQ(binding.CommandCount(), 0u);
}

} // namespace
} // namespace Vek::Engine
