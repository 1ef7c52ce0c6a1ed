/*
 * Checks a slider whose count comes from how far a scroll view's content has been dragged. The
 * content's x runs from 3 to 255, and its share of those 252 units, times the maximum, gives the
 * count. A move of the panel's clip sets off the calculation, but only while the pointer is over
 * the slider or a drag is under way. Counts picked by dragging are reported through OnChange,
 * while those set by code are not.
 */
#include "ListTestScene.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "widgets/controls/HorseDrageBar.h"

#include <vector>

namespace Vek::Module::Widgets {
namespace {

using Engine::GameObject;

// Builds the slider part by part and collects each reported count in `changes`, repeats included.
class HorseDrageBarTest : public Testing::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        GameObject* object = GameObject::Create("Slider", root);
        slider = object->AddComponent<HorseDrageBar>();
        slider->countLabel = GameObject::Create("Count", object)->AddComponent<Engine::UILabel>();
        slider->progressBar = GameObject::Create("Track", object)->AddComponent<Engine::UISprite>();
        slider->bar = GameObject::Create("Handle", object)->AddComponent<Engine::UISprite>();
        GameObject* panelObject = GameObject::Create("Panel", object);
        slider->panels = panelObject->AddComponent<Engine::UIPanel>();
        slider->panels->clipping = Engine::UIPanel::Clipping::SoftClip;
        GameObject* content = GameObject::Create("Content", panelObject);
        slider->scrollView = content->AddComponent<Engine::UIScrollView>();
        slider->OnChange = [this](int count) { changes.push_back(count); };
        // The first frame comes after the fields are set, so the slider starts with its parts in
        // place.
        Frames(1);
    }
    // The player drags the content to local x, which moves the panel's clip.
    void DragTo(float x) {
        // The position has to be set before the clip, because the clip's move makes the slider
        // compute its count at once. In the other order it would work with the old position.
        slider->scrollView->GetGameObject()->SetLocalPosition({x, 0.f, 0.f});
        slider->panels->clipOffset({-x, 0.f});
    }

    HorseDrageBar* slider = nullptr;
    std::vector<int> changes;
};

// With 12 as maximum one count is 252 / 12 = 21 units, so x = 129 gives (129 - 3) / 21 = 6.
// Positions past either end are held to 0 or 12.
TEST_F(HorseDrageBarTest, DraggedPositionPicksTheCount) {
    slider->InitData(12, 0);
    // The pointer over the slider's object.
    slider->GetGameObject()->SendMessage("OnHover", true);
    struct Case {
        float x;
        int count;
    };
    for (const Case& c : {Case{129.f, 6}, Case{3.f, 0}, Case{255.f, 12}, Case{400.f, 12}, Case{0.f, 0}}) {
        DragTo(c.x);
        EXPECT_EQ(slider->CountNow, c.count) << c.x;
        EXPECT_EQ(slider->countLabel->text(), std::to_string(c.count));
        // The track's width follows the raw position and is not limited with the count: at x = 400
        // it is 400.
        EXPECT_EQ(slider->progressBar->width(), static_cast<int>(c.x));
    }
    // The second 12 shows that each move during a drag is reported, even if the count stays the
    // same.
    EXPECT_EQ(changes, (std::vector<int>{6, 0, 12, 12, 0}));
}

// The same clip move has no effect before a drag starts or after it stops. In between, x = 150
// gives 147 / 21 = 7.
TEST_F(HorseDrageBarTest, MovesOnlyWhileThePlayerDrags) {
    slider->InitData(12, 4);
    DragTo(129.f);
    EXPECT_EQ(slider->CountNow, 4);
    slider->scrollView->onDragStarted();
    DragTo(129.f + 21.f);
    EXPECT_EQ(slider->CountNow, 7);
    slider->scrollView->onStoppedMoving();
    DragTo(3.f);
    EXPECT_EQ(slider->CountNow, 7);

    slider->SetNum(6); // placed by code: no report
    // Code places the handle by the reverse formula: 3 + 6 × 21 = 129. The clip offset ends one
    // unit further, at -130.
    EXPECT_FLOAT_EQ(slider->bar->GetGameObject()->LocalPosition().x, 129.f);
    EXPECT_FLOAT_EQ(slider->panels->clipOffset().x, -130.f);
    EXPECT_EQ(changes, (std::vector<int>{7}));

    // With a maximum of 0 there is no range to divide, and neither SetNum nor a drag may move the
    // count off 0.
    slider->InitData(0, 0);
    slider->OnHover(true);
    slider->SetNum(3);
    DragTo(200.f);
    EXPECT_EQ(slider->CountNow, 0);
}

// The layout a template gives the slider: bound by its children's names, a finger's drag of
// the slide's scroll view moves the panel, whose clip move picks the count.
class HorseDrageBarLayoutTest : public Testing::SceneTest {};

TEST_F(HorseDrageBarLayoutTest, ABoundSliderFollowsTheDraggedSlide) {
    GameObject* object = GameObject::Create("CountField", root);
    for (const char* part : {"Track", "Handle"})
        GameObject::Create(part, object)->AddComponent<Engine::UISprite>();
    GameObject::Create("countLabel", object)->AddComponent<Engine::UILabel>();
    GameObject* slide = GameObject::Create("Slide", object);
    slide->AddComponent<Engine::UIPanel>();
    auto* view = slide->AddComponent<Engine::UIScrollView>();
    view->movement = Engine::UIScrollView::Movement::Horizontal;
    // Lets the slide go as far as the finger takes it, without being held to the panel's bounds.
    view->restrictWithinPanel = false;
    std::vector<int> changes;
    // The object has no slider yet, so BindOn adds one and finds its parts by the names of the
    // children.
    HorseDrageBar* slider = HorseDrageBar::BindOn(object, [&changes](int n) { changes.push_back(n); });
    ASSERT_TRUE(slider && slider->countLabel && slider->progressBar && slider->bar && slider->panels &&
                slider->scrollView);
    Frames(1);
    slider->InitData(7, 1);
    slider->SetNum(1); // x = 39
    view->Press(true);
    view->Drag({90.f, 12.f});
    view->Press(false);
    // Half of seven is 3.5 and the fraction is dropped. The handle still stays at 129, where the
    // finger left it, and does not snap to the place of count 3.
    EXPECT_EQ(slider->CountNow, 3); // x = 129: 126 / 252 of seven
    EXPECT_EQ(slider->countLabel->text(), "3");
    EXPECT_FLOAT_EQ(slider->bar->GetGameObject()->LocalPosition().x, 129.f);
    EXPECT_FLOAT_EQ(slide->LocalPosition().y, 0.f) << "the slide moves along its track only";
    EXPECT_EQ(changes, std::vector<int>{3});
}

} // namespace
} // namespace Vek::Module::Widgets
