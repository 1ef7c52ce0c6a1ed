#pragma once
// An animation curve: keys of (time, value, in and out slope) joined by cubic Hermite
// segments, evaluated at any time. Before the first and after the last key it holds the
// end value, loops or ping-pongs. Callable, so it fits wherever a float -> float
// function is expected.

#include <vector>

namespace Vek::Engine {

struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;
    float outTangent = 0.f;
};

enum class WrapMode { Clamp, Loop, PingPong };

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; they are kept sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

    const std::vector<Keyframe>& keys() const { return keys_; }
    void AddKey(Keyframe key);
    // 0 without keys; the key's value with one.
    float Evaluate(float time) const;
    float operator()(float time) const { return Evaluate(time); }

private:
    float Wrapped(float time) const;
    std::vector<Keyframe> keys_;
};

} // namespace Vek::Engine
