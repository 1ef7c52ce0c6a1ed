// The device's internet reachability read from its network interfaces, and the set
// answer that takes its place.

#include "engine/device/NetworkReachability.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace Vek::Engine {
namespace {

namespace fs = std::filesystem;

// One row of the table: the interfaces to lay out on disk and the answer they should lead to.
struct InterfacesCase {
    // Serves as the test's name and as part of its folder's name, so it must be unique and made of
    // letters, digits or underscores.
    const char* name;
    std::vector<std::pair<std::string, std::string>> interfaces; // name, operstate
    NetworkReachability expected;
};

class ReachabilityOfInterfaces : public ::testing::TestWithParam<InterfacesCase> {};

TEST_P(ReachabilityOfInterfaces, ComesFromTheInterfacesThatAreUp) {
    const InterfacesCase& c = GetParam();
    const fs::path folder = fs::path(testing::TempDir()) / ("vek-net-" + std::string(c.name));
    // Interfaces left by a run that stopped halfway would otherwise be counted with this case's
    // own.
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& [name, state] : c.interfaces) {
        // An interface is a folder with a state file in it: CableUp gives eth0/operstate holding
        // "up" and a line end, which the reader has to cope with.
        fs::create_directories(folder / name);
        std::ofstream(folder / name / "operstate") << state << "\n";
    }
    EXPECT_EQ(Device::ReachabilityOf(folder), c.expected);
    fs::remove_all(folder);
}

using R = NetworkReachability;
// Loopback with state "unknown" does not count as a network. In ModemAndWifi the modem is listed
// first and the local network still wins, so the answer follows the kind of interface and not the
// order.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReachabilityOfInterfaces,
    ::testing::Values(InterfacesCase{"LoopbackOnly", {{"lo", "unknown"}}, R::NotReachable},
                      InterfacesCase{"CableDown", {{"lo", "unknown"}, {"eth0", "down"}}, R::NotReachable},
                      InterfacesCase{"CableUp", {{"eth0", "up"}}, R::ReachableViaLocalAreaNetwork},
                      InterfacesCase{"WifiUp", {{"wlan0", "up"}}, R::ReachableViaLocalAreaNetwork},
                      InterfacesCase{"ModemUp", {{"wwan0", "up"}}, R::ReachableViaCarrierDataNetwork},
                      InterfacesCase{"ModemAndWifi",
                                     {{"rmnet_data0", "up"}, {"wlan0", "up"}},
                                     R::ReachableViaLocalAreaNetwork},
                      InterfacesCase{"NoInterfaces", {}, R::NotReachable}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(NetworkReachability, AFolderThatCannotBeReadIsNoNetwork) {
    EXPECT_EQ(Device::ReachabilityOf(fs::path(testing::TempDir()) / "vek-no-such-folder"), R::NotReachable);
}

TEST(NetworkReachability, ASetAnswerStandsUntilItIsTakenBack) {
    // What the machine answers depends on where the tests run, so it is read first and compared
    // later instead of being written down here.
    const NetworkReachability machine = Device::internetReachability();
    Device::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(Device::internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    // An empty optional takes the set answer back. It also keeps this test from changing what
    // later ones in the same process see.
    Device::SetInternetReachability(std::nullopt);
    EXPECT_EQ(Device::internetReachability(), machine);
}

} // namespace
} // namespace Vek::Engine
