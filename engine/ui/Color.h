#pragma once
// RGBA colour with float channels in 0..1, as the widget toolkit stores tints.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Vek::Engine {

struct Color {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;

    static constexpr Color White() { return {1.f, 1.f, 1.f, 1.f}; }
    static constexpr Color Black() { return {0.f, 0.f, 0.f, 1.f}; }
    static constexpr Color Clear() { return {0.f, 0.f, 0.f, 0.f}; }
    static Color FromRgba32(std::uint32_t rgba);

    // Six (rrggbb) or eight (rrggbbaa) hexadecimal digits; anything else gives nothing.
    static std::optional<Color> ParseHex(std::string_view hex);

    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

Color Lerp(const Color& from, const Color& to, float t);

} // namespace Vek::Engine
