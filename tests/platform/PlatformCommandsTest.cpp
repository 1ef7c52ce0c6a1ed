// The platform signals run their commands as the binding description pairs them, by
// the registered class names.

#include "core/BindInfo.h"
#include "engine/inject/Context.h"
#include "engine/inject/TypeRegistry.h"
#include "engine/log/EngineLog.h"
#include "platform/PlatformCommands.h"
#include "platform/PlatformInjectables.h"
#include "platform/PlatformSignals.h"
#include "tests/core/LogCapture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace Vek::Testing {
namespace {

using Core::PlatformLogoutCommand;
using Core::PlatformStartCommand;

// The registry maps full class names to classes and the context holds the bindings made from them,
// so a test reaches a command only by dispatching its signal. Text shown by the start command
// lands in labels.
class PlatformCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::EngineLog::SetConsoleEnabled(false);
        Core::RegisterPlatformInjectables(registry);
        PlatformStartCommand::setLabelWithoutProgressBar = [this](const std::string& text) {
            labels.push_back(text);
        };
    }
    // Static hooks outlive a test. Several capture this fixture or a test's local variables by
    // reference, so all four are cleared here before a later test could run a dangling one.
    void TearDown() override {
        PlatformLogoutCommand::loginServiceLogout = nullptr;
        PlatformLogoutCommand::resetGameState = nullptr;
        PlatformStartCommand::setLabelWithoutProgressBar = nullptr;
        PlatformStartCommand::textOf = nullptr;
        Engine::EngineLog::SetConsoleEnabled(true);
    }

    // Binds the signal to the command by their full names, as the binding description does.
    void Bind(const char* signal, const char* command) {
        const Engine::RegisteredClass* signalClass = registry.Find(signal);
        const Engine::RegisteredClass* commandClass = registry.Find(command);
        // A fatal assertion returns from Bind alone: the failure is recorded, but the calling test
        // runs on with the pair unbound.
        ASSERT_TRUE(signalClass && commandClass) << signal << " " << command;
        Engine::CommandBinding* binding = context.commandBinder().Bind(signalClass->cls);
        ASSERT_NE(binding, nullptr);
        binding->To(commandClass->cls);
    }

    // Binds every platform pair of the shipped binding description.
    void BindShippedPlatformCommands() {
        std::ifstream in(VEK_SOURCE_DIR "/content/bind/BindInfo.json");
        ASSERT_TRUE(in);
        // The parentheses round the first iterator keep this line from being parsed as a function
        // declaration.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        const auto info = Core::BindInfo::Parse(text, error);
        ASSERT_TRUE(info) << error;
        // Entries whose signal lacks the platform prefix are passed over, so their classes need
        // not be in this registry.
        for (const Core::CommandInfo& entry : info->commands)
            if (entry.signal.starts_with("Vek.Core.Platform"))
                Bind(entry.signal.c_str(), entry.command.c_str());
    }

    Engine::TypeRegistry registry;
    Engine::Context context;
    std::vector<std::string> labels;
};

TEST_F(PlatformCommandsTest, PlatformStartShowsTheStartingTextWithoutAProgressBar) {
    // Every id but 3 gives a different text, so a command asking for id 4 would push text4 and
    // fail the comparison.
    PlatformStartCommand::textOf = [](int id) {
        return id == 3 ? std::string("Starting the platform") : "text" + std::to_string(id);
    };
    Bind("Vek.Core.PlatformStartSignal", "Vek.Core.PlatformStartCommand");
    context.injectionBinder().GetInstance<Core::PlatformStartSignal>()->Dispatch();
    EXPECT_EQ(labels, std::vector<std::string>{"Starting the platform"});

    // With the hook null, the second dispatch must neither crash nor add a label, so the count
    // stays at 1.
    PlatformStartCommand::setLabelWithoutProgressBar = nullptr;
    context.injectionBinder()
        .GetInstance<Core::PlatformStartSignal>()
        ->Dispatch(); // no window: nothing to show
    EXPECT_EQ(labels.size(), 1u);
}

TEST_F(PlatformCommandsTest, TheShippedBindingRunsThePlatformCommandsOfItsSignals) {
    // Both logout hooks write to this one list, so their order is checked as well as their
    // running.
    std::vector<std::string> calls;
    PlatformLogoutCommand::loginServiceLogout = [&] { calls.push_back("login service logout"); };
    PlatformLogoutCommand::resetGameState = [&] { calls.push_back("game state none"); };
    PlatformStartCommand::textOf = [](int id) { return "text" + std::to_string(id); };
    BindShippedPlatformCommands();

    // Each signal is bound (and so made) only by its pair in the description.
    auto logout = context.injectionBinder().GetInstance<Core::PlatformLogoutSignal>();
    auto login = context.injectionBinder().GetInstance<Core::PlatformLoginSignal>();
    auto start = context.injectionBinder().GetInstance<Core::PlatformStartSignal>();
    // The pointers are dereferenced below, so a null one has to end the test here.
    ASSERT_TRUE(logout && login && start) << "a platform signal has no command in the description";

    // The capture has to exist before the dispatch, or the log line would be missed.
    Core::Testing::LogCapture log;
    logout->Dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"login service logout", "game state none"}));
    EXPECT_TRUE(log.Contains("PlatformManager PlatformLogout"));

    // The login command has no behaviour of its own: the signal still reaches its listeners.
    int heard = 0;
    login->AddListener([&] { ++heard; });
    login->Dispatch();
    EXPECT_EQ(heard, 1);
    // Still the two entries of the logout: the login dispatch ran neither logout hook.
    EXPECT_EQ(calls.size(), 2u);

    start->Dispatch();
    // textOf gives "text" followed by the id, so text3 shows that the start command asked for id
    // 3.
    EXPECT_EQ(labels, std::vector<std::string>{"text3"});
}

} // namespace
} // namespace Vek::Testing
