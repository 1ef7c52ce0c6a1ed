/*
 * Computes the zlib CRC-32 of a byte range, fed in pieces; empty input gives 0.
 */
#include "engine/bundle/Checksum.h"

#include <zlib.h>

namespace Vek::Engine {

std::uint32_t Crc32(std::string_view bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    const auto* data = reinterpret_cast<const Bytef*>(bytes.data());
    std::size_t left = bytes.size();
    while (left > 0) {
        // zlib takes the length as uInt, so 2.5 GiB goes in as 1, 1 and 0.5 GiB.
        uInt chunk = left > (1u << 30) ? (1u << 30) : uInt(left);
        crc = crc32(crc, data, chunk);
        data += chunk;
        left -= chunk;
    }
    return std::uint32_t(crc);
}

} // namespace Vek::Engine
