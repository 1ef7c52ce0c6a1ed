#pragma once
// MD5 message digest (RFC 1321). Used for password digests and the scripts' host
// API, not for security.

#include <array>
#include <cstdint>
#include <string_view>

namespace Vek::Utils {

class MD5 {
public:
    using Digest = std::array<std::uint8_t, 16>;

    // The digest of the bytes (a text's UTF-8 bytes).
    Digest ComputeHash(std::string_view bytes) const;
};

} // namespace Vek::Utils
