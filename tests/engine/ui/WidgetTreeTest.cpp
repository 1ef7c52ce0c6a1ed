/*
 * Exercises the widget tree as a whole: panels, anchors, labels, grids, scroll views, pointer
 * input, buttons and tweens. The fixture sets up a scene under a virtual clock with a fixed screen
 * size, so that pointer positions and times can be worked out by hand. Tests build their objects
 * below one root, act through properties or static pointer calls, and run frames where the effect
 * depends on the frame loop, as with followed anchors and tweens. Pointer, screen size and pause
 * state are static, which is why they are reset around or within tests.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIPlayTween.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"

#include <gtest/gtest.h>

#include <vector>

namespace Vek::Engine {
namespace {

// Provides a root with a panel on a 1136 x 640 screen. Objects are held as plain pointers that the
// tests do not free; they go with the scene in TearDown.
class WidgetTree : public ::testing::Test {
protected:
    void SetUp() override {
        clock = Time::UseVirtualClock();
        scene = std::make_unique<Scene>();
        // Has to come before the first Create, which takes no scene argument.
        scene->MakeActive();
        UIRoot::SetScreenSize({1136.f, 640.f});
        UICamera::ResetPointer();
        root = GameObject::Create("UIRoot");
        root->AddComponent<UIRoot>();
        rootPanel = root->AddComponent<UIPanel>();
    }
    void TearDown() override {
        // Done before the scene goes, so the static pointer does not carry objects of this test
        // into the next one.
        UICamera::ResetPointer();
        scene.reset();
    }
    // A frame is 0.05 s here, so two make 0.1 s and four make 0.2 s, the times the tween tests
    // count in.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock->Advance(0.05);
            scene->RunFrame();
        }
    }
    // Works for any widget type whose component offers SetDimensions and depth; labels name
    // theirs, sprites are the default. The position is local to the parent.
    template <class T = UISprite>
    T* Widget(const char* name, GameObject* parent, int w, int h, int depth, Vector3 pos = {}) {
        GameObject* o = GameObject::Create(name, parent);
        o->SetLocalPosition(pos);
        T* widget = o->AddComponent<T>();
        widget->SetDimensions(w, h);
        widget->depth(depth);
        return widget;
    }
    // Screen point (top-left origin) of a UI point.
    static Vector2 Screen(float x, float y) { return {568.f + x, 320.f - y}; }

    std::shared_ptr<VirtualClockSource> clock;
    std::unique_ptr<Scene> scene;
    GameObject* root = nullptr;
    UIPanel* rootPanel = nullptr;
};

TEST_F(WidgetTree, AlphaMultipliesDownThePanelsAndWidgets) {
    rootPanel->alpha = 0.5f;
    GameObject* inner = GameObject::Create("inner", root);
    inner->AddComponent<UIPanel>()->alpha = 0.5f;
    UISprite* parent = Widget("parent", inner, 10, 10, 0);
    parent->alpha(0.5f);
    UISprite* child = Widget("child", parent->GetGameObject(), 10, 10, 0);
    // Root panel, inner panel and parent each give 0.5 and the child itself 1: 0.5 x 0.5 x 0.5 =
    // 0.125.
    EXPECT_FLOAT_EQ(child->finalAlpha(), 0.125f);
    // A widget belongs to the nearest panel above it, not to the root's.
    EXPECT_EQ(child->panel(), inner->GetComponent<UIPanel>());
}

TEST_F(WidgetTree, PivotsPlaceTheRectangle) {
    UISprite* s = Widget("s", root, 100, 40, 0, {10.f, 20.f, 0.f});
    const std::pair<Pivot, Vector3> cases[] = {{Pivot::Center, {-40.f, 0.f, 0.f}},
                                               {Pivot::BottomLeft, {10.f, 20.f, 0.f}},
                                               {Pivot::TopRight, {-90.f, -20.f, 0.f}}};
    for (auto [pivot, bottomLeft] : cases) {
        // The object stays at (10, 20) and the rectangle shifts around it. Centred, the bottom
        // left corner is (10 - 50, 20 - 20) = (-40, 0); hung by its top right, it is (10 - 100, 20
        // - 40) = (-90, -20).
        s->pivot(pivot);
        EXPECT_EQ(s->worldCorners()[0], bottomLeft);
    }
}

TEST_F(WidgetTree, AnchorsFollowTheirTarget) {
    UISprite* frame = Widget("frame", root, 200, 100, 0, {50.f, 0.f, 0.f});
    UISprite* inset = Widget("inset", root, 10, 10, 1);
    // The offsets are left, bottom, right and top, counted from the matching edges of the target.
    // The frame spans x -50 to 150, so the inset spans -40 to 140, which is 180 wide and centred
    // at 50. It is placed by this call, before a frame has run.
    inset->SetAnchor(frame->GetGameObject(), 10, 5, -10, -5);
    EXPECT_EQ(inset->width(), 180);
    EXPECT_EQ(inset->height(), 90);
    EXPECT_EQ(inset->GetGameObject()->LocalPosition(), (Vector3{50.f, 0.f, 0.f}));
    frame->SetDimensions(300, 100);
    // A later change of the target reaches the inset with the next frame: 300 - 10 - 10 = 280.
    Frames(1);
    EXPECT_EQ(inset->width(), 280);
    inset->SetAnchor(nullptr); // detached: the layout no longer moves it
    frame->SetDimensions(100, 100);
    Frames(1);
    EXPECT_EQ(inset->width(), 280);
}

// A widget without anchors is not visited by the frames; it follows a target again from the
// moment its anchors are set, by SetAnchor or by its edges and UpdateAnchors.
TEST_F(WidgetTree, AWidgetFollowsAnchorsGivenAfterFramesWithoutAny) {
    UISprite* frame = Widget("frame", root, 200, 100, 0, {50.f, 0.f, 0.f});
    struct Case {
        const char* what;
        void (*anchor)(UIWidget& widget, GameObject* target);
    };
    const Case cases[] = {
        {"SetAnchor", [](UIWidget& widget, GameObject* target) { widget.SetAnchor(target, 10, 5, -10, -5); }},
        {"edges",
         [](UIWidget& widget, GameObject* target) {
             // An edge takes a target, a fraction of its width and an offset: fraction 0 is the
             // target's left side and 1 its right. With 10 and -10 this gives the same width as
             // the SetAnchor case.
             widget.leftAnchor = {target, 0.f, 10};
             widget.rightAnchor = {target, 1.f, -10};
             widget.UpdateAnchors();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The frame is shared by the cases and the one before left it 400 wide.
        frame->SetDimensions(200, 100);
        UISprite* inset = Widget(c.what, root, 10, 10, 1);
        // Frames pass while the inset has no anchors, so that it has really dropped out of the
        // per-frame visits before it is anchored.
        Frames(2);
        c.anchor(*inset, frame->GetGameObject());
        EXPECT_EQ(inset->width(), 180);
        frame->SetDimensions(300, 100);
        Frames(1);
        EXPECT_EQ(inset->width(), 280);
        inset->SetAnchor(nullptr);
        // The same again after detaching: a widget that had anchors once must also be picked up
        // anew.
        Frames(2);
        c.anchor(*inset, frame->GetGameObject());
        // Changed after the anchoring, so the width 400 - 20 = 380 can only come from the frame's
        // own visit.
        frame->SetDimensions(400, 100);
        Frames(1);
        EXPECT_EQ(inset->width(), 380);
    }
}

TEST_F(WidgetTree, PanelSidesAndViewFollowClipping) {
    // The sides are the midpoints of the edges, starting at the left and then the top. A panel
    // that does not clip answers with the screen's: half of 1136 to the left, half of 640 up.
    std::array<Vector3, 4> screen = rootPanel->GetSides(root);
    EXPECT_EQ(screen[0], (Vector3{-568.f, 0.f, 0.f}));
    EXPECT_EQ(screen[1], (Vector3{0.f, 320.f, 0.f}));
    GameObject* clipObject = GameObject::Create("clip", root);
    clipObject->SetLocalPosition({100.f, 0.f, 0.f});
    auto* clip = clipObject->AddComponent<UIPanel>();
    clip->clipping = UIPanel::Clipping::SoftClip;
    clip->baseClipRegion = {0.f, 0.f, 200.f, 100.f};
    EXPECT_EQ(clip->GetViewSize(), (Vector2{200.f, 100.f}));
    // Index 2 is the right side: the clip's centre at 100 plus half its width of 200, in the
    // root's space.
    EXPECT_EQ(clip->GetSides(root)[2], (Vector3{200.f, 0.f, 0.f}));
    EXPECT_TRUE(clip->IsVisible({150.f, 0.f, 0.f}));
    // The region spans x 0 to 200, so 150 was inside and 250 is not.
    EXPECT_FALSE(clip->IsVisible({250.f, 0.f, 0.f}));
}

TEST_F(WidgetTree, RenderQueuesFollowPanelDepthAndStartAt) {
    GameObject* a = GameObject::Create("a", root);
    auto* pa = a->AddComponent<UIPanel>();
    pa->depth(5);
    GameObject* b = GameObject::Create("b", root);
    auto* pb = b->AddComponent<UIPanel>();
    pb->depth(9);
    // This panel names its queue itself, while the others are numbered upwards from 3000 in order
    // of depth.
    pb->renderQueue = UIPanel::RenderQueue::StartAt;
    pb->startingRenderQueue = 3100;
    // Called directly, since no frame runs in this test.
    UIPanel::AssignRenderQueues();
    EXPECT_EQ(rootPanel->finalRenderQueue, 3000);
    EXPECT_EQ(pa->finalRenderQueue, 3001);
    EXPECT_EQ(pb->finalRenderQueue, 3100);
    // The highest queue given out, which here is the one a panel set by hand.
    EXPECT_EQ(UIPanel::MaxRenderQueue(), 3100);
}

TEST_F(WidgetTree, LabelsResizeShrinkAndFindLinks) {
    UILabel* label = Widget<UILabel>("label", root, 100, 20, 0);
    // Hung by its top left corner, the text starts at x = 0 and runs down into negative y, which
    // makes the points asked for below easy to read.
    label->pivot(Pivot::TopLeft);
    label->overflowMethod = UILabel::Overflow::ResizeFreely;
    label->text("ab[url=x]cd[/url]");
    EXPECT_EQ(label->width(), 44); // 11.2 + 11.2 + 10 + 11.2, rounded up
    EXPECT_EQ(label->height(), 20);
    // The link starts behind "ab" at 22.4, so x = 30 falls on it and x = 5 on the 'a' before it.
    // Outside a link the answer is an empty string.
    EXPECT_EQ(label->GetUrlAtPosition({30.f, -10.f, 0.f}), "x");
    EXPECT_EQ(label->GetUrlAtPosition({5.f, -10.f, 0.f}), "");

    UILabel* shrink = Widget<UILabel>("shrink", root, 50, 20, 0);
    shrink->text("aaaaaaaa"); // 89.6 wide at 20: shrinks until it fits one line
    // The overflow method was left at its default, which keeps the box at 50 and makes the font
    // smaller instead.
    EXPECT_LE(shrink->Layout().width, 50.f);
    EXPECT_EQ(shrink->Layout().lines.size(), 1u);
    EXPECT_LT(shrink->printedFontSize(), 20);
}

// The label keeps its layout when given the text it holds, so each change of what the layout
// reads must still show at that write: the label ends as one made afresh with the change.
TEST_F(WidgetTree, ALabelGivenItsOwnTextLaysOutAgainAfterAChangeOfWhatTheLayoutReads) {
    struct Case {
        const char* what;
        // The overflow method in force when the text is first laid out; the last case replaces it
        // in its change.
        UILabel::Overflow overflow;
        void (*change)(UILabel&);
    };
    const Case cases[] = {
        {"font size, resizing freely", UILabel::Overflow::ResizeFreely, [](UILabel& l) { l.fontSize = 30; }},
        {"horizontal spacing", UILabel::Overflow::ResizeFreely, [](UILabel& l) { l.spacingX = 4; }},
        {"markup read as text", UILabel::Overflow::ResizeFreely,
         [](UILabel& l) { l.supportEncoding = false; }},
        {"width, resizing in height", UILabel::Overflow::ResizeHeight, [](UILabel& l) { l.width(40); }},
        {"line spacing", UILabel::Overflow::ResizeHeight, [](UILabel& l) { l.spacingY = 6; }},
        {"line limit", UILabel::Overflow::ResizeHeight, [](UILabel& l) { l.maxLineCount = 1; }},
        {"height set by hand", UILabel::Overflow::ResizeHeight, [](UILabel& l) { l.height(5); }},
        {"overflow", UILabel::Overflow::ShrinkContent,
         [](UILabel& l) { l.overflowMethod = UILabel::Overflow::ResizeFreely; }},
    };
    // Has a colour tag and several words, so that markup, wrapping, line spacing and the line
    // limit all make a difference to the layout.
    const std::string text = "[ff0000]aaa[-] bbb ccc ddd";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UILabel* label = Widget<UILabel>("label", root, 100, 20, 0);
        label->overflowMethod = c.overflow;
        label->text(text);
        c.change(*label);
        // The size after the change alone, taken before the text is given again. With the height
        // set by hand it is 5, and it is up to the next write to bring back the height of the
        // lines.
        const Vector2 changed{static_cast<float>(label->width()), static_cast<float>(label->height())};
        label->text(text);

        UILabel* fresh = Widget<UILabel>("fresh", root, 100, 20, 0);
        fresh->overflowMethod = c.overflow;
        // The order is turned round here: the change comes before the first text, so this label
        // has never held an outdated layout.
        c.change(*fresh);
        fresh->text(text);
        EXPECT_EQ(label->width(), fresh->width());
        EXPECT_EQ(label->height(), fresh->height());
        // Guards the case: the size has to differ from the one the change alone left behind, or
        // else a write that did nothing would pass as well.
        EXPECT_FALSE(changed.x == static_cast<float>(fresh->width()) &&
                     changed.y == static_cast<float>(fresh->height()))
            << "the change leaves the layout as it was";
        Object::DestroyImmediate(label->GetGameObject());
        Object::DestroyImmediate(fresh->GetGameObject());
    }
}

TEST_F(WidgetTree, GridPivotShiftsTheBlockAndCellSnapRoundsToCells) {
    GameObject* gridObject = GameObject::Create("grid", root);
    auto* grid = gridObject->AddComponent<UIGrid>();
    grid->cellWidth = 50.f;
    grid->cellHeight = 30.f;
    grid->maxPerLine = 3;
    std::vector<GameObject*> cells;
    // The cells are placed in the order in which they are created; with three to a line the fifth
    // is the second cell of the second line.
    for (int i = 0; i < 5; ++i) cells.push_back(GameObject::Create("c" + std::to_string(i), gridObject));
    struct Case {
        UIGrid::Arrangement arrangement;
        Pivot pivot;
        Vector3 first, last;
    };
    // Horizontal: a block of 3 × 2 cells, 100 × 30 between the outer cell origins;
    // Vertical: 2 × 3 cells, 50 × 60.
    const Case cases[] = {
        {UIGrid::Arrangement::Horizontal, Pivot::TopLeft, {0.f, 0.f, 0.f}, {50.f, -30.f, 0.f}},
        {UIGrid::Arrangement::Horizontal, Pivot::Center, {-50.f, 15.f, 0.f}, {0.f, -15.f, 0.f}},
        {UIGrid::Arrangement::Horizontal, Pivot::BottomRight, {-100.f, 30.f, 0.f}, {-50.f, 0.f, 0.f}},
        {UIGrid::Arrangement::Vertical, Pivot::Center, {-25.f, 30.f, 0.f}, {25.f, 0.f, 0.f}},
    };
    for (const Case& c : cases) {
        grid->arrangement = c.arrangement;
        grid->pivot = c.pivot;
        // The pivot moves the block as a whole. With Center and horizontal lines the shift is half
        // of 100 x 30, so the first cell goes from (0, 0) to (-50, 15) and the last from (50, -30)
        // to (0, -15).
        grid->Reposition();
        EXPECT_EQ(cells.front()->LocalPosition(), c.first) << static_cast<int>(c.pivot);
        EXPECT_EQ(cells.back()->LocalPosition(), c.last) << static_cast<int>(c.pivot);
    }

    grid->arrangement = UIGrid::Arrangement::CellSnap;
    grid->pivot = Pivot::Center; // snapped children stay where they snap
    // 74 / 50 = 1.48 rounds to 1 and -44 / 30 = -1.47 to -1, giving (50, -30). The z value is left
    // as it was.
    cells[0]->SetLocalPosition({74.f, -44.f, 3.f});
    cells[1]->SetLocalPosition({75.f, 45.f, 0.f}); // halves go to the even cell
    // 125 / 50 = 2.5 goes down to the even 2, while 75 / 50 = 1.5 above goes up to it. -15 / 30 =
    // -0.5 rounds to negative zero, which compares equal to zero.
    cells[2]->SetLocalPosition({125.f, -15.f, 0.f});
    grid->Reposition();
    EXPECT_EQ(cells[0]->LocalPosition(), (Vector3{50.f, -30.f, 3.f}));
    EXPECT_EQ(cells[1]->LocalPosition(), (Vector3{100.f, 60.f, 0.f}));
    EXPECT_EQ(cells[2]->LocalPosition(), (Vector3{100.f, -0.f, 0.f}));
}

TEST_F(WidgetTree, GridAndTableReposition) {
    GameObject* gridObject = GameObject::Create("grid", root);
    auto* grid = gridObject->AddComponent<UIGrid>();
    grid->cellWidth = 50.f;
    grid->cellHeight = 30.f;
    grid->maxPerLine = 2;
    std::vector<GameObject*> cells;
    for (int i = 0; i < 4; ++i)
        cells.push_back(Widget(("c" + std::to_string(i)).c_str(), gridObject, 40, 20, 0)->GetGameObject());
    // Hidden before the layout, so the third cell moves up into the second place and the fourth
    // opens the next line.
    cells[1]->SetActive(false); // hidden cells take no place
    grid->Reposition();
    EXPECT_EQ(cells[0]->LocalPosition(), (Vector3{0.f, 0.f, 0.f}));
    EXPECT_EQ(cells[2]->LocalPosition(), (Vector3{50.f, 0.f, 0.f}));
    EXPECT_EQ(cells[3]->LocalPosition(), (Vector3{0.f, -30.f, 0.f}));

    GameObject* tableObject = GameObject::Create("table", root);
    auto* table = tableObject->AddComponent<UITable>();
    table->columns = 2;
    UISprite* wide = Widget("wide", tableObject, 100, 20, 0);
    UISprite* narrow = Widget("narrow", tableObject, 20, 40, 0);
    UISprite* below = Widget("below", tableObject, 20, 20, 0);
    // Hung by the top left, a widget's position is the corner of its table cell, so the expected
    // values are plain sums of widths and heights.
    for (UISprite* s : {wide, narrow, below}) s->pivot(Pivot::TopLeft);
    table->Reposition();
    EXPECT_EQ(wide->GetGameObject()->LocalPosition(), (Vector3{0.f, 0.f, 0.f}));
    // The second column starts where the widest widget of the first one ends, at 100.
    EXPECT_EQ(narrow->GetGameObject()->LocalPosition(), (Vector3{100.f, 0.f, 0.f}));
    EXPECT_EQ(below->GetGameObject()->LocalPosition(), (Vector3{0.f, -40.f, 0.f})); // under the taller cell
}

TEST_F(WidgetTree, ScrollViewDragMovesContentUnderTheClip) {
    GameObject* viewObject = GameObject::Create("view", root);
    auto* panel = viewObject->AddComponent<UIPanel>();
    panel->clipping = UIPanel::Clipping::SoftClip;
    panel->baseClipRegion = {0.f, 0.f, 100.f, 100.f};
    auto* view = viewObject->AddComponent<UIScrollView>();
    view->movement = UIScrollView::Movement::Horizontal;
    // The content is 300 wide in a clip of 100, so the view can travel 200. That number turns
    // pointer moves into drag amounts below.
    UISprite* content = Widget("content", viewObject, 300, 100, 0, {100.f, 0.f, 0.f});
    content->GetGameObject()->AddComponent<UICollider>();
    content->GetGameObject()->AddComponent<UIDragScrollView>();
    int clipMoves = 0, started = 0, finished = 0;
    panel->onClipMove = UIDelegate<UIPanel*>([&](UIPanel*) { ++clipMoves; });
    view->onDragStarted = [&] { ++started; };
    view->onDragFinished = [&] { ++finished; };

    view->ResetPosition(); // the content's left edge on the view's left edge
    EXPECT_FLOAT_EQ(view->dragAmount().x, 0.f);
    view->SetDragAmount(1.f, 0.f);
    // At the end the clip's right edge, its offset plus half of 100, meets the content's right
    // edge. The view object moves while it scrolls, so its position is taken off the world corner
    // to compare both in the view's own space.
    EXPECT_FLOAT_EQ(panel->clipOffset().x + 50.f,
                    content->worldCorners()[2].x - viewObject->LocalPosition().x);
    view->SetDragAmount(0.5f, 0.f);
    EXPECT_FLOAT_EQ(view->dragAmount().x, 0.5f);

    // A pointer drag on the content: the view follows and reports start and finish.
    UICamera::Press(Screen(0.f, 0.f));
    // A finger going 30 to the left uncovers content on the right: 30 / 200 = 0.15 on top of the
    // 0.5 set before.
    UICamera::Move(Screen(-30.f, 0.f));
    EXPECT_NEAR(view->dragAmount().x, 0.65f, 1e-4);
    UICamera::Release(Screen(-30.f, 0.f));
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished, 1);
    // The callback also ran for scrolling done in code, not just for the drag.
    EXPECT_GT(clipMoves, 2);
}

// The scroll view keeps the measure of its content between changes; after each kind of change
// within the content it answers what a measure taken afresh answers.
TEST_F(WidgetTree, AScrollViewsContentBoundsFollowEveryChangeWithinIt) {
    // The callback gets the three objects a change can act on: the view, a row in it and a cell in
    // that row.
    struct Case {
        const char* what;
        void (*change)(GameObject& view, GameObject& row, GameObject& cell);
    };
    const Case cases[] = {
        {"a row moves",
         [](GameObject&, GameObject& row, GameObject&) {
             row.SetLocalPosition({0.f, 50.f, 0.f});
         }},
        {"a cell within a row moves",
         [](GameObject&, GameObject&, GameObject& cell) {
             cell.SetLocalPosition({400.f, 0.f, 0.f});
         }},
        {"a row is placed by its world position",
         [](GameObject&, GameObject& row, GameObject&) {
             row.SetPosition(row.Position() + Vector3{0.f, -300.f, 0.f});
         }},
        {"a row grows",
         [](GameObject&, GameObject& row, GameObject&) { row.GetComponent<UIWidget>()->height(300); }},
        {"a row is scaled",
         [](GameObject&, GameObject& row, GameObject&) {
             row.SetLocalScale({3.f, 3.f, 1.f});
         }},
        {"a cell turns",
         [](GameObject&, GameObject&, GameObject& cell) {
             // Upright the cell is 20 x 60 and reaches x = 70; lying down it is 60 wide and
             // reaches 90, so the right edge of the content moves out.
             cell.SetLocalEulerAngles({0.f, 0.f, 90.f});
         }},
        {"a row is added",
         [](GameObject& view, GameObject&, GameObject&) {
             GameObject* added = GameObject::Create("added", &view);
             added->SetLocalPosition({0.f, -500.f, 0.f});
             added->AddComponent<UISprite>()->SetDimensions(100, 40);
         }},
        {"a widget is added to a bare object",
         [](GameObject& view, GameObject&, GameObject&) {
             // The spacer had a place at y = -400 but no widget, so it did not count until now.
             view.FindChild("spacer")->AddComponent<UISprite>()->SetDimensions(100, 40);
         }},
        {"a row is destroyed",
         [](GameObject&, GameObject& row, GameObject&) { Object::DestroyImmediate(&row); }},
        {"a cell's widget is destroyed",
         [](GameObject&, GameObject&, GameObject& cell) {
             Object::DestroyImmediate(cell.GetComponent<UIWidget>());
         }},
        {"a row is hidden", [](GameObject&, GameObject& row, GameObject&) { row.SetActive(false); }},
        {"a hidden object is shown",
         [](GameObject& view, GameObject&, GameObject&) { view.FindChild("hidden")->SetActive(true); }},
        {"a cell moves out", [](GameObject&, GameObject&, GameObject& cell) { cell.SetParent(nullptr); }},
        {"a row is copied in",
         [](GameObject& view, GameObject& row, GameObject&) {
             // The copy brings the cell along with its row.
             Object::Instantiate(row, &view)->SetLocalPosition({0.f, 200.f, 0.f});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* viewObject = GameObject::Create("view", root);
        auto* panel = viewObject->AddComponent<UIPanel>();
        panel->clipping = UIPanel::Clipping::SoftClip;
        panel->baseClipRegion = {0.f, 0.f, 100.f, 100.f};
        auto* view = viewObject->AddComponent<UIScrollView>();
        view->movement = UIScrollView::Movement::Vertical;
        // The content is laid out by hand: the two rows fill y 0 to -80 and x -50 to 50, and the
        // cell adds x up to 70 and y up to 10.
        GameObject* row = Widget("row", viewObject, 100, 40, 0, {0.f, -20.f, 0.f})->GetGameObject();
        Widget("row2", viewObject, 100, 40, 0, {0.f, -60.f, 0.f});
        // The cell stands out of its row to the right, taller than wide.
        GameObject* cell = Widget("cell", row, 20, 60, 1, {60.f, 0.f, 0.f})->GetGameObject();
        // The spacer has no widget and the object after it is hidden, so neither counts at first.
        // Both stand far outside the rows and change the bounds clearly once they do.
        GameObject::Create("spacer", viewObject)->SetLocalPosition({0.f, -400.f, 0.f});
        GameObject* hidden = Widget("hidden", viewObject, 100, 40, 0, {0.f, 300.f, 0.f})->GetGameObject();
        hidden->SetActive(false);

        // Makes the view keep a measure that the change below has to invalidate.
        const Rect before = view->bounds();
        ASSERT_EQ(before, CalculateRelativeWidgetBounds(*viewObject));
        // The view's own moves leave its content where it was in its own space.
        view->MoveRelative({0.f, 25.f, 0.f});
        // Scrolling must leave the bounds as they are, although the view has moved since they were
        // measured.
        ASSERT_EQ(view->bounds(), before);

        c.change(*viewObject, *row, *cell);
        const Rect fresh = CalculateRelativeWidgetBounds(*viewObject);
        // Without a real difference an outdated measure would pass the next check.
        EXPECT_FALSE(fresh == before) << "the change leaves the content as it was";
        EXPECT_EQ(view->bounds(), fresh);
        Object::DestroyImmediate(viewObject);
    }
}

// A measure of a list inside another list sees what changed in the inner one, and the inner
// one sees what changed after the outer one measured.
TEST_F(WidgetTree, NestedScrollViewsEachSeeTheChangesWithinThem) {
    GameObject* outerObject = GameObject::Create("outer", root);
    auto* outer = outerObject->AddComponent<UIScrollView>();
    GameObject* innerObject = GameObject::Create("inner", outerObject);
    auto* inner = innerObject->AddComponent<UIScrollView>();
    UISprite* cell = Widget("cell", innerObject, 50, 50, 0);

    // The results of these calls are dropped on purpose; they only make a view take and keep its
    // measure.
    inner->bounds();
    cell->width(80);
    // The outer view measures first after the change. Doing so must not mark the inner content as
    // unchanged, or the inner view would keep its width of 50.
    outer->bounds();
    EXPECT_EQ(inner->bounds(), CalculateRelativeWidgetBounds(*innerObject));
    cell->GetGameObject()->SetLocalPosition({0.f, 90.f, 0.f});
    // Now the other way round: the inner view sees the move first, and the outer one still has to
    // notice it.
    inner->bounds();
    EXPECT_EQ(outer->bounds(), CalculateRelativeWidgetBounds(*outerObject));
    // The cell is centred at 90 and 50 tall, so its top lies at 90 + 25.
    EXPECT_FLOAT_EQ(outer->bounds().yMax(), 115.f);
}

TEST_F(WidgetTree, TheWheelScrollsTheListUnderThePointerWithinItsEnds) {
    // A 100 x 100 clip over a column of four 100 x 100 rows, the first in view, and beside
    // it one over a row of three cells; every cell forwards its drags to its list.
    const auto list = [&](const char* name, Vector3 at, UIScrollView::Movement movement, int cells) {
        GameObject* object = GameObject::Create(name, root);
        object->SetLocalPosition(at);
        auto* panel = object->AddComponent<UIPanel>();
        panel->clipping = UIPanel::Clipping::SoftClip;
        panel->baseClipRegion = {0.f, 0.f, 100.f, 100.f};
        object->AddComponent<UIScrollView>()->movement = movement;
        std::vector<GameObject*> made;
        for (int i = 0; i < cells; ++i) {
            const float step = 100.f * static_cast<float>(i);
            // A column grows downwards and a row to the right, so the first cell lies in the clip
            // when nothing is scrolled.
            const Vector3 place = movement == UIScrollView::Movement::Vertical ? Vector3{0.f, -step, 0.f}
                                                                               : Vector3{step, 0.f, 0.f};
            GameObject* cell = Widget(name, object, 100, 100, 1, place)->GetGameObject();
            cell->AddComponent<UICollider>();
            cell->AddComponent<UIDragScrollView>();
            made.push_back(cell);
        }
        // Only the first cell is handed back; its world position shows how far the list has
        // scrolled.
        return made.front();
    };
    GameObject* firstRow = list("column", {}, UIScrollView::Movement::Vertical, 4);
    GameObject* firstCell = list("row", {300.f, 0.f, 0.f}, UIScrollView::Movement::Horizontal, 3);
    // One frame passes before the first turn of the wheel.
    Frames(1);

    const struct {
        const char* name;
        Vector2 at;
        // Negative turns down and moves towards the end of the list, positive turns back towards
        // its start.
        float notches;
        float rowY, cellX; // where the first row and the first cell then stand
    } turns[] = {
        {"a notch down moves the column's content up", Screen(0.f, 0.f), -1.f, 60.f, 300.f},
        {"far down stops at the last row", Screen(0.f, 0.f), -10.f, 300.f, 300.f},
        {"far up stops at the first row", Screen(0.f, 20.f), 20.f, 0.f, 300.f},
        {"a notch down over the row moves its content left", Screen(300.f, 0.f), -1.f, 0.f, 240.f},
        {"a notch up brings it back", Screen(300.f, 0.f), 1.f, 0.f, 300.f},
        {"a turn up at the start moves nothing", Screen(300.f, 0.f), 1.f, 0.f, 300.f},
        {"over nothing, nothing moves", Screen(150.f, 200.f), -1.f, 0.f, 300.f},
    };
    // The turns build on one another, so their order matters. A notch is worth 60 units: the
    // column goes from 0 to 60, ten more would make 660 but stop at its travel of 400 - 100 = 300,
    // and twenty back stop at 0.
    for (const auto& turn : turns) {
        SCOPED_TRACE(turn.name);
        // The content stands at its new place as soon as the call returns; no frame runs between
        // the turn and the checks.
        UICamera::Scroll(turn.at, turn.notches);
        EXPECT_NEAR(firstRow->Position().y, turn.rowY, 1e-3);
        EXPECT_NEAR(firstCell->Position().x, turn.cellX, 1e-3);
    }
}

TEST_F(WidgetTree, AScaledScrollViewKeepsItsClipInPlaceAndFollowsTheFinger) {
    GameObject* viewObject = GameObject::Create("view", root);
    // Half size: one unit on the screen is two in the view's own space, so a drag has to be
    // converted before it moves the content.
    viewObject->SetLocalScale({0.5f, 0.5f, 1.f});
    auto* panel = viewObject->AddComponent<UIPanel>();
    panel->clipping = UIPanel::Clipping::SoftClip;
    panel->baseClipRegion = {0.f, 0.f, 200.f, 200.f}; // 100 by 100 on the screen
    auto* view = viewObject->AddComponent<UIScrollView>();
    view->movement = UIScrollView::Movement::Vertical;
    // The content's top is at -300 + 400 = 100 in the view's units, level with the top of the 200
    // tall clip.
    UISprite* content = Widget("content", viewObject, 200, 800, 0, {0.f, -300.f, 0.f});
    content->GetGameObject()->AddComponent<UICollider>();
    content->GetGameObject()->AddComponent<UIDragScrollView>();
    const Vector3 edge{0.f, -49.f, 0.f}; // just inside the clip's lower edge, in world space
    ASSERT_TRUE(panel->IsVisible(edge));
    const float before = content->GetGameObject()->Position().y;

    UICamera::Press(Screen(0.f, 0.f));
    // The finger goes up by 40 on the screen. The content must follow by 40 in world space, which
    // is 80 of the view's units.
    UICamera::Move(Screen(0.f, 40.f));
    UICamera::Release(Screen(0.f, 40.f));
    EXPECT_NEAR(content->GetGameObject()->Position().y - before, 40.f, 1e-3)
        << "the content follows the finger";
    EXPECT_TRUE(panel->IsVisible(edge)) << "the clip stays where it is drawn";
    // Just beyond the lower edge at -50. Together with the check above this pins the edge down to
    // within a unit after the drag.
    EXPECT_FALSE(panel->IsVisible({0.f, -51.f, 0.f}));

    // With the content at its end its foot meets the lower edge of the clip, which is at -100 in
    // the view's units and -50 on the screen.
    view->SetDragAmount(0.f, 1.f);
    EXPECT_NEAR(content->worldCorners()[0].y, -50.f, 1e-3) << "the content's foot on the clip's foot";
}

TEST_F(WidgetTree, PointerMessagesGoToTheTopMostTarget) {
    GameObject* low = GameObject::Create("low", root);
    auto* lowPanel = low->AddComponent<UIPanel>();
    lowPanel->depth(1);
    GameObject* high = GameObject::Create("high", root);
    high->AddComponent<UIPanel>()->depth(2);
    // The widget depth of 50 does not help: the panel's depth decides first, so the widget with
    // depth 1 in the higher panel gets the events.
    UISprite* under = Widget("under", low, 100, 100, 50);
    UISprite* over = Widget("over", high, 100, 100, 1);
    UISprite* beside = Widget("beside", high, 100, 100, 0, {300.f, 0.f, 0.f});
    std::vector<std::string> got;
    for (UISprite* s : {under, over, beside}) {
        s->GetGameObject()->AddComponent<UICollider>();
        UIEventListener* l = UIEventListener::Get(s->GetGameObject());
        // The delegate takes the function to run and, next to it, a target and a method name that
        // can be read back later.
        l->onClick = UIDelegate<GameObject*>([&](GameObject* g) { got.push_back("click " + g->Name()); }, l,
                                             "OnIconClick");
        l->onPress = UIDelegate<GameObject*, bool>(
            [&](GameObject* g, bool p) { got.push_back((p ? "press " : "release ") + g->Name()); });
        l->onHover = UIDelegate<GameObject*, bool>(
            [&](GameObject* g, bool h) { got.push_back((h ? "hover " : "unhover ") + g->Name()); });
    }
    UICamera::Tap(Screen(0.f, 0.f));
    // The pointer leaves one widget and enters another, and the unhover arrives before the new
    // hover.
    UICamera::Move(Screen(300.f, 0.f));
    EXPECT_EQ(got, (std::vector<std::string>{"hover over", "press over", "release over", "click over",
                                             "unhover over", "hover beside"}));
    // The crawler's view of a click delegate.
    UIEventListener* l = UIEventListener::Get(over->GetGameObject());
    // The target and the name given with the function can be read back from the listener without a
    // click.
    EXPECT_EQ(l->onClick.target.Get(), l);
    EXPECT_EQ(l->onClick.methodName, "OnIconClick");
    // Outside a clip region a target cannot be hit.
    lowPanel->clipping = UIPanel::Clipping::SoftClip;
    // The region starts at x = 495, so the point asked for lies outside it although the widget
    // itself covers that point.
    lowPanel->baseClipRegion = {500.f, 0.f, 10.f, 10.f};
    // Hides both widgets of the upper panel, so that the clipped one is the only collider left
    // under the point.
    high->SetActive(false);
    EXPECT_EQ(UICamera::Raycast(Screen(0.f, 0.f)), nullptr);
}

TEST_F(WidgetTree, AWidgetsWorldPlaceMapsToTheScreenPointThatTouchesIt) {
    GameObject* moved = GameObject::Create("moved", root);
    moved->SetLocalPosition({-200.f, 100.f, 0.f});
    moved->SetLocalScale({0.5f, 0.5f, 1.f});
    // Halved and shifted, the local (100, -40) lands at (-200 + 50, 100 - 20) = (-150, 80) in
    // world space, which gives the screen point (418, 240).
    UISprite* target = Widget("target", moved, 40, 40, 0, {100.f, -40.f, 0.f});
    target->GetGameObject()->AddComponent<UICollider>();
    const Vector2 screen = UICamera::WorldToScreen(target->GetGameObject()->Position());
    EXPECT_NEAR(screen.x, 568.f - 150.f, 1e-3f);
    EXPECT_NEAR(screen.y, 320.f - 80.f, 1e-3f);
    // The way back has to meet the same place, so positions can pass in both directions between
    // world and screen.
    const Vector3 back = UICamera::ScreenToWorld(screen);
    const Vector3 world = target->GetGameObject()->Position();
    EXPECT_NEAR(back.x, world.x, 1e-4f);
    EXPECT_NEAR(back.y, world.y, 1e-4f);
    EXPECT_EQ(UICamera::Raycast(screen), target->GetGameObject());
}

TEST_F(WidgetTree, ButtonsRunTheirClickListAndKeepItsMetadata) {
    UISprite* s = Widget("button", root, 50, 50, 0);
    s->GetGameObject()->AddComponent<UICollider>();
    auto* button = s->GetGameObject()->AddComponent<UIButton>();
    int clicks = 0;
    // Takes a function, a target and a name like the listener's delegate, but in a list, so a
    // button can run several.
    button->onClick.push_back(EventDelegate([&] { ++clicks; }, button, "OnOk"));
    UICamera::Tap(Screen(0.f, 0.f));
    // Disabling shuts out the second tap and also recolours the widget, without a frame in
    // between.
    button->isEnabled(false);
    UICamera::Tap(Screen(0.f, 0.f));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->onClick[0].methodName, "OnOk");
    EXPECT_EQ(s->color, button->disabledColor);
}

TEST_F(WidgetTree, AButtonComesBackToItsWidgetsOwnColourAfterAPress) {
    const Color tint{0.2f, 0.3f, 0.4f, 1.f};
    UISprite* s = Widget("button", root, 50, 50, 0);
    // Tinted before the button is added, so this is the colour the button finds on its widget.
    s->color = tint;
    s->GetGameObject()->AddComponent<UICollider>();
    auto* button = s->GetGameObject()->AddComponent<UIButton>();
    // The tap presses and releases, so the pressed colour has come and gone before the check.
    UICamera::Tap(Screen(0.f, 0.f));
    EXPECT_EQ(s->color, tint);
    // A copy made after the press comes back to its own tint.
    GameObject* copy = Object::Instantiate(*s->GetGameObject(), root);
    const Color other{0.6f, 0.1f, 0.1f, 1.f};
    // Recoloured after copying. If the copy had taken over the tint remembered by the original,
    // the tap below would bring back the wrong colour.
    copy->GetComponent<UISprite>()->color = other;
    // The widgets are 50 wide, so at x = 200 the copy is hit and the original is not.
    copy->SetLocalPosition({200.f, 0.f, 0.f});
    UICamera::Tap(Screen(200.f, 0.f));
    EXPECT_EQ(copy->GetComponent<UISprite>()->color, other);
    // A colour the button names for its normal state wins.
    button->defaultColor = Color::White();
    UICamera::Tap(Screen(0.f, 0.f));
    EXPECT_EQ(s->color, Color::White());
}

TEST_F(WidgetTree, InputKeepsItsLimitAndReportsChanges) {
    UILabel* label = Widget<UILabel>("label", root, 100, 20, 0);
    auto* input = label->GetGameObject()->AddComponent<UIInput>();
    input->defaultText = "name";
    input->characterLimit = 3;
    int changes = 0, submits = 0;
    input->onChange.push_back(EventDelegate([&] { ++changes; }));
    input->onSubmit.push_back(EventDelegate([&] { ++submits; }));
    input->Insert("ignored"); // not selected
    input->isSelected(true);
    // Four characters meet a limit of 3. The limit counts characters and not bytes: each of these
    // takes three bytes in UTF-8, and three whole ones are kept.
    input->Insert("中文字符");
    EXPECT_EQ(input->value(), "中文字");
    EXPECT_EQ(label->text(), "中文字");
    input->value("");
    // An empty input shows its default text in the label, while the value itself was set to empty.
    EXPECT_EQ(label->text(), "name");
    input->Submit();
    // One change from the insertion and one from setting the value to empty. The insertion without
    // selection did not count, and submitting is no change.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(submits, 1);
}

TEST_F(WidgetTree, TweenersRunOnGameTimeAndFinishOnce) {
    UISprite* s = Widget("s", root, 10, 10, 0);
    GameObject* o = s->GetGameObject();
    // Runs from the object's present place, x = 0, so half of the 0.2 s brings it to 50.
    TweenPosition* move = TweenPosition::Begin(o, 0.2f, {100.f, 0.f, 0.f});
    TweenAlpha* fade = TweenAlpha::Begin(o, 0.1f, 0.f);
    fade->delay = 0.1f;
    // The delay was set after Begin, so the fade is put back to its start with the delay in force.
    fade->ResetToBeginning();
    int finished = 0;
    move->onFinished.push_back(EventDelegate([&] { ++finished; }));
    Frames(2); // 0.1 s: halfway
    EXPECT_NEAR(o->LocalPosition().x, 50.f, 1e-3);
    EXPECT_FLOAT_EQ(s->alpha(), 1.f); // still waiting for its delay
    // 0.3 s have passed in all, more than the move's 0.2 s and the fade's delay and duration
    // together. The extra frames would also show a finish reported twice.
    Frames(4);
    EXPECT_FLOAT_EQ(o->LocalPosition().x, 100.f);
    EXPECT_FLOAT_EQ(s->alpha(), 0.f);
    EXPECT_EQ(finished, 1);
    // A finished tween switches itself off.
    EXPECT_FALSE(move->Enabled());
    Time::SetPaused(true);
    move->PlayReverse();
    Frames(10);
    EXPECT_FLOAT_EQ(o->LocalPosition().x, 100.f); // game time stands still while paused
    // The pause is static state and would otherwise hold game time still in later tests.
    Time::SetPaused(false);
}

TEST_F(WidgetTree, AMoveAtASpeedTakesItsDistanceOverTheSpeedAndAStillSpeedMovesNothing) {
    GameObject* o = Widget("runner", root, 10, 10, 0)->GetGameObject();
    o->SetLocalPosition({0.f, 10.f, 0.f});
    // At speed 0 the move would never end, so no tween is made and null comes back.
    EXPECT_EQ(TweenPosition::BeginAtSpeed(o, {30.f, 50.f, 0.f}, 0.f), nullptr);
    // The way is (30, 40), 50 units long, so at 250 a second it takes 0.2 s; half of that adds
    // (15, 20) to the start.
    TweenPosition* move = TweenPosition::BeginAtSpeed(o, {30.f, 50.f, 0.f}, 250.f); // 50 units
    ASSERT_NE(move, nullptr);
    int arrived = 0;
    move->onFinished.push_back(EventDelegate([&] { ++arrived; }));
    Frames(2); // 0.1 s of 0.2 s
    EXPECT_NEAR(o->LocalPosition().x, 15.f, 1e-3);
    EXPECT_NEAR(o->LocalPosition().y, 30.f, 1e-3);
    EXPECT_EQ(arrived, 0);
    // A new speed restarts the move from where the object stands.
    move = TweenPosition::BeginAtSpeed(o, {30.f, 50.f, 0.f}, 500.f); // 25 units left: 0.05 s
    Frames(2);
    EXPECT_FLOAT_EQ(o->LocalPosition().x, 30.f);
    // The callback was added before the speed changed and not again afterwards, so it outlives the
    // restart; the interrupted first move did not call it.
    EXPECT_EQ(arrived, 1);
}

TEST_F(WidgetTree, PlayTweenFinishesWhenItsWholeGroupHas) {
    UISprite* s = Widget("s", root, 10, 10, 0);
    GameObject* o = s->GetGameObject();
    auto* scale = o->AddComponent<TweenScale>();
    scale->from = {0.f, 0.f, 0.f};
    scale->duration = 0.1f;
    auto* turn = o->AddComponent<TweenRotation>();
    turn->to = {0.f, 0.f, 90.f};
    turn->duration = 0.3f;
    auto* other = o->AddComponent<TweenColor>();
    // Puts the colour tween in another group than the two above and the player, which stay in
    // their default one.
    other->tweenGroup = 1;
    other->to = {1.f, 0.f, 0.f, 1.f};
    // Switched off so that nothing runs before Play. The vector's type is spelled out because the
    // three pointers have different types, from which a bare list could not be deduced.
    for (UITweener* t : std::vector<UITweener*>{scale, turn, other}) t->SetEnabled(false);
    auto* play = o->AddComponent<UIPlayTween>();
    int finished = 0;
    play->onFinished.push_back(EventDelegate([&] { ++finished; }));
    play->Play(true);
    // After 0.15 s the scale tween is done and the rotation is not, so the group as a whole is
    // unfinished.
    Frames(3);
    EXPECT_EQ(finished, 0);
    // 0.35 s in all, past the 0.3 s of the longest tween in the group.
    Frames(4);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(o->LocalEulerAngles().z, 90.f);
    EXPECT_EQ(s->color, Color::White()); // the other group did not play
    play->Play(true);
    Frames(10);
    // One more finish for the second run. A hook added again at each Play would have brought the
    // count to 3.
    EXPECT_EQ(finished, 2); // a replay does not stack finish hooks
}

} // namespace
} // namespace Vek::Engine
