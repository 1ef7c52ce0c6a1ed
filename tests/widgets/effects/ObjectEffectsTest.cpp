#include "widgets/effects/ObjectEffects.h"

#include "engine/ui/Camera.h"
#include "engine/ui/Renderer.h"
#include "tests/widgets/effects/EffectsFixture.h"

namespace EffectsTest {
namespace {

using namespace Vek::Module::Effects;

class ObjectEffectsTest : public EffectsFixture {};

TEST_F(ObjectEffectsTest, LineFollowsBothEndsAndIsGoneAfterItsDuration) {
    GameObject* from = scene->CreateObject("from");
    GameObject* to = scene->CreateObject("to");
    from->SetPosition({1.f, 2.f, 0.f});
    GameObject* object = scene->CreateObject("line");
    object->SetActive(false);
    auto* renderer = object->AddComponent<LineRenderer>();
    auto* line = object->AddComponent<LineController>();
    line->start = from;
    line->end = to;
    object->SetActive(true);
    EXPECT_EQ(line->lineRenderer, renderer);
    Frame();
    to->SetPosition({5.f, 0.f, 0.f});
    Frame();
    ASSERT_EQ(renderer->positionCount(), 2);
    EXPECT_EQ(renderer->positions[0], (Vector3{1.f, 2.f, 0.f}));
    EXPECT_EQ(renderer->positions[1], (Vector3{5.f, 0.f, 0.f}));
    Vek::Engine::Ref<GameObject> alive = object;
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
    EXPECT_EQ(object->LocalEulerAngles(), (Vector3{10.f, 200.f, 0.f}));
}

} // namespace
} // namespace EffectsTest
