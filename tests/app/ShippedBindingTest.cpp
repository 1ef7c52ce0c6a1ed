// The shipped binding description against every library the client registers.

#include "ClientRoot.h"
#include "core/BindInfo.h"
#include "core/RemoteBindCheck.h"
#include "engine/inject/TypeRegistry.h"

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

} // namespace
} // namespace Vek::App
