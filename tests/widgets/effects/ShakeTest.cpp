/*
 * Covers three kinds of shaking: a hit shake on a unit, an interface shake over a list of objects,
 * and a screen shake with its own delay and state. All of them displace an object at random around
 * a recorded rest place and must put it back exactly. Since the offsets are random, the tests
 * check bounds while shaking and exact values at the end. The overlap cases matter most, as a
 * shake that recorded an already displaced position would leave the object out of place. Hit and
 * interface shakes follow the virtual clock, while the screen shake counts fixed steps per frame.
 */
#include "widgets/effects/Shake.h"

#include "engine/ui/UIWidget.h"
#include "tests/widgets/effects/EffectsFixture.h"

#include <cmath>

namespace EffectsTest {
namespace {

using namespace Vek::Module::Effects;

float Distance(Vector3 a, Vector3 b) {
    const Vector3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

class ShakeTest : public EffectsFixture {};

TEST_F(ShakeTest, HitShakeJittersAroundItsPlaceAndPutsItBack) {
    GameObject* unit = scene->CreateObject("unit");
    unit->SetPosition({3, 4, 5});
    auto* widget = unit->AddComponent<UIWidget>();
    auto* shake = unit->AddComponent<Shake>();
    Frame();
    EXPECT_FALSE(shake->Enabled()); // idle until hit

    shake->DoShake(1.f);
    // The tint is set by the call itself, before any frame runs.
    EXPECT_EQ(widget->color, (Color{0.6f, 0.f, 0.f, 1.f}));
    float farthest = 0.f;
    // Nine frames stay inside the 1 s shake; the two after the loop carry it to 1.1 s and past the
    // end.
    for (int i = 0; i < 9; ++i) {
        Frame();
        farthest = std::max(farthest, Distance(unit->Position(), {3, 4, 5}));
        EXPECT_GE(widget->color.r, 0.6f);
        EXPECT_EQ(widget->color.g, 0.f);
    }
    EXPECT_GT(farthest, 0.f);
    // Up to 0.05 on each of three axes gives a distance of at most sqrt(3) * 0.05, about 0.087.
    // The small extra absorbs rounding.
    EXPECT_LE(farthest, std::sqrt(3.f) * 0.05f + 1e-5f); // never drifts: every offset is from the place
    Frames(2);
    EXPECT_EQ(unit->Position(), (Vector3{3, 4, 5}));
    EXPECT_EQ(widget->color, Color::White());
    EXPECT_FALSE(shake->Enabled());
}

// A shaking part of a figure that walks on keeps up with it and ends at its place on it.
TEST_F(ShakeTest, APartOfAMovingFigureShakesAroundItsPlaceOnTheFigure) {
    GameObject* figure = scene->CreateObject("figure");
    GameObject* body = scene->CreateObject("body");
    body->SetParent(figure);
    body->SetLocalPosition({0, 1, 0});
    auto* shake = body->AddComponent<Shake>();
    Frame();
    shake->DoShake(0.5f);
    for (int i = 0; i < 3; ++i) {
        // The figure jumps a whole unit per frame, far more than the shake's reach. With the
        // figure at x 2 the body must be near (2, 1, 0), so a rest place kept in world space would
        // fail at once.
        figure->SetPosition({static_cast<float>(i + 1), 0, 0});
        Frame();
        EXPECT_LE(Distance(body->Position(), {static_cast<float>(i + 1), 1, 0}),
                  std::sqrt(3.f) * 0.05f + 1e-5f);
    }
    Frames(10);
    EXPECT_FALSE(shake->Enabled());
    EXPECT_EQ(body->LocalPosition(), (Vector3{0, 1, 0}));
    // The figure's last place (3, 0, 0) plus the body's local (0, 1, 0).
    EXPECT_EQ(body->Position(), (Vector3{3, 1, 0}));
}

TEST_F(ShakeTest, OverlappingHitsEndOnTheFirstTimerAtTheFirstPlace) {
    GameObject* unit = scene->CreateObject("unit");
    unit->SetPosition({1, 1, 1});
    auto* shake = unit->AddComponent<Shake>();
    Frame();
    shake->DoShake(0.5f);
    Frames(2);
    shake->DoShake(2.f); // recorded place stays the one before the first hit
    // Six frames in total, 0.6 s, are past the first hit's 0.5 s, so the shake is over although
    // the second hit asked for 2 s.
    Frames(4);
    EXPECT_EQ(unit->Position(), (Vector3{1, 1, 1}));
    EXPECT_FALSE(shake->Enabled());
    // The long timer left from before does not cut a later shake short.
    shake->DoShake(5.f);
    // The second hit came at 0.2 s and its timer is due at 2.2 s. This shake began at 0.6 s and is
    // watched until 2.6 s, so a stale timer would have ended it by now.
    Frames(20);
    EXPECT_TRUE(shake->Enabled());
}

TEST_F(ShakeTest, ZeroDurationShakesOneFrameAtMost) {
    GameObject* unit = scene->CreateObject("unit");
    auto* widget = unit->AddComponent<UIWidget>();
    auto* shake = unit->AddComponent<Shake>();
    Frame();
    shake->DoShake(0.f);
    // A single frame is enough to restore both the place and the colour.
    Frame();
    EXPECT_EQ(unit->Position(), Vector3::Zero());
    EXPECT_EQ(widget->color, Color::White());
}

TEST_F(ShakeTest, InterfaceShakeEndsOnTheTruePlacesEvenWhenShakesOverlap) {
    GameObject* host = scene->CreateObject("cards");
    GameObject* a = scene->CreateObject("a");
    GameObject* b = scene->CreateObject("b");
    a->SetLocalPosition({10, 0, 0});
    b->SetLocalPosition({0, 20, 0});
    auto* shake = host->AddComponent<UIShake>();
    shake->trans = {a, b};
    shake->Shake(0.f); // 0 means the component's power of 5
    bool moved = false;
    for (int i = 0; i < 2; ++i) {
        Frame(0.06);
        // Gathered over both frames, so one offset that happens to be zero does not fail the test.
        moved = moved || a->LocalPosition() != Vector3{10, 0, 0};
        EXPECT_LE(std::abs(a->LocalPosition().x - 10.f), 5.f);
        EXPECT_LE(std::abs(a->LocalPosition().y), 5.f);
        // The interface shake moves in the plane only and leaves depth alone.
        EXPECT_EQ(a->LocalPosition().z, 0.f);
    }
    EXPECT_TRUE(moved);
    shake->Shake(50.f); // starts while the first one is under way
    // Starts with the objects possibly displaced by the first shake. Both must still end on their
    // original places, not on the ones found when the second began.
    Frames(10, 0.06);
    EXPECT_EQ(a->LocalPosition(), (Vector3{10, 0, 0}));
    EXPECT_EQ(b->LocalPosition(), (Vector3{0, 20, 0}));
}

TEST_F(ShakeTest, ScreenShakeOnEnableRecordsTheCameraPlaceAndRestoresIt) {
    GameObject* camera = scene->CreateObject("uiCamera");
    camera->SetActive(false);
    camera->SetLocalPosition({7, 8, 0});
    auto* screen = camera->AddComponent<ShakeUIScreen>();
    auto* trigger = camera->AddComponent<ShakeUI>();
    ASSERT_EQ(trigger->shakeUI, nullptr); // found when the object first wakes
    // Waking links the trigger to the screen shake on the same object, and being enabled requests
    // a shake, which begins in its delay state.
    camera->SetActive(true);
    ASSERT_EQ(trigger->shakeUI, screen);
    EXPECT_EQ(screen->camera.Get(), camera) << "shakes its own object";
    EXPECT_EQ(screen->state, ShakeUIScreen::State::DELAY);
    Frames(3);
    EXPECT_EQ(screen->state, ShakeUIScreen::State::SHAKING);
    // The shake has to displace the camera, within the same bound as a hit shake.
    EXPECT_NE(camera->LocalPosition(), (Vector3{7, 8, 0}));
    EXPECT_LE(Distance(camera->LocalPosition(), {7, 8, 0}), std::sqrt(3.f) * 0.05f + 1e-5f);
    Frames(30); // 0.5 s of fixed 1/60 s frames, whatever the frames really took
    EXPECT_EQ(screen->state, ShakeUIScreen::State::IDLE);
    EXPECT_EQ(camera->LocalPosition(), (Vector3{7, 8, 0}));

    // Moved in between: the next shake centres on the new place.
    camera->SetActive(false);
    camera->SetLocalPosition({1, 2, 0});
    camera->SetActive(true);
    // Enough frames for the delay and the 30 steps of 1/60 s that make up 0.5 s.
    Frames(40);
    EXPECT_EQ(camera->LocalPosition(), (Vector3{1, 2, 0}));
}

TEST_F(ShakeTest, ScreenShakeWaitsItsDelayAndKeepsTheLongerTimes) {
    GameObject* camera = scene->CreateObject("camera");
    camera->SetLocalPosition({4, 0, 0});
    auto* screen = scene->CreateObject("shaker")->AddComponent<ShakeUIScreen>();
    screen->camera = camera;
    screen->Shake(0.1f, 0.05f);
    // The rest place is recorded by the request itself, while the shake is idle, and not when the
    // delay ends.
    EXPECT_EQ(screen->initPosition, (Vector3{4, 0, 0}));
    screen->Shake(0.05f, 0.01f); // shorter asks change nothing
    EXPECT_FLOAT_EQ(screen->cd, 0.1f);
    EXPECT_FLOAT_EQ(screen->cdDelay, 0.05f);
    // Two steps of 1/60 s make 0.033 s, short of the 0.05 s delay; the third frame ends it.
    Frames(2);
    EXPECT_EQ(screen->state, ShakeUIScreen::State::DELAY);
    EXPECT_EQ(camera->LocalPosition(), (Vector3{4, 0, 0})) << "still during the delay";
    Frame();
    EXPECT_EQ(screen->state, ShakeUIScreen::State::SHAKING);
    screen->Shake(0.2f, 0.f); // while shaking: the longer time holds, the rest place stays
    EXPECT_FLOAT_EQ(screen->cd, 0.2f);
    // Eleven steps are 0.183 s of the 0.2 s just set, so it still shakes; thirteen are 0.217 s and
    // it has stopped.
    Frames(11);
    EXPECT_EQ(screen->state, ShakeUIScreen::State::SHAKING);
    Frames(2);
    EXPECT_EQ(screen->state, ShakeUIScreen::State::IDLE);
    EXPECT_EQ(camera->LocalPosition(), (Vector3{4, 0, 0}));
}

TEST_F(ShakeTest, AForcedScreenShakeStartsAtOnceAroundTheLastRestPlace) {
    GameObject* camera = scene->CreateObject("camera");
    camera->SetLocalPosition({9, 9, 9});
    auto* screen = scene->CreateObject("shaker")->AddComponent<ShakeUIScreen>();
    screen->camera = camera;
    // Setting the state by hand bypasses the idle path that records the camera's place, so the
    // rest place keeps its initial zero value.
    screen->state = ShakeUIScreen::State::SHAKING;
    screen->Shake(0.5f, 0.f);
    Frame();
    // The camera stood at (9, 9, 9) and is pulled to the origin by the first shaking frame.
    EXPECT_LE(Distance(camera->LocalPosition(), {0, 0, 0}), std::sqrt(3.f) * 0.05f + 1e-5f)
        << "no idle start yet: the rest place is the origin";
    // With the frame before, 31 steps of 1/60 s, just over the 0.5 s asked for.
    Frames(30);
    EXPECT_EQ(camera->LocalPosition(), Vector3::Zero());
}

} // namespace
} // namespace EffectsTest
