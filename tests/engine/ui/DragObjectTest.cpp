/*
 * Checks dragging a large map inside a panel, by pointer swipes or by calling Drag directly. A
 * swipe is sent without running frames, so the map's place right after it is due to the drag
 * alone; the glide or the spring back happens only in the frames run afterwards. The map drags
 * itself, while the house on it is a handle whose target is the map. Tests of exact places switch
 * momentum off first, and those about gliding leave the fixture's setting on.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDragObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

#include <gtest/gtest.h>

namespace Vek::Engine {
namespace {

// A 2000 x 1000 map on a 1136 x 640 screen: restricted, it may move 432 units either way
// across and 180 up or down. A house on the map is a handle that drags the map.
class DragObject : public ::testing::Test {
protected:
    // Half of what the map exceeds the screen by: (2000 - 1136) / 2 = 432 and (1000 - 640) / 2 =
    // 180.
    static constexpr float kSlackX = 432.f, kSlackY = 180.f;

    void SetUp() override {
        clock = Time::UseVirtualClock();
        scene = std::make_unique<Scene>();
        scene->MakeActive();
        UIRoot::SetScreenSize({1136.f, 640.f});
        UICamera::ResetPointer();
        GameObject* root = GameObject::Create("UIRoot");
        root->AddComponent<UIRoot>();
        root->AddComponent<UIPanel>();
        window = GameObject::Create("window", root);
        panel = window->AddComponent<UIPanel>();
        map = GameObject::Create("map", window);
        mapWidget = map->AddComponent<UISprite>();
        mapWidget->SetDimensions(2000, 1000);
        map->AddComponent<UICollider>();
        // No target is set here, so the component drags the object it sits on.
        drag = map->AddComponent<UIDragObject>();
        drag->dragEffect = UIDragObject::DragEffect::Momentum;
        drag->momentumAmount = 100.f;
        drag->restrictWithinPanel = true;
        house = GameObject::Create("house", map);
        house->SetLocalPosition({300.f, 100.f, 0.f});
        auto* houseWidget = house->AddComponent<UISprite>();
        houseWidget->SetDimensions(100, 80);
        // The house lies over the map; the greater depth puts it in front, so a press there
        // reaches the house and not the map behind it.
        houseWidget->depth(5);
        house->AddComponent<UICollider>();
        houseDrag = house->AddComponent<UIDragObject>();
        houseDrag->target = map;
        houseDrag->dragEffect = UIDragObject::DragEffect::Momentum;
        houseDrag->momentumAmount = 100.f;
        houseDrag->restrictWithinPanel = true;
        // The limits must be measured on the map, which is what moves, and not on the small house
        // widget that takes the press.
        houseDrag->contentRect = mapWidget;
        houseDrag->panelRegion = panel;
        Frames(1); // every component has started
    }
    void TearDown() override {
        // The pointer state is static and outlives the scene, so it is cleared while the scene's
        // objects still exist.
        UICamera::ResetPointer();
        scene.reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock->Advance(1.0 / 60.0);
            scene->RunFrame();
        }
    }
    // Screen point (top-left origin) of a UI point.
    static Vector2 At(float x, float y) { return {568.f + x, 320.f - y}; }
    // A finger pressed at (x, y), moved by `steps` steps of (dx, dy) UI units and lifted.
    static void Swipe(Vector2 from, float dx, float dy, int steps = 1) {
        UICamera::Press(from);
        Vector2 at = from;
        for (int i = 0; i < steps; ++i) {
            // dy is in UI units, which grow upwards, while screen y grows downwards, hence the
            // minus.
            at = {at.x + dx, at.y - dy};
            UICamera::Move(at);
        }
        UICamera::Release(at);
    }

    std::shared_ptr<VirtualClockSource> clock;
    std::unique_ptr<Scene> scene;
    GameObject* window = nullptr;
    UIPanel* panel = nullptr;
    GameObject* map = nullptr;
    UISprite* mapWidget = nullptr;
    UIDragObject* drag = nullptr;
    GameObject* house = nullptr;
    UIDragObject* houseDrag = nullptr;
};

TEST_F(DragObject, ADragOnTheTargetOrOnAHandleMovesTheTargetInItsParentsSpace) {
    // With momentum off nothing moves after a release, so the places can be compared exactly.
    drag->dragEffect = houseDrag->dragEffect = UIDragObject::DragEffect::None;
    EXPECT_EQ(drag->Target(), map);
    EXPECT_EQ(houseDrag->Target(), map);
    Swipe(At(-100.f, 0.f), 40.f, -30.f);
    EXPECT_EQ(map->LocalPosition(), (Vector3{40.f, -30.f, 0.f}));

    // A drag that starts on the house moves the map under it, the house with it, and
    // clicks nothing; a tap on the house still clicks it.
    int clicks = 0;
    UIEventListener::Get(house)->onClick = UIDelegate<GameObject*>([&](GameObject*) { ++clicks; });
    // The map stands at (40, -30), which puts the house's centre at (300 + 40, 100 - 30) = (340,
    // 70). The drag then takes the map to (40 - 20, -30 + 10), and the house keeps its local place
    // because only its parent moved.
    Swipe(At(340.f, 70.f), -20.f, 10.f);
    EXPECT_EQ(map->LocalPosition(), (Vector3{20.f, -20.f, 0.f}));
    EXPECT_EQ(house->LocalPosition(), (Vector3{300.f, 100.f, 0.f}));
    EXPECT_EQ(clicks, 0);
    // The house followed the map to (20, -20), so its centre is now (320, 80).
    UICamera::Tap(At(320.f, 80.f));
    EXPECT_EQ(clicks, 1);

    // In a window shown at half size, the finger's 30 units are 60 of the window's own.
    window->SetLocalScale({0.5f, 0.5f, 1.f});
    map->SetLocalPosition({});
    Swipe(At(0.f, 0.f), 30.f, 0.f);
    EXPECT_EQ(map->LocalPosition(), (Vector3{60.f, 0.f, 0.f}));
}

TEST_F(DragObject, TheRestrictionStopsTheContentAtEachEdgeOfThePanel) {
    drag->dragEffect = UIDragObject::DragEffect::None;
    struct Case {
        const char* edge;
        Vector2 drag;
        Vector3 stops;
    };
    // Each edge is named after the side of the map that meets the panel. Moved right by 432, the
    // map's left side is at -1000 + 432 = -568, which is the panel's left side.
    const Case cases[] = {
        {"left edge", {900.f, 0.f}, {kSlackX, 0.f, 0.f}},
        {"right edge", {-900.f, 0.f}, {-kSlackX, 0.f, 0.f}},
        {"bottom edge", {0.f, 400.f}, {0.f, kSlackY, 0.f}},
        {"top edge", {0.f, -400.f}, {0.f, -kSlackY, 0.f}},
        {"corner", {-900.f, 400.f}, {-kSlackX, kSlackY, 0.f}},
        {"inside", {100.f, -50.f}, {100.f, -50.f, 0.f}},
    };
    for (const Case& c : cases) {
        // Each case starts from the middle, so one drag's result does not feed the next.
        map->SetLocalPosition({});
        drag->Drag(c.drag);
        EXPECT_EQ(map->LocalPosition(), c.stops) << c.edge;
    }
    // A content smaller than the panel stays inside it.
    mapWidget->SetDimensions(200, 100);
    map->SetLocalPosition({});
    drag->Drag({900.f, -900.f});
    // Now the free room is what limits it: (1136 - 200) / 2 = 468 across and (640 - 100) / 2 = 270
    // down.
    EXPECT_EQ(map->LocalPosition(), (Vector3{468.f, -270.f, 0.f}));
}

TEST_F(DragObject, AfterTheReleaseTheTargetGlidesOnSlowingDownAndStops) {
    // Three steps of 20: the momentum is 17.5, 100 percent of the last steps, weighed.
    Swipe(At(0.f, 0.f), 20.f, 0.f, 3);
    EXPECT_EQ(map->LocalPosition().x, 60.f);
    Frames(1);
    // The swipe itself moved the map by 60, so only what lies beyond that is glide.
    const float first = map->LocalPosition().x - 60.f;
    Frames(1);
    const float second = map->LocalPosition().x - 60.f - first;
    EXPECT_GT(first, 0.f);
    EXPECT_LT(second, first);
    Frames(120);
    // The momentum ends at exactly zero rather than shrinking for ever, so the map really comes to
    // rest.
    EXPECT_EQ(drag->Momentum(), Vector3{});
    // The whole glide is as long as the momentum at the release: 60 + 17.5. The tolerance covers
    // the small remainder left when the glide ends.
    EXPECT_NEAR(map->LocalPosition().x, 77.5f, 0.02f);
    EXPECT_EQ(map->LocalPosition().y, 0.f);
    const Vector3 rest = map->LocalPosition();
    Frames(10);
    EXPECT_EQ(map->LocalPosition(), rest);

    // Without momentum the target stays where the finger left it.
    drag->dragEffect = UIDragObject::DragEffect::None;
    Swipe(At(0.f, 0.f), 20.f, 0.f, 3);
    Frames(30);
    EXPECT_EQ(map->LocalPosition(), (rest + Vector3{60.f, 0.f, 0.f}));
}

TEST_F(DragObject, AGlideStopsAtTheEdgeItRunsInto) {
    map->SetLocalPosition({kSlackX - 10.f, 0.f, 0.f});
    // The swipe leaves the map at 430 with a momentum of 4 across, half of the single step. Only 2
    // units remain to the edge, so the glide is cut at 432. Upwards there is room, and half of 6
    // is added in full.
    Swipe(At(0.f, 0.f), 8.f, 6.f, 1);
    Frames(120);
    EXPECT_FLOAT_EQ(map->LocalPosition().x, kSlackX);
    EXPECT_NEAR(map->LocalPosition().y, 6.f + 3.f, 0.02f);
    EXPECT_EQ(drag->Momentum(), Vector3{});
}

TEST_F(DragObject, APressStopsTheGlide) {
    Swipe(At(0.f, 0.f), 40.f, 0.f, 2);
    Frames(1);
    // Makes sure a glide is under way; otherwise the checks after the press would hold without the
    // press doing anything.
    ASSERT_NE(drag->Momentum(), Vector3{});
    UICamera::Press(At(0.f, 0.f));
    // Checked before any frame runs: the press itself ends the glide, not the next update.
    EXPECT_EQ(drag->Momentum(), Vector3{});
    const Vector3 held = map->LocalPosition();
    Frames(30);
    EXPECT_EQ(map->LocalPosition(), held);
    // No move came between press and release, so the release starts no new glide.
    UICamera::Release(At(0.f, 0.f));
    Frames(30);
    EXPECT_EQ(map->LocalPosition(), held);
}

TEST_F(DragObject, WithTheSpringADragPastTheEdgeSpringsBackOnRelease) {
    drag->dragEffect = UIDragObject::DragEffect::MomentumAndSpring;
    Swipe(At(0.f, 0.f), 0.f, 100.f, 3);
    // With the spring the limit does not hold during the drag: 3 × 100 goes past 180 and stays
    // there until frames run.
    EXPECT_EQ(map->LocalPosition().y, 300.f);
    Frames(120);
    EXPECT_NEAR(map->LocalPosition().y, kSlackY, 0.01f);
}

TEST_F(DragObject, ACopyDragsTheCopyOfATargetItCopiedAndKeepsATargetOutsideIt) {
    // Only the house is copied here. Its target is not part of the copy, so the new house still
    // drags the original map.
    GameObject* copy = Object::Instantiate(*house, map);
    EXPECT_EQ(copy->GetComponent<UIDragObject>()->Target(), map);
    GameObject* copiedMap = Object::Instantiate(*map, window);
    UIDragObject* copiedHouse = copiedMap->FindChild("house")->GetComponent<UIDragObject>();
    // Here the map and its house are copied together, so references between them point into the
    // copy. The panel belongs to the window outside it and stays the same.
    EXPECT_EQ(copiedHouse->Target(), copiedMap);
    EXPECT_EQ(copiedHouse->contentRect.Get(), copiedMap->GetComponent<UISprite>());
    EXPECT_EQ(copiedHouse->panelRegion.Get(), panel);
}

} // namespace
} // namespace Vek::Engine
