/*
 * Checks the quaternion type against the scene's own transforms and then the tween built on it.
 * Rotations are compared by what they do to the three unit axes, because different Euler angles
 * can describe the same turn. The tween test covers a blend over time and a relative turn that is
 * applied at once.
 */
#include "widgets/effects/Rotation.h"

#include "tests/widgets/effects/EffectsFixture.h"
#include "widgets/effects/TweenerEx.h"

#include <cmath>

namespace EffectsTest {
namespace {

using namespace Vek::Module::TweenEx;

// Computes q * v * conjugate(q) with the vector as a quaternion of w 0. The conjugate equals the
// inverse only for unit length, which q must have.
Vector3 Rotate(const Rotation& q, Vector3 v) {
    const Rotation p{v.x, v.y, v.z, 0.f};
    const Rotation conjugate{-q.x, -q.y, -q.z, q.w};
    const Rotation r = q * p * conjugate;
    return {r.x, r.y, r.z};
}

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

class RotationTest : public EffectsFixture {};

TEST_F(RotationTest, MatchesTheSceneTransformAndSurvivesTheRoundTrip) {
    GameObject* object = scene->CreateObject("turned");
    const Vector3 eulers[] = {{0, 0, 0},    {30, 45, 0},    {-30, 225, 0},
                              {10, 20, 30}, {80, 170, 300}, {0, 0, 90}};
    for (const Vector3& euler : eulers) {
        object->SetLocalEulerAngles(euler);
        const Rotation q = Rotation::FromEuler(euler);
        // The object stands at the origin unscaled, so transforming a point does nothing but
        // rotate it.
        for (const Vector3& v : {Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}})
            ExpectNear(Rotate(q, v), object->TransformPoint(v));
        const Rotation back = Rotation::FromEuler(q.ToEuler());
        for (const Vector3& v : {Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}})
            ExpectNear(Rotate(back, v), Rotate(q, v));
    }
}

TEST_F(RotationTest, TweenBlendsAndToRotateAddsToTheCurrentRotation) {
    GameObject* target = scene->CreateObject("target");
    auto* tween = target->AddComponent<RotationTweenerEx>();
    tween->targets = {target};
    tween->to = {0, 90, 0};
    tween->startTime = Now();
    tween->Begin();
    // After 0.5 s the blend is at 45 of 90 degrees; six more frames pass the end, where it must
    // hold at 90 and not overshoot.
    Frames(5);
    ExpectNear(target->LocalEulerAngles(), {0, 45, 0});
    Frames(6);
    ExpectNear(target->LocalEulerAngles(), {0, 90, 0});

    tween->tweenType = RotationTweenType::ToRotate;
    tween->duration = 0.f;
    tween->to = {0, 0, 90};
    target->SetLocalEulerAngles({0, 0, 0});
    // With a duration of 0 each call applies its full turn without a frame. Two calls add 90
    // degrees each, giving 180, where an absolute target would stay at 90.
    tween->Begin();
    tween->Begin();
    ExpectNear(target->LocalEulerAngles(), {0, 0, 180});
}

} // namespace
} // namespace EffectsTest
