/*
 * Checks curve evaluation between, at and beyond the keys, then the wrap modes that replace the
 * held ends, and finally the use of a curve as a plain callable.
 */
#include "engine/ui/AnimationCurve.h"

#include <gtest/gtest.h>

#include <functional>

namespace Vek::Engine {
namespace {

TEST(AnimationCurve, KeysAreJoinedSmoothlyAndEndsHoldOutsideTheRange) {
    struct Case {
        AnimationCurve curve;
        float time;
        float expected;
    };
    // The line from (0, 0) to (2, 10) gives 2.5 at 0.5 and holds 0 before and 10 after its keys.
    // The ease at 0.25 is 3 × 0.0625 - 2 × 0.015625 = 0.15625. A curve with one key gives that
    // key's value, and one without keys gives 0.
    const Case cases[] = {
        {AnimationCurve::Linear(0.f, 0.f, 2.f, 10.f), 0.5f, 2.5f},
        {AnimationCurve::Linear(0.f, 0.f, 2.f, 10.f), -1.f, 0.f},
        {AnimationCurve::Linear(0.f, 0.f, 2.f, 10.f), 5.f, 10.f},
        {AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f), 0.5f, 0.5f},
        {AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f), 0.25f, 0.15625f}, // slow start: 3s² - 2s³
        {AnimationCurve::Constant(0.f, 1.f, 4.f), 0.3f, 4.f},
        {AnimationCurve({{1.f, 3.f, 0.f, 0.f}}), 9.f, 3.f},
        {AnimationCurve(), 0.5f, 0.f},
        // Keys given out of order are sorted; the middle key is passed through.
        {AnimationCurve({{1.f, 0.f, 0.f, 0.f}, {0.f, 0.f, 0.f, 0.f}, {0.5f, 1.f, 0.f, 0.f}}), 0.5f, 1.f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << "at " << c.time;
}

TEST(AnimationCurve, WrapModesRepeatTheCurveAndItWorksAsAFunction) {
    AnimationCurve curve = AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
    curve.postWrapMode = WrapMode::Loop;
    EXPECT_NEAR(curve.Evaluate(2.25f), 0.25f, 1e-5f);
    curve.postWrapMode = WrapMode::PingPong;
    // The second pass runs backwards, so 1.25 reads the curve at 0.75.
    EXPECT_NEAR(curve.Evaluate(1.25f), 0.75f, 1e-5f);
    // Each side has its own mode: -0.25 loops round to 0.75 although the other side is still set
    // to PingPong.
    curve.preWrapMode = WrapMode::Loop;
    EXPECT_NEAR(curve.Evaluate(-0.25f), 0.75f, 1e-5f);

    // std::function stores its own copy of the curve, so the temporary may go.
    std::function<float(float)> asFunction = AnimationCurve::Linear(0.f, 2.f, 1.f, 4.f);
    EXPECT_FLOAT_EQ(asFunction(0.5f), 3.f);
}

} // namespace
} // namespace Vek::Engine
