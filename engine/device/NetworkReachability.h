#pragma once
// How the device reaches the internet: not at all, over a carrier's data network or over
// a local-area network (Wi-Fi, a cable). The device answers from its network interfaces
// (on Linux those under /sys/class/net that are up: a mobile-broadband one counts as
// carrier data, any other as local area); tests and tools can set the answer instead.

#include <filesystem>
#include <optional>

namespace Vek::Engine {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

class Device {
public:
    // The set answer, else the interfaces' (read at each call: a connection comes and goes).
    static NetworkReachability internetReachability();
    // Replaces the device's answer; none gives it back.
    static void SetInternetReachability(std::optional<NetworkReachability> answer);

    // The answer of the interfaces in `interfaces`, a folder laid out as /sys/class/net:
    // one folder per interface, named as the interface, holding its "operstate".
    static NetworkReachability ReachabilityOf(const std::filesystem::path& interfaces);
};

} // namespace Vek::Engine
