// The shipped binding description, and the data initialisation's list of services,
// against every library the client registers.

#include "ClientRoot.h"
#include "core/BindInfo.h"
#include "core/RemoteBindCheck.h"
#include "engine/inject/TypeRegistry.h"
#include "startup/ModelCatalog.h"
#include "startup/ServiceLists.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace Vek::App {
namespace {

TEST(ShippedBindingTest, NamesOnlyRegisteredClassesSoItWouldPassEvenWhenFetched) {
    std::ifstream in(VEK_SOURCE_DIR "/content/bind/BindInfo.json");
    ASSERT_TRUE(in);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    const auto info = Core::BindInfo::Parse(text, error);
    ASSERT_TRUE(info) << error;
    Engine::TypeRegistry registry;
    ClientRoot::RegisterInjectables(registry);
    EXPECT_EQ(Core::FindRemoteBindProblem(*info, registry), "");
}

// Each listed service is a class of the client with the service life cycle, so the
// walk initialises, cleans up and logs out every one of them.
TEST(ShippedBindingTest, EveryServiceOfTheDataInitialisationIsRegisteredWithItsLifeCycle) {
    Engine::TypeRegistry registry;
    ClientRoot::RegisterInjectables(registry);
    for (std::string_view name : Core::DataInitServiceNames()) {
        EXPECT_NE(registry.Find(name), nullptr) << name;
        EXPECT_TRUE(Core::ModelCatalog::Shared().Has(name)) << name;
    }
}

} // namespace
} // namespace Vek::App
