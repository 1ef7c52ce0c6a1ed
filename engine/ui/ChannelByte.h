#pragma once
// A colour channel between 0 and 1 as the byte it rounds to, as every picture the toolkit
// stores and every surface it paints holds it: halves away from zero, what std::lround
// gives, without its call. Outside 0..1 (and NaN) the nearer end.

#include <cstdint>

namespace Vek::Engine {

inline std::uint8_t ChannelByte(float channel) {
    if (!(channel > 0.f)) return 0;
    if (channel >= 1.f) return 255;
    // The product is the float std::lround would round; in double, adding the half is exact.
    return static_cast<std::uint8_t>(static_cast<double>(channel * 255.f) + 0.5);
}

} // namespace Vek::Engine
