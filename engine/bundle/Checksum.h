#pragma once
#include <cstdint>
#include <string_view>

namespace Vek::Engine {

// CRC-32 (the zip/zlib polynomial): the checksum of asset-list entries and downloads.
std::uint32_t Crc32(std::string_view bytes);

} // namespace Vek::Engine
