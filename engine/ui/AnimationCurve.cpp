/*
 * Keeps keyframes sorted by time and evaluates them as a cubic curve. A requested time is first
 * wrapped into the span of the keys by the mode for its side, then the two keys around it are
 * found by binary search and blended. The factories differ only in the slopes they give their two
 * keys. The sorted order set up by the constructor and kept by AddKey is what the search relies
 * on.
 */
#include "engine/ui/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Vek::Engine {
namespace {
// Folds a time into the span from start on. With start 1 and length 2, time 4.5 is 3.5 past the
// start: Loop leaves 1.5 and gives 2.5, while PingPong runs back from 2 to 0.5 and gives 1.5. A
// zero length returns the time unchanged, as fmod by zero would give NaN.
float WrapInto(float time, float start, float length, WrapMode mode) {
    if (mode == WrapMode::Clamp || length <= 0.f) return time;
    float t = std::fmod(time - start, mode == WrapMode::Loop ? length : 2.f * length);
    // fmod keeps the sign of its dividend, so times before the start come out negative and need
    // one more period.
    if (t < 0.f) t += mode == WrapMode::Loop ? length : 2.f * length;
    if (mode == WrapMode::PingPong && t > length) t = 2.f * length - t;
    return start + t;
}
} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Stable, so keys that share a time keep their given order, which decides the values on either
    // side of a jump.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times take slope 0 instead of dividing by zero. With this slope at both ends the cubic
    // becomes a straight line: from (0, 0) to (2, 10) the slope is 5 and time 1 gives 5.
    float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.f;
    return AnimationCurve({{timeStart, valueStart, 0.f, slope}, {timeEnd, valueEnd, slope, 0.f}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Flat slopes at both ends make a smooth step: a quarter of the way in, the value has covered
    // 0.15625 of its change.
    return AnimationCurve({{timeStart, valueStart, 0.f, 0.f}, {timeEnd, valueEnd, 0.f, 0.f}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({{timeStart, value, 0.f, 0.f}, {timeEnd, value, 0.f, 0.f}});
}

void AnimationCurve::AddKey(Keyframe key) {
    // The first later key is the insertion point, so a new key goes after those already at its
    // time.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    keys_.insert(at, key);
}

// Needs at least one key; Evaluate returns early for an empty curve before calling this.
float AnimationCurve::Wrapped(float time) const {
    float start = keys_.front().time, end = keys_.back().time;
    if (time < start) return WrapInto(time, start, end - start, preWrapMode);
    if (time > end) return WrapInto(time, start, end - start, postWrapMode);
    return time;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.f;
    if (keys_.size() == 1) return keys_.front().value;
    float t = Wrapped(time);
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // The wrapped time now lies strictly between the first and last key, so this finds neither the
    // first key nor the end, and both neighbours exist. At a time shared by several keys, the
    // segment starts from the last of them.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                 [](float v, const Keyframe& k) { return v < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    float span = b.time - a.time;
    if (span <= 0.f) return b.value;
    float s = (t - a.time) / span;
    float s2 = s * s, s3 = s2 * s;
    // Cubic Hermite basis with slopes scaled to the segment's length.
    return (2.f * s3 - 3.f * s2 + 1.f) * a.value + (s3 - 2.f * s2 + s) * span * a.outTangent +
           (-2.f * s3 + 3.f * s2) * b.value + (s3 - s2) * span * b.inTangent;
}

} // namespace Vek::Engine
