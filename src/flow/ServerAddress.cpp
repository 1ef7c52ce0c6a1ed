/*
 * Cuts an address at its first colon and accepts it only if everything after the colon is a valid
 * port number.
 */
#include "flow/ServerAddress.h"

#include <charconv>

namespace Vek::Core {

std::optional<HostPort> SplitServerAddress(std::string_view address) {
    const std::size_t colon = address.find(':');
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    const std::string_view portText = address.substr(colon + 1);
    int port = 0;
    const auto [end, error] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
    // The end check rejects trailing characters: "host:80x" parses 80 but stops before the x.
    if (error != std::errc() || end != portText.data() + portText.size() || port < 1 || port > 65535) {
        return std::nullopt;
    }
    return HostPort{std::string(address.substr(0, colon)), port};
}

} // namespace Vek::Core
