/*
 * Converts packed and hexadecimal colours to float channels and blends colours.
 */
#include "engine/ui/Color.h"

#include <charconv>

namespace Vek::Engine {

Color Color::FromRgba32(std::uint32_t rgba) {
    // Red sits in the highest byte and alpha in the lowest: 0xFF8000FF gives 1, about 0.502, 0 and
    // 1.
    auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xFFu) / 255.f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

std::optional<Color> Color::ParseHex(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = hex.data() + hex.size();
    // Unsigned parsing takes no sign, so only hex digits are accepted, all of them.
    if (std::from_chars(hex.data(), end, value, 16).ptr != end) return std::nullopt;
    // Six digits carry no alpha, so ff8000 becomes ff8000ff, fully opaque.
    if (hex.size() == 6) value = value << 8 | 0xFFu;
    return FromRgba32(value);
}

// t is not clamped; values outside 0 to 1 extrapolate beyond the two colours.
Color Lerp(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

} // namespace Vek::Engine
