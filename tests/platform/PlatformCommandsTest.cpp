// The platform start signal runs its command as the binding description pairs
// them, by the registered class names.

#include "engine/inject/Context.h"
#include "engine/inject/TypeRegistry.h"
#include "engine/log/EngineLog.h"
#include "platform/PlatformCommands.h"
#include "platform/PlatformInjectables.h"
#include "platform/PlatformSignals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vek::Testing {
namespace {

using Core::PlatformStartCommand;

class PlatformCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::EngineLog::SetConsoleEnabled(false);
        Core::RegisterPlatformInjectables(registry);
        PlatformStartCommand::setLabelWithoutProgressBar = [this](const std::string& text) {
            labels.push_back(text);
        };
    }
    void TearDown() override {
        PlatformStartCommand::setLabelWithoutProgressBar = nullptr;
        PlatformStartCommand::textOf = nullptr;
        Engine::EngineLog::SetConsoleEnabled(true);
    }

    // Binds the signal to the command by their full names, as the binding description does.
    void Bind(const char* signal, const char* command) {
        const Engine::RegisteredClass* signalClass = registry.Find(signal);
        const Engine::RegisteredClass* commandClass = registry.Find(command);
        ASSERT_TRUE(signalClass && commandClass) << signal << " " << command;
        Engine::CommandBinding* binding = context.commandBinder().Bind(signalClass->cls);
        ASSERT_NE(binding, nullptr);
        binding->To(commandClass->cls);
    }

    Engine::TypeRegistry registry;
    Engine::Context context;
    std::vector<std::string> labels;
};

TEST_F(PlatformCommandsTest, PlatformStartShowsTheStartingTextWithoutAProgressBar) {
    PlatformStartCommand::textOf = [](int id) {
        return id == 3 ? std::string("Starting the platform") : "text" + std::to_string(id);
    };
    Bind("Vek.Core.PlatformStartSignal", "Vek.Core.PlatformStartCommand");
    context.injectionBinder().GetInstance<Core::PlatformStartSignal>()->Dispatch();
    EXPECT_EQ(labels, std::vector<std::string>{"Starting the platform"});

    PlatformStartCommand::setLabelWithoutProgressBar = nullptr;
    context.injectionBinder()
        .GetInstance<Core::PlatformStartSignal>()
        ->Dispatch(); // no window: nothing to show
    EXPECT_EQ(labels.size(), 1u);
}

} // namespace
} // namespace Vek::Testing
