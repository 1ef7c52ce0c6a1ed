// The founding signal runs its command as the shipped binding description pairs them,
// by their registered names, and the command tells the context's followers of joining.

#include "engine/inject/Context.h"
#include "engine/inject/TypeRegistry.h"
#include "guild/model/GuildInjectables.h"
#include "guild/model/GuildSignals.h"

#include <gtest/gtest.h>

namespace Vek::Module::Guild {
namespace {

TEST(GuildFoundCommandTest, AFoundedGuildIsEnteredThroughTheBoundCommand) {
    Engine::TypeRegistry registry;
    RegisterGuildInjectables(registry);
    const Engine::RegisteredClass* signal = registry.Find("Vek.Module.Guild.GuildFoundSignal");
    const Engine::RegisteredClass* command = registry.Find("Vek.Module.Guild.GuildFoundCommand");
    ASSERT_TRUE(signal && command);
    Engine::Context context;
    Engine::CommandBinding* binding = context.commandBinder().Bind(signal->cls);
    ASSERT_NE(binding, nullptr);
    binding->To(command->cls);

    int entered = 0;
    context.injectionBinder().GetOrBindSingle<GuildEnterSignal>()->AddListener([&] { ++entered; });
    context.injectionBinder().GetInstance<GuildFoundSignal>()->Dispatch();
    context.injectionBinder().GetInstance<GuildFoundSignal>()->Dispatch();
    EXPECT_EQ(entered, 2);
}

} // namespace
} // namespace Vek::Module::Guild
