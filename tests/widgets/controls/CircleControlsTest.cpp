/*
 * Checks a grid that arranges its children in several ways and a ring that moves data through a
 * fixed set of items. Grid tests set the fields and then either run a frame or call Reposition
 * before reading positions. Ring tests send press and drag calls or taps and let set amounts of
 * time pass, because both steps and clicks are limited in rate.
 */
#include "ListTestScene.h"

#include "engine/ui/UICamera.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UISprite.h"
#include "widgets/controls/UICircleGrid.h"
#include "widgets/controls/UICircleScrollView.h"

#include <string>
#include <vector>

namespace Vek::Module::Widgets {

// Has to stay outside the unnamed namespace below, where it would become a different type from the
// one CircleScrollSlot points to.
struct CircleScrollData {
    int slot = 0;
};

namespace {

using Engine::GameObject;

class CircleControlsTest : public Testing::SceneTest {
protected:
    // The children exist before the grid component is added, so its first layout already finds
    // them. Nothing is placed until a frame runs or Reposition is called.
    UICircleGrid* MakeGrid(int children) {
        GameObject* object = GameObject::Create("Grid", root);
        for (int i = 0; i < children; ++i) GameObject::Create("Child" + std::to_string(i), object);
        return object->AddComponent<UICircleGrid>();
    }
};

// cellHeight is the radius and cellWidth the arc between neighbours, so the step is 100 / 200 =
// 0.5 radians, or 28.65 degrees. Child 1 sits at 200 * cos(0.5) = 175.5 and 200 * sin(0.5) = 95.9,
// turned by 28.65 - 90 = -61.35 degrees.
TEST_F(CircleControlsTest, CircleArrangementPlacesChildrenCounterClockwiseFacingOut) {
    UICircleGrid* grid = MakeGrid(3);
    grid->arrangement = UICircleGrid::Arrangement::Circle;
    grid->cellWidth = 100.f;
    grid->cellHeight = 200.f;
    Frames(1);
    EXPECT_FALSE(grid->Enabled()); // lays out once, then rests
    GameObject* child = grid->GetChild(1);
    EXPECT_NEAR(child->LocalPosition().x, 175.5f, 0.05f);
    EXPECT_NEAR(child->LocalPosition().y, 95.9f, 0.05f);
    EXPECT_NEAR(child->LocalEulerAngles().z, -61.35f, 0.05f);
    EXPECT_NEAR(grid->GetChild(0)->LocalPosition().x, 200.f, 0.01f);
    // An index past the last child gives null.
    EXPECT_EQ(grid->GetChild(3), nullptr);
}

// Cells are 200 wide by default. 300 is 1.5 cells and goes to 2, giving 400, while 100 is 0.5 and
// goes to 0, so halves take the even neighbour. -310 is -1.55 cells and becomes -400. y is snapped
// the same way, 90 going to 0, and z is kept.
TEST_F(CircleControlsTest, CellSnapRoundsHalvesToEven) {
    UICircleGrid* grid = MakeGrid(0);
    grid->arrangement = UICircleGrid::Arrangement::CellSnap;
    struct Case {
        float x;
        float snapped;
    };
    for (const Case& c : {Case{250.f, 200.f}, Case{300.f, 400.f}, Case{100.f, 0.f}, Case{-310.f, -400.f}}) {
        GameObject* child = GameObject::Create("Snap", grid->GetGameObject());
        child->SetLocalPosition({c.x, 90.f, 5.f});
        grid->Reposition();
        EXPECT_FLOAT_EQ(child->LocalPosition().x, c.snapped) << c.x;
        EXPECT_FLOAT_EQ(child->LocalPosition().y, 0.f);
        EXPECT_FLOAT_EQ(child->LocalPosition().z, 5.f);
        // Removed at once, since no frame runs in this loop and the child would otherwise still be
        // in the grid for the next case.
        Engine::Object::DestroyImmediate(child);
    }
}

TEST_F(CircleControlsTest, RowsWrapAndCentrePivotShiftsTheBlock) {
    UICircleGrid* grid = MakeGrid(5);
    grid->cellWidth = 100.f;
    grid->cellHeight = 50.f;
    grid->maxPerLine = 2;
    grid->Reposition();
    // Two per line puts child 3 in the second column of the second row. Rows go downward, so y is
    // negative.
    EXPECT_EQ(grid->GetChild(3)->LocalPosition(), (Engine::Vector3{100.f, -50.f, 0.f}));
    grid->pivot = Engine::Pivot::Center;
    grid->Reposition();
    // Block of 2 × 3 cells anchored on its centre: shifted by (50, -50).
    EXPECT_EQ(grid->GetChild(0)->LocalPosition(), (Engine::Vector3{-50.f, 50.f, 0.f}));
    // Child 4 starts the third row at (0, -100), and the shift of the block takes it to (-50,
    // -50).
    EXPECT_EQ(grid->GetChild(4)->LocalPosition(), (Engine::Vector3{-50.f, -50.f, 0.f}));

    // The new child is created last but sorts before Child0, so its index is 0. Removing it a
    // second time returns false because it is no longer in the grid.
    grid->sorting = UICircleGrid::Sorting::Alphabetic;
    GameObject* early = GameObject::Create("A-first", grid->GetGameObject());
    EXPECT_EQ(grid->GetIndex(early), 0);
    EXPECT_TRUE(grid->RemoveChild(early));
    EXPECT_FALSE(grid->RemoveChild(early));
}

TEST_F(CircleControlsTest, SmoothLayoutSpringsChildrenToTheirCellsEvenWhileTimeStands) {
    UICircleGrid* grid = MakeGrid(3);
    grid->cellWidth = 100.f;
    grid->animateSmoothly = true;
    grid->pivot = Engine::Pivot::Top;
    Frames(1); // the first layout is instant
    // Three cells of 100 under a top pivot are shifted left by 100, so the last goes from 200 to
    // 100.
    EXPECT_EQ(grid->GetChild(2)->LocalPosition(), (Engine::Vector3{100.f, 0.f, 0.f}));

    grid->cellWidth = 200.f;
    grid->Reposition();
    GameObject* last = grid->GetChild(2);
    EXPECT_EQ(last->LocalPosition(), (Engine::Vector3{100.f, 0.f, 0.f})) << "not moved at once";
    // With the time scale at 0, children that still move must be driven by unscaled time. The
    // scale is global, so it is set back to 1 before the test ends.
    Engine::Time::SetTimeScale(0.f);
    Frames(1);
    const float partway = last->LocalPosition().x;
    EXPECT_GT(partway, 100.f);
    EXPECT_LT(partway, 200.f);
    Frames(60);
    Engine::Time::SetTimeScale(1.f);
    // Centred on the top edge: the block of three 200-wide cells is shifted by 200.
    EXPECT_EQ(last->LocalPosition(), (Engine::Vector3{200.f, 0.f, 0.f}));
    EXPECT_EQ(grid->GetChild(0)->LocalPosition(), (Engine::Vector3{-200.f, 0.f, 0.f}));
}

// The first frame does the initial layout. A request then adds one more, and the two frames after
// it add none.
TEST_F(CircleControlsTest, RequestedRepositionRunsOnceOnTheNextFrame) {
    UICircleGrid* grid = MakeGrid(2);
    int layouts = 0;
    grid->onReposition = [&] { ++layouts; };
    Frames(1);
    EXPECT_EQ(layouts, 1);
    grid->repositionNow(true);
    Frames(3);
    EXPECT_EQ(layouts, 2);
}

// Stands in for a visible item and records what the view last told it. An empty slot is recorded
// as -1, and home_ is the data the item brings to the ring.
class RingItem : public ICircleScrollItem {
public:
    explicit RingItem(int home) : home_(std::make_shared<CircleScrollData>(CircleScrollData{home})) {}
    void MoveTo(const CircleScrollSlot& slot, int ringValue) override {
        at = slot ? slot->slot : -1;
        value = ringValue;
    }
    void OnUpdate(float m) override { multiple = m; }
    CircleScrollSlot data() const override { return home_; }
    void data(CircleScrollSlot slot) override { home_ = std::move(slot); }

    int at = -1;
    int value = -1;
    float multiple = 0.f;

private:
    CircleScrollSlot home_;
};

TEST_F(CircleControlsTest, RingStepsAtMostTwiceASecondAndWrapsPastTheCount) {
    std::vector<RingItem> ring;
    for (int i = 0; i < 5; ++i) ring.emplace_back(i * 10);
    auto* view = GameObject::Create("Ring", root)->AddComponent<UICircleScrollView>();
    // Addresses are taken only after the vector is full, because growing it would move the items
    // and leave the view with stale pointers.
    for (RingItem& item : ring) view->items.push_back(&item);
    int changes = 0;
    view->OffChange.Add([&] { ++changes; });
    Frames(1);
    // The first frame collects the data from the items; until then the ring has nothing to turn.
    ASSERT_EQ(view->datas.size(), 5u);
    EXPECT_FLOAT_EQ(ring[0].multiple, 0.8f);

    auto dragLeft = [&] {
        view->OnPress(true);
        view->OnDrag({-5.f, 0.f});
        view->OnPress(false);
    };
    view->off = 4;
    dragLeft();
    EXPECT_EQ(view->off, 5); // the count itself places the items as 0 does
    // Item i shows entry (i + off) % 5, so with off at 5 item 1 has its own 10 again.
    EXPECT_EQ(ring[1].at, 10);
    EXPECT_EQ(ring[1].value, 0);
    dragLeft(); // within half a second: dropped
    EXPECT_EQ(view->off, 5);
    EXPECT_EQ(changes, 1);
    // Lets 0.6 s pass, more than the half second in which a further step is refused.
    Frames(1, 0.6);
    dragLeft();
    EXPECT_EQ(view->off, 0);

    Frames(1, 0.6);
    // Two drags within one press make a single step. It goes down from 0, the opposite way to a
    // drag to the left.
    view->OnPress(true);
    view->OnDrag({3.f, 0.f});
    view->OnDrag({3.f, 0.f});
    view->OnPress(false);
    EXPECT_EQ(view->off, 4); // below 0 wraps to count - 1
    // With off at 4, item 0 shows entry 4, which is 40, and item 2 shows entry 6 % 5 = 1, which is
    // 10.
    EXPECT_EQ(ring[0].at, 40);
    EXPECT_EQ(ring[2].at, 10);
    EXPECT_EQ(ring[0].value, 1);
}

// A click on the ring reaches the card under the pointer, with its children, at most once a
// second; an object that does not listen to clicks is passed over.
TEST_F(CircleControlsTest, AClickOnTheRingReachesTheCardUnderItOnceASecond) {
    // The pointer state is shared by the whole process, so it is cleared before and after the
    // test.
    Engine::UICamera::ResetPointer();
    // The widgets are the same size and lie on top of each other, so depth alone decides which is
    // hit first.
    auto widget = [&](const char* name, GameObject* parent, int depth) {
        GameObject* object = GameObject::Create(name, parent);
        auto* area = object->AddComponent<Engine::UISprite>();
        area->SetDimensions(300, 300);
        area->depth(depth);
        object->AddComponent<Engine::UICollider>();
        return object;
    };
    GameObject* card = widget("Card", root, 1);
    int cardClicks = 0;
    Engine::UIEventListener::Get(card)->onClick = {[&](GameObject*) { ++cardClicks; }, nullptr, "OnCard"};
    int badgeClicks = 0;
    // Has no collider of its own, so its click can only come from the card being clicked.
    GameObject* badge = GameObject::Create("Badge", card);
    Engine::UIEventListener::Get(badge)->onClick = {[&](GameObject*) { ++badgeClicks; }, nullptr, "OnBadge"};
    widget("Frame", root, 2); // a picture over the card that hears no clicks
    // The ring lies on top and takes the tap. It has to pass over the frame at depth 2, which has
    // no listener, to reach the card at depth 1.
    GameObject* ring = widget("Ring", root, 3);
    ring->AddComponent<UICircleScrollView>();
    Frames(1);

    const Engine::Vector2 centre{568.f, 320.f};
    Engine::UICamera::Tap(centre);
    EXPECT_EQ(cardClicks, 1);
    EXPECT_EQ(badgeClicks, 1);
    Frames(1, 0.5);
    Engine::UICamera::Tap(centre);
    EXPECT_EQ(cardClicks, 1) << "a second click within a second is dropped";
    Frames(1, 0.6);
    // This tap comes 1.1 s after the first but only 0.6 s after the dropped one, so the second is
    // measured from the last click that went through.
    Engine::UICamera::Tap(centre);
    EXPECT_EQ(cardClicks, 2);
    Engine::UICamera::ResetPointer();
}

} // namespace
} // namespace Vek::Module::Widgets
