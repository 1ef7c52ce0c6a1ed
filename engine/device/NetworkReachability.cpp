#include "engine/device/NetworkReachability.h"

#include <array>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace Vek::Engine {
namespace {

constexpr const char* kInterfaces = "/sys/class/net";
// Interface names of mobile-broadband modems and point-to-point carrier links.
constexpr std::array<std::string_view, 4> kCarrierPrefixes = {"wwan", "rmnet", "ppp", "ccmni"};

std::optional<NetworkReachability>& SetAnswer() {
    static std::optional<NetworkReachability> answer;
    return answer;
}

bool IsUp(const std::filesystem::path& interface) {
    std::ifstream in(interface / "operstate");
    std::string state;
    return in >> state && state == "up";
}

bool IsCarrier(std::string_view name) {
    for (std::string_view prefix : kCarrierPrefixes)
        if (name.starts_with(prefix)) return true;
    return false;
}

} // namespace

NetworkReachability Device::internetReachability() {
    if (const auto& answer = SetAnswer()) return *answer;
    return ReachabilityOf(kInterfaces);
}

void Device::SetInternetReachability(std::optional<NetworkReachability> answer) { SetAnswer() = answer; }

NetworkReachability Device::ReachabilityOf(const std::filesystem::path& interfaces) {
    NetworkReachability best = NetworkReachability::NotReachable;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(interfaces, error)) {
        const std::string name = entry.path().filename().string();
        if (name == "lo" || !IsUp(entry.path())) continue;
        if (!IsCarrier(name)) return NetworkReachability::ReachableViaLocalAreaNetwork;
        best = NetworkReachability::ReachableViaCarrierDataNetwork;
    }
    return best;
}

} // namespace Vek::Engine
