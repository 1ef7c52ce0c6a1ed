#include "data/config/ConfigInjectables.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/TypeRegistry.h"

#include <gtest/gtest.h>

namespace Vek::Core {
namespace {

TEST(ConfigInjectablesTest, TheManagerIsTheSingleInstanceTheRegistryAnswers) {
    Engine::TypeRegistry registry;
    RegisterConfigInjectables(registry);
    const Engine::RegisteredClass* entry = registry.Find("Vek.Core.ConfigManager");
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->injectable.has_value());
    EXPECT_TRUE(entry->injectable->single);
    {
        ConfigManager manager;
        EXPECT_EQ(entry->existingInstance(), &manager);
    }
    EXPECT_EQ(entry->existingInstance(), nullptr) << "a destroyed manager is not answered";
}

} // namespace
} // namespace Vek::Core
