/*
 * Converts between Euler angles in degrees and unit quaternions, and combines and blends the
 * quaternions.
 */
#include "widgets/effects/Rotation.h"

#include <algorithm>
#include <cmath>

namespace Vek::Module::TweenEx {

namespace {
constexpr float kRadiansPerDegree = 0.017453292f;
constexpr float kDegreesPerRadian = 57.29578f;

// The axis must have length 1 for a unit result. Half the angle goes in: 180 degrees about y gives
// (0, 1, 0, 0).
Rotation AboutAxis(float ax, float ay, float az, float degrees) {
    const float half = degrees * kRadiansPerDegree * 0.5f;
    const float s = std::sin(half);
    return {ax * s, ay * s, az * s, std::cos(half)};
}

// Angles in 0..360, as the scene's inspector would show them.
float Wrap(float degrees) {
    // The remainder keeps the sign of its input, so -30 stays -30 and becomes 330 below.
    float wrapped = std::fmod(degrees, 360.f);
    if (wrapped < 0.f) wrapped += 360.f;
    return wrapped;
}
} // namespace

// The order matters: the product turns by the right operand first, then by this one.
Rotation Rotation::operator*(const Rotation& b) const {
    return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y + y * b.w + z * b.x - x * b.z,
            w * b.z + z * b.w + x * b.y - y * b.x, w * b.w - x * b.x - y * b.y - z * b.z};
}

Rotation Rotation::FromEuler(Engine::Vector3 degrees) {
    // Turns about z first, then x, then y; ToEuler relies on this same order.
    return AboutAxis(0, 1, 0, degrees.y) * AboutAxis(1, 0, 0, degrees.x) * AboutAxis(0, 0, 1, degrees.z);
}

Engine::Vector3 Rotation::ToEuler() const {
    // Rounding can push the value slightly past 1, where the arcsine would give no number.
    const float sinX = std::clamp(2.f * (w * x - y * z), -1.f, 1.f);
    const float ex = std::asin(sinX);
    const float ey = std::atan2(2.f * (w * y + x * z), 1.f - 2.f * (x * x + y * y));
    const float ez = std::atan2(2.f * (w * z + x * y), 1.f - 2.f * (x * x + z * z));
    return {Wrap(ex * kDegreesPerRadian), Wrap(ey * kDegreesPerRadian), Wrap(ez * kDegreesPerRadian)};
}

Rotation Nlerp(const Rotation& from, const Rotation& to, float t) {
    t = std::clamp(t, 0.f, 1.f);
    const float dot = from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w;
    // A quaternion and its negative are the same rotation, so flipping one when the dot product is
    // negative blends along the shorter way.
    const float sign = dot < 0.f ? -1.f : 1.f;
    Rotation blended{from.x + (sign * to.x - from.x) * t, from.y + (sign * to.y - from.y) * t,
                     from.z + (sign * to.z - from.z) * t, from.w + (sign * to.w - from.w) * t};
    // A straight blend of two unit quaternions is shorter than 1, so it is scaled back to unit
    // length.
    const float length = std::sqrt(blended.x * blended.x + blended.y * blended.y + blended.z * blended.z +
                                   blended.w * blended.w);
    if (length <= 0.f) return to;
    return {blended.x / length, blended.y / length, blended.z / length, blended.w / length};
}

} // namespace Vek::Module::TweenEx
