/*
 * Builds one 4 x 5 matrix per colour adjustment and folds them into a single transform. The
 * lower-case builders read nothing from the object; their chained twins pass the result to concat,
 * which updates data and marks the cached rows stale. The row getters refill that cache on the
 * next read.
 */
#include "ui/util/ColorMatrix.h"

#include <cmath>
#include <numbers>

namespace Vek::Utils {

namespace {
// The weights are cast to float because a double inside the braced float rows below would be a
// narrowing conversion and not compile.
constexpr float kR = static_cast<float>(ColorMatrix::LUMA_R);
constexpr float kG = static_cast<float>(ColorMatrix::LUMA_G);
constexpr float kB = static_cast<float>(ColorMatrix::LUMA_B);

// The three colour rows; the alpha row stays (0, 0, 0, 1, 0).
ColorMatrix::Values Rows(std::array<float, 5> red, std::array<float, 5> green, std::array<float, 5> blue) {
    ColorMatrix::Values m{};
    for (int k = 0; k < 5; ++k) {
        m[k] = red[k];
        m[5 + k] = green[k];
        m[10 + k] = blue[k];
    }
    m[18] = 1;
    return m;
}
} // namespace

// Chains start from the identity: on an all-zero matrix, concat would keep only the offsets of the
// new adjustment.
ColorMatrix ColorMatrix::M() {
    ColorMatrix m;
    m.data = IDENTITY;
    return m;
}

// Computes other times current, so order matters: brightness 0.2 then contrast 0.5 gives the
// offset 1.5 * 51 - 64 = 12.5, the reverse -64 + 51 = -13.
void ColorMatrix::concat(const Values& o) {
    for (int j = 0; j < 4; ++j) {
        for (int k = 0; k < 5; ++k) {
            // The sums still read data, so results collect in temp. Only the offset column (k = 4)
            // adds the other matrix's own offset.
            temp[5 * j + k] = o[5 * j] * data[k] + o[5 * j + 1] * data[5 + k] + o[5 * j + 2] * data[10 + k] +
                              o[5 * j + 3] * data[15 + k] + (k == 4 ? o[5 * j + 4] : 0.f);
        }
    }
    data = temp;
    // The cached rows describe the old matrix now.
    complete = false;
}

ColorMatrix::Values ColorMatrix::invert() const {
    return Rows({-1, 0, 0, 0, 255}, {0, -1, 0, 0, 255}, {0, 0, -1, 0, 255});
}

// The weights sum to 1, so greys keep their value. With sat = -1, s is 0 and each row becomes the
// luminance weights; 0 gives the identity.
ColorMatrix::Values ColorMatrix::saturation(float sat) const {
    float s = sat + 1, i = 1 - s;
    return Rows({s + kR * i, kG * i, kB * i, 0, 0}, {kR * i, s + kG * i, kB * i, 0, 0},
                {kR * i, kG * i, s + kB * i, 0, 0});
}

// The offset keeps 128 fixed: value 0.5 gives c = 1.5 and o = -64, and 1.5 * 128 - 64 = 128.
ColorMatrix::Values ColorMatrix::contrast(float value) const {
    float c = value + 1, o = (1 - c) * 128;
    return Rows({c, 0, 0, 0, o}, {0, c, 0, 0, o}, {0, 0, c, 0, o});
}

ColorMatrix::Values ColorMatrix::brightness(float value) const {
    float o = 255 * value;
    return Rows({1, 0, 0, 0, o}, {0, 1, 0, 0, o}, {0, 0, 1, 0, o});
}

// The value counts half turns, so 1 means 180 degrees and 0 gives the identity. Each row sums to
// 1, which leaves greys unchanged.
ColorMatrix::Values ColorMatrix::hue(float value) const {
    float angle = value * std::numbers::pi_v<float>;
    float C = std::cos(angle), S = std::sin(angle);
    return Rows({0.299f + 0.701f * C - 0.299f * S, 0.587f - 0.587f * C - 0.587f * S,
                 0.114f - 0.114f * C + 0.886f * S, 0, 0},
                {0.299f - 0.299f * C + 0.143f * S, 0.587f + 0.413f * C + 0.140f * S,
                 0.114f - 0.114f * C - 0.283f * S, 0, 0},
                {0.299f - 0.299f * C - 0.701f * S, 0.587f - 0.587f * C + 0.587f * S,
                 0.114f + 0.886f * C + 0.114f * S, 0, 0});
}

// Blends the input with its luminance times the colour: amount 0 changes nothing, amount 1 leaves
// only shades of the colour.
ColorMatrix::Values ColorMatrix::tint(const Engine::Color& color, float amount) const {
    float a = 1 - amount, R = color.r * amount, G = color.g * amount, B = color.b * amount;
    return Rows({a + kR * R, kG * R, kB * R, 0, 0}, {kR * G, a + kG * G, kB * G, 0, 0},
                {kR * B, kG * B, a + kB * B, 0, 0});
}

void ColorMatrix::Complete() {
    line0 = {data[0], data[1], data[2], data[3]};
    line1 = {data[5], data[6], data[7], data[8]};
    line2 = {data[10], data[11], data[12], data[13]};
    line3 = {data[15], data[16], data[17], data[18]};
    addition = {data[4] / 255.f, data[9] / 255.f, data[14] / 255.f, data[19] / 255.f};
    complete = true;
}

const ColorMatrix::Vector4& ColorMatrix::Line0() { return Cached(line0); }
const ColorMatrix::Vector4& ColorMatrix::Line1() { return Cached(line1); }
const ColorMatrix::Vector4& ColorMatrix::Line2() { return Cached(line2); }
const ColorMatrix::Vector4& ColorMatrix::Line3() { return Cached(line3); }
const ColorMatrix::Vector4& ColorMatrix::Addition() { return Cached(addition); }

} // namespace Vek::Utils
