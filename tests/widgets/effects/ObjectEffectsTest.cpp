/*
 * Covers two components: a line that is drawn between two objects and removes itself after a
 * while, and a rotation that turns an object to a fixed map angle or towards the camera. The line
 * test moves one end between frames and then waits for the object to vanish. The rotation tests
 * first run without a camera, then add one, and finally put turned parents above both the object
 * and the camera. Expected angles come from the component's own constants or from composed
 * rotations.
 */
#include "widgets/effects/ObjectEffects.h"

#include "engine/ui/Camera.h"
#include "engine/ui/Renderer.h"
#include "tests/widgets/effects/EffectsFixture.h"
#include "widgets/effects/Rotation.h"

#include <cmath>

namespace EffectsTest {
namespace {

using namespace Vek::Module::Effects;

class ObjectEffectsTest : public EffectsFixture {};

TEST_F(ObjectEffectsTest, LineFollowsBothEndsAndIsGoneAfterItsDuration) {
    GameObject* from = scene->CreateObject("from");
    GameObject* to = scene->CreateObject("to");
    from->SetPosition({1.f, 2.f, 0.f});
    GameObject* object = scene->CreateObject("line");
    // Kept inactive so that both ends are set before the line first wakes. On activation it finds
    // the renderer on its own object.
    object->SetActive(false);
    auto* renderer = object->AddComponent<LineRenderer>();
    auto* line = object->AddComponent<LineController>();
    line->start = from;
    line->end = to;
    object->SetActive(true);
    EXPECT_EQ(line->lineRenderer, renderer);
    Frame();
    to->SetPosition({5.f, 0.f, 0.f});
    // The end point moved after the first frame, so this frame has to read both positions again.
    Frame();
    ASSERT_EQ(renderer->positionCount(), 2);
    EXPECT_EQ(renderer->positions[0], (Vector3{1.f, 2.f, 0.f}));
    EXPECT_EQ(renderer->positions[1], (Vector3{5.f, 0.f, 0.f}));
    // A reference that reads as null once the object is destroyed; the plain pointer would dangle
    // after the line removes itself.
    Vek::Engine::Ref<GameObject> alive = object;
    // Six frames in total, 0.6 s, leave the line alive, and five more bring it to 1.1 s and past
    // its end.
    Frames(4);
    EXPECT_TRUE(alive.Get());
    Frames(5);
    EXPECT_FALSE(alive.Get());
}

TEST_F(ObjectEffectsTest, IsometricTurnsToTheMapAngleOrFacesTheCamera) {
    struct Case {
        bool flip, isometric;
        Vector3 expected;
    };
    // All four combinations of the two flags, each with the fixed angle it selects.
    const Case cases[] = {
        {false, true, Isometric::defaultRotation},
        {true, true, Isometric::flipRotation},
        {false, false, Isometric::defaultRotationNonIso},
        {true, false, Isometric::flipRotationNonIso},
    };
    for (const Case& c : cases) {
        GameObject* object = scene->CreateObject("unit");
        auto* iso = object->AddComponent<Isometric>();
        iso->flip = c.flip;
        iso->isometric = c.isometric;
        iso->faceCamera = true; // no camera yet: the fixed rotations apply
        Frame();
        EXPECT_EQ(object->LocalEulerAngles(), c.expected);
    }
    GameObject* cameraObject = scene->CreateObject("camera");
    cameraObject->SetLocalEulerAngles({10.f, 20.f, 0.f});
    cameraObject->AddComponent<Camera>();
    GameObject* object = scene->CreateObject("billboard");
    auto* iso = object->AddComponent<Isometric>();
    iso->faceCamera = true;
    iso->flip = true;
    Frame();
    // Half a turn about its own vertical axis: a camera looking 10 degrees down is faced by a
    // billboard leaning 10 degrees the other way.
    EXPECT_EQ(object->LocalEulerAngles(), (Vector3{-10.f, 200.f, 0.f}));
}

// The rotation is a world rotation: turned parents of the object or of the camera are
// taken out or taken in.
TEST_F(ObjectEffectsTest, IsometricTurnsInTheWorldUnderTurnedParents) {
    using Vek::Module::TweenEx::Rotation;
    // Walks from the object up to the root, multiplying each parent's rotation on from the left.
    // For a unit under a figure the result is figure * unit, the order in which nested transforms
    // apply.
    const auto world = [](const GameObject* object) {
        Rotation r;
        for (; object; object = object->Parent()) r = Rotation::FromEuler(object->LocalEulerAngles()) * r;
        return r;
    };
    // A rotation and its negated quaternion describe the same turn, so the absolute value of the
    // dot product is compared. A limit of 0.9999 allows a difference of about 1.6 degrees.
    const auto same = [](const Rotation& a, const Rotation& b) {
        return std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w) > 0.9999f;
    };
    GameObject* figure = scene->CreateObject("figure");
    // The parent's quarter turn has to be cancelled in the unit's local rotation for the world
    // angle to come out unchanged.
    figure->SetLocalEulerAngles({0.f, 90.f, 0.f});
    GameObject* unit = scene->CreateObject("unit", figure);
    auto* iso = unit->AddComponent<Isometric>();
    Frame();
    EXPECT_TRUE(same(world(unit), Rotation::FromEuler(Isometric::defaultRotation))) << "map angle";

    GameObject* rig = scene->CreateObject("rig");
    // The camera's own 20 degrees and the rig's 30 combine, so reading just the camera's local
    // angles would give the wrong facing.
    rig->SetLocalEulerAngles({0.f, 30.f, 0.f});
    GameObject* cameraObject = scene->CreateObject("camera", rig);
    cameraObject->SetLocalEulerAngles({20.f, 0.f, 0.f});
    cameraObject->AddComponent<Camera>();
    iso->faceCamera = true;
    for (const bool flip : {false, true}) {
        iso->flip = flip;
        Frame();
        // The half turn is multiplied on the right, which makes it a turn about the camera's own
        // vertical axis and not the world's.
        const Rotation facing =
            flip ? world(cameraObject) * Rotation::FromEuler({0.f, 180.f, 0.f}) : world(cameraObject);
        EXPECT_TRUE(same(world(unit), facing)) << "flip " << flip;
    }
}

} // namespace
} // namespace EffectsTest
