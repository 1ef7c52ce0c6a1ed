// The star maps: a star's looks by colour, a map's colours from a shorter list, the
// camera's flight to a star (0 for an index off the map), the drag layer's wrapping
// steps and its once-a-second click into the 3-D scene.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Physics.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/WorldTweens.h"
#include "heroes/redheroview/RedHeroDragMask.h"
#include "heroes/redheroview/StarMap.h"

#include <gtest/gtest.h>

namespace Vek::Module::Hero {
namespace {

using Engine::GameObject;

// Objects here are created without naming a scene, so the scene is made the active one before each
// test body runs.
class StarMapTest : public ::testing::Test {
protected:
    void SetUp() override { scene.MakeActive(); }

    // A map of `stars` stars with five looks, and a camera standing at x = 10 × star.
    ConstellationContainer* MakeMap(int stars) {
        GameObject* root = GameObject::Create("map");
        GameObject* looks = GameObject::Create("looks", root);
        // Each look gets its own "selected" child, while the star objects below get none. The
        // looks start inactive, so a look that a test finds active was switched on by the code
        // under test.
        for (int i = 0; i < Constellation::kLooks; ++i) {
            GameObject* look = GameObject::Create("look" + std::to_string(i), looks);
            GameObject::Create("selected", look);
            look->AddComponent<ConstellationItem>();
            look->SetActive(false);
        }
        // A star's id equals its place in pos and rot, which is what lets a test work out the
        // flight's target from the id alone.
        for (int i = 0; i < stars; ++i)
            GameObject::Create("star" + std::to_string(i), root)->AddComponent<Constellation>()->id = i;
        // The container is added after the looks and the stars. Tests read cs and colorPre right
        // after this function without filling them, so the component has to find those children
        // already under the root.
        auto* map = root->AddComponent<ConstellationContainer>();
        map->mainCamera = GameObject::Create("camera");
        // Place and turn differ for each star, so a test can tell which one the camera flies to:
        // star 3 stands at x = 30 with a turn of 180.
        for (int i = 0; i < stars; ++i) {
            map->pos.push_back({10.f * static_cast<float>(i), 0.f, 0.f});
            map->rot.push_back({0.f, 60.f * static_cast<float>(i), 0.f});
        }
        return map;
    }
    static std::vector<int> Colours(const ConstellationContainer& map) {
        std::vector<int> colours;
        for (const Constellation* star : map.cs) colours.push_back(star->color());
        return colours;
    }

    Engine::Scene scene;
};

TEST_F(StarMapTest, AStarShowsTheLookOfItsColourAndHidesTheOthers) {
    ConstellationContainer* map = MakeMap(1);
    Constellation* star = map->cs.front();
    // This test does not call init, so the star is handed the looks by hand before its first
    // colour is set.
    star->constellationItemPre = map->colorPre;
    // With five looks the ids run from 0 to 4, so colour 9 lies past the end and is held to id 4.
    star->color(9);
    ASSERT_NE(star->item(), nullptr);
    EXPECT_EQ(star->item()->id, 4) << "colour 9 shows the last look";
    star->color(1);
    ConstellationItem* one = star->item();
    star->color(3);
    ConstellationItem* three = star->item();
    // Going back to colour 1 must give the same pointer as before. A second copy would fail here,
    // and so would the look of colour 3 if it stayed active.
    star->color(1);
    EXPECT_EQ(star->item(), one) << "a look is made once and kept";
    EXPECT_TRUE(one->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(three->GetGameObject()->ActiveSelf());
}

TEST_F(StarMapTest, AShortColourListLeavesTheLastColourOnTheRest) {
    ConstellationContainer* map = MakeMap(6);
    // Star 0 takes 2 and star 1 takes 3; stars 2 to 5 have no entry of their own and repeat the 3.
    map->init({2, 3});
    EXPECT_EQ(Colours(*map), (std::vector<int>{2, 3, 3, 3, 3, 3}));
}

TEST_F(StarMapTest, AnIndexOffTheMapFliesToStarZero) {
    ConstellationContainer* map = MakeMap(6);
    // Six stars make 0 to 5 the valid ids, so -1 and 6 sit just outside either end. Star 3 comes
    // last on the same camera: a tween still aimed at star 0 would then fail its check.
    for (int id : {-1, 6, 3}) {
        map->PlayTo(id);
        const auto* flight = map->mainCamera->GetComponent<Engine::TweenWorldPosition>();
        const auto* turn = map->mainCamera->GetComponent<Engine::TweenQuaternion>();
        ASSERT_NE(flight, nullptr);
        ASSERT_NE(turn, nullptr);
        const float star = id == 3 ? 3.f : 0.f;
        EXPECT_EQ(flight->to.x, 10.f * star) << "PlayTo(" << id << ")";
        EXPECT_EQ(turn->to.y, 60.f * star) << "PlayTo(" << id << ")";
        EXPECT_EQ(flight->duration, ConstellationContainer::kFlySeconds);
    }
}

TEST_F(StarMapTest, SelectingAStarShowsOnlyItsSelectionAndTellsTheView) {
    ConstellationContainer* map = MakeMap(3);
    // One colour is enough for all three stars. It has to be set before the loop below, which
    // reads SelectedObj on every star.
    map->init({0});
    int told = 0;
    map->selectedChange.AddListener([&told] { ++told; });
    map->OnClick(*map->cs[2]);
    EXPECT_EQ(map->selectedId, 2);
    EXPECT_EQ(told, 1);
    for (const Constellation* star : map->cs) EXPECT_EQ(star->SelectedObj()->ActiveSelf(), star->id == 2);
}

TEST_F(StarMapTest, ATouchedStarIsSelectedOnItsMap) {
    ConstellationContainer* map = MakeMap(3);
    map->init({0});
    // The message goes to the star's own object and not to the map, so this also checks that a
    // star reaches the map it belongs to.
    map->cs[1]->GetGameObject()->SendMessage("OnClick");
    EXPECT_EQ(map->selectedId, 1);
    EXPECT_TRUE(map->cs[1]->SelectedObj()->ActiveSelf());
}

// The drag layer forwards its click to the star a ray from the camera meets: the star's
// sphere spans its touch rectangle (here wide enough to meet every ray from the camera).
TEST_F(StarMapTest, TheDragLayersClickSelectsTheStarTheRayMeets) {
    GameObject::Create("camera")->AddComponent<Engine::Camera>();
    GameObject* root = GameObject::Create("map");
    GameObject* far = GameObject::Create("star0", root);
    // Star 0 has no touch rectangle and stands 1000 units to the side, so a selected id of 1 can
    // only come from the ray and not from taking the first star.
    far->SetPosition({1000.f, 0.f, 0.f});
    far->AddComponent<Constellation>()->id = 0;
    GameObject* near = GameObject::Create("star1", root);
    near->SetPosition({0.f, 0.f, 10.f});
    // The rectangle gets its size before the star component is added, so the size is already there
    // when the star's sphere is made from it.
    near->AddComponent<Engine::UICollider>()->size = {200.f, 200.f};
    near->AddComponent<Constellation>()->id = 1;
    auto* map = root->AddComponent<ConstellationContainer>();
    auto* mask = GameObject::Create("mask")->AddComponent<RedHeroDragMask>();
    // A fixed clock keeps the once-a-second limit independent of how long the test program has
    // been running.
    mask->realTime = [] { return 5.f; };
    EXPECT_TRUE(mask->Click());
    EXPECT_EQ(map->selectedId, 1);
}

TEST(RedHeroDragMaskTest, AReleaseStepsByTheLastDragAndWraps) {
    Engine::Scene scene;
    scene.MakeActive();
    // A negative drag steps off up and a positive one steps it down: 2 becomes 3, and 3 becomes 2.
    // At the ends it wraps, 6 going to 0 and 0 going to 5. A drag of 1 is too short to step, so 4
    // stays 4, yet the listener is still told once.
    const struct {
        float drag;
        int off, after;
    } cases[] = {{-5.f, 6, 0}, {5.f, 0, 5}, {-5.f, 2, 3}, {5.f, 3, 2}, {1.f, 4, 4}};
    for (const auto& c : cases) {
        // A new mask for each case keeps the last drag and the listener of one case out of the
        // next.
        auto* mask = GameObject::Create("mask")->AddComponent<RedHeroDragMask>();
        int raised = 0;
        mask->offChang.AddListener([&raised] { ++raised; });
        mask->off = c.off;
        mask->OnPress(true);
        mask->OnDrag({c.drag, 0.f});
        mask->OnPress(false);
        EXPECT_EQ(mask->off, c.after) << "drag " << c.drag << " from " << c.off;
        EXPECT_EQ(raised, 1);
    }
}

TEST(RedHeroDragMaskTest, ASecondClickWithinASecondIsDropped) {
    Engine::Scene scene;
    scene.MakeActive();
    GameObject* camera = GameObject::Create("camera");
    camera->AddComponent<Engine::Camera>();
    GameObject* star = GameObject::Create("star");
    star->SetPosition({0.f, 0.f, 10.f});
    star->AddComponent<Engine::SphereCollider>()->radius = 100.f; // every ray from the camera meets it
    int clicks = 0;
    Engine::UIEventListener::Get(star)->onClick = {[&clicks](GameObject*) { ++clicks; }, nullptr, "count"};
    auto* mask = GameObject::Create("mask")->AddComponent<RedHeroDragMask>();
    float now = 5.f;
    // The clock reads the local by reference, so the test moves time on by adding to now.
    mask->realTime = [&now] { return now; };
    EXPECT_TRUE(mask->Click());
    now += 0.9f;
    EXPECT_FALSE(mask->Click());
    // This is 1.1 seconds after the accepted click but only 0.2 after the dropped one. It passes
    // only if a dropped click does not restart the wait.
    now += 0.2f;
    EXPECT_TRUE(mask->Click());
    EXPECT_EQ(clicks, 2);
}

} // namespace
} // namespace Vek::Module::Hero
