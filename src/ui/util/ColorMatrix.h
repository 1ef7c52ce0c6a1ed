#pragma once
// A 4 x 5 colour transform, row-major: rows are the output red, green, blue and
// alpha; each holds the factors of the input r, g, b, a and an offset in byte units.
// Adjustments chain: each applies after what the matrix already does.

#include "engine/ui/Color.h"

#include <array>

namespace Vek::Utils {

class ColorMatrix {
public:
    using Values = std::array<float, 20>;
    using Vector4 = std::array<float, 4>;

    static constexpr double LUMA_R = 0.299;
    static constexpr double LUMA_G = 0.587;
    static constexpr double LUMA_B = 0.114;
    static constexpr Vector4 MIN_COLOR{0.f, 0.f, 0.f, 0.0001f};
    static constexpr Values IDENTITY{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    ColorMatrix() = default; // all zeros
    static ColorMatrix M();

    // Applies `other` after the current transform.
    void concat(const Values& other);

    Values invert() const;
    Values saturation(float sat) const;
    Values contrast(float value) const;
    Values brightness(float value) const;
    Values hue(float value) const;
    Values tint(const Engine::Color& color, float amount) const;

    ColorMatrix& Invert() { return Chain(invert()); }
    ColorMatrix& Saturation(float sat) { return Chain(saturation(sat)); }
    ColorMatrix& Contrast(float value) { return Chain(contrast(value)); }
    ColorMatrix& Brightness(float value) { return Chain(brightness(value)); }
    ColorMatrix& Hue(float value) { return Chain(hue(value)); }
    ColorMatrix& Tint(const Engine::Color& color, float amount) { return Chain(tint(color, amount)); }

    void Complete();
    const Vector4& Line0();
    const Vector4& Line1();
    const Vector4& Line2();
    const Vector4& Line3();
    // The offsets as fractions of 255.
    const Vector4& Addition();

    const Values& Data() const { return data; }

private:
    ColorMatrix& Chain(const Values& other) {
        concat(other);
        return *this;
    }
    const Vector4& Cached(const Vector4& v) {
        if (!complete) Complete();
        return v;
    }

    Values data{};
    Values temp{};
    Vector4 addition{}, line0{}, line1{}, line2{}, line3{};
    bool complete = false;
};

} // namespace Vek::Utils
