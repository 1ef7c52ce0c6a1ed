/*
 * Moves an object to a world position, or turns it to a local rotation, over a set time. Begin
 * restarts the object's tween and records the current pose as the start; OnUpdate then writes the
 * pose for the given factor. Rotations are blended as quaternions and come back as Euler degrees.
 */
#include "engine/ui/WorldTweens.h"

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Vek::Engine {
namespace {

constexpr float kRadians = 3.14159265358979f / 180.f;

struct Quaternion {
    float w = 1.f, x = 0.f, y = 0.f, z = 0.f;
};

Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z, a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x, a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w};
}

Quaternion Axis(float degrees, float ax, float ay, float az) {
    const float half = degrees * kRadians * 0.5f;
    const float s = std::sin(half);
    return {std::cos(half), ax * s, ay * s, az * s};
}

// Z first, then X, then Y: q = qy * qx * qz.
Quaternion FromEuler(Vector3 e) { return Axis(e.y, 0, 1, 0) * Axis(e.x, 1, 0, 0) * Axis(e.z, 0, 0, 1); }

Vector3 ToEuler(Quaternion q) {
    // Rounding can push the sine slightly past 1, where asin gives NaN.
    const float sinX = std::clamp(2.f * (q.w * q.x - q.y * q.z), -1.f, 1.f);
    const float x = std::asin(sinX);
    float y, z;
    if (std::abs(sinX) > 0.9999f) { // looking straight up or down: put the turn into y
        // Here y and z turn about the same line, so only their combination can be recovered: x 90,
        // y 30, z 10 comes back as 90, 20, 0.
        y = std::atan2(2.f * (q.w * q.y - q.x * q.z), 1.f - 2.f * (q.y * q.y + q.z * q.z));
        z = 0.f;
    } else {
        y = std::atan2(2.f * (q.w * q.y + q.x * q.z), 1.f - 2.f * (q.x * q.x + q.y * q.y));
        z = std::atan2(2.f * (q.w * q.z + q.x * q.y), 1.f - 2.f * (q.x * q.x + q.z * q.z));
    }
    return {x / kRadians, y / kRadians, z / kRadians};
}

// Reuses a tween of this type already on the object, so a second Begin takes it over instead of
// adding a rival.
template <class T>
T* Restarted(GameObject* object, float seconds) {
    T* tween = object->GetComponent<T>();
    if (!tween) tween = object->AddComponent<T>();
    tween->duration = seconds;
    tween->ResetToBeginning();
    tween->PlayForward();
    return tween;
}

} // namespace

TweenWorldPosition* TweenWorldPosition::Begin(GameObject* object, float seconds, Vector3 world) {
    auto* tween = Restarted<TweenWorldPosition>(object, seconds);
    tween->from = object->Position();
    tween->to = world;
    return tween;
}

void TweenWorldPosition::OnUpdate(float f, bool) { GetGameObject()->SetPosition(from + (to - from) * f); }

TweenQuaternion* TweenQuaternion::Begin(GameObject* object, float seconds, Vector3 euler) {
    auto* tween = Restarted<TweenQuaternion>(object, seconds);
    tween->from = object->LocalEulerAngles();
    tween->to = euler;
    return tween;
}

Vector3 TweenQuaternion::Slerp(Vector3 fromEuler, Vector3 toEuler, float f) {
    const Quaternion a = FromEuler(fromEuler);
    Quaternion b = FromEuler(toEuler);
    float cosine = a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
    // A quaternion and its negative are the same rotation. From y 350 to y 10 the cosine is about
    // -0.985; after the flip the halfway point is y 0, not 180.
    if (cosine < 0.f) { // the short way round
        b = {-b.w, -b.x, -b.y, -b.z};
        cosine = -cosine;
    }
    float wa = 1.f - f, wb = f;
    // For nearly equal rotations the sine comes close to zero, so the linear weights stay and the
    // division is skipped.
    if (cosine < 0.9995f) {
        const float angle = std::acos(cosine);
        const float s = std::sin(angle);
        wa = std::sin((1.f - f) * angle) / s;
        wb = std::sin(f * angle) / s;
    }
    Quaternion q{wa * a.w + wb * b.w, wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z};
    // Linear weights leave the length slightly below 1, and ToEuler needs a unit quaternion.
    const float length = std::sqrt(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z);
    q = {q.w / length, q.x / length, q.y / length, q.z / length};
    return ToEuler(q);
}

void TweenQuaternion::OnUpdate(float f, bool) { GetGameObject()->SetLocalEulerAngles(Slerp(from, to, f)); }

} // namespace Vek::Engine
