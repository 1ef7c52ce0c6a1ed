// The platform's classes are found by the full names the binding description uses.

#include "PlatformFixture.h"
#include "engine/inject/TypeRegistry.h"
#include "platform/PlatformInjectables.h"

namespace Vek::Testing {
namespace {

// Registers the platform classes in a fresh registry and looks them up by full name. The manager's
// entry is fetched before a manager exists and then asked twice, which shows that it finds the
// scene's object at call time instead of holding one from registration.
class InjectablesTest : public PlatformFixture {};

TEST_F(InjectablesTest, ThePlatformManagerIsTheSceneInstance) {
    Engine::TypeRegistry registry;
    Core::RegisterPlatformInjectables(registry);
    const Engine::RegisteredClass* entry = registry.Find("Vek.Core.PlatformManager");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->existingInstance(), nullptr);
    Core::PlatformManager& pm = MakeManager();
    EXPECT_EQ(entry->existingInstance(), &pm);
    // These entries are checked for presence only; the failing name is printed.
    for (const char* name :
         {"Vek.Core.PlatformLoginSignal", "Vek.Core.PlatformLogoutSignal",
          "Vek.Core.PlatformKeyRequestSignal", "Vek.Core.PlatformLoginCommand",
          "Vek.Core.PlatformLogoutCommand", "Vek.Core.PlatformStartSignal", "Vek.Core.PlatformStartCommand",
          "Vek.Core.PlatformTopupSignal", "Vek.Core.PlatformTopupCommand"})
        EXPECT_NE(registry.Find(name), nullptr) << name;
}

} // namespace
} // namespace Vek::Testing
