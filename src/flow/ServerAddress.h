#pragma once
// A game-server address of the server list, "host:port".

#include <optional>
#include <string>
#include <string_view>

namespace Vek::Core {

struct HostPort {
    std::string host;
    int port = 0;
};

// Host before the first colon, port after it; none when either part is missing or
// the port is not a number from 1 to 65535.
std::optional<HostPort> SplitServerAddress(std::string_view address);

} // namespace Vek::Core
