/*
 * Checks that the bounds measured for a widget subtree are right after any of a long table of
 * changes within it. Walked is the plain reference: it carries each corner into the measured space
 * and keeps nothing between calls. A case builds a small list, measures several levels so that
 * they hold a result, applies one change and compares the levels with Walked. A stale result at
 * one of those levels therefore shows up as a difference. The last test covers subtrees that
 * measure empty.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace Vek::Engine {
namespace {

// Every widget corner of the active objects at and below `space`, carried one by one into
// `space`: what a measure must answer, whatever it kept from before.
Rect Walked(const GameObject& space) {
    // Starting from the far ends of the range lets the first corner replace all four values. The
    // upper ends use lowest(), since min() of a float is the smallest positive value and would
    // hide negative corners.
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    bool any = false;
    for (const UIWidget* widget : space.GetComponentsInChildren<UIWidget>())
        for (Vector3 corner : widget->localCorners()) {
            // Corners are carried singly because a turned object's box is not the turned box of
            // its own space; its extremes can come from any of the four corners.
            const Vector3 at = widget->GetGameObject()->TransformPointTo(corner, &space);
            minX = std::min(minX, at.x);
            minY = std::min(minY, at.y);
            maxX = std::max(maxX, at.x);
            maxY = std::max(maxY, at.y);
            any = true;
        }
    // Without a corner the extremes are still at their starting values, so the empty rectangle is
    // returned instead of an inverted one.
    return any ? Rect{minX, minY, maxX - minX, maxY - minY} : Rect{};
}

// A list as the long windows build it: a view over a bare list object whose bare row
// holders carry the rows' widgets two levels down, and a frame outside the list.
struct Tree {
    GameObject* view;
    GameObject* list;
    GameObject* holder; // the first row's holder
    GameObject* cell;   // a widget of the first row, inside its holder's row object
    GameObject* other;  // the second row's holder
    GameObject* last;   // the last row's holder, alone on the list's bottom edge
    GameObject* frame;  // outside the view, a target for anchors
};

class WidgetBounds : public ::testing::Test {
protected:
    void SetUp() override {
        scene = std::make_unique<Scene>();
        scene->MakeActive();
        root = GameObject::Create("root");
    }
    void TearDown() override { scene.reset(); }

    // Places the object before the sprite is added and sized; w and h are in the object's own
    // units, so scales above it still apply.
    UISprite* Widget(const char* name, GameObject* parent, int w, int h, Vector3 at) {
        GameObject* object = GameObject::Create(name, parent);
        object->SetLocalPosition(at);
        auto* widget = object->AddComponent<UISprite>();
        widget->SetDimensions(w, h);
        return widget;
    }
    // Builds four equal rows, 50 apart. A row reaches from x = -95, the icon's left edge, to 110,
    // the cell's right edge, and 20 up and down from its holder. In the list's space the bounds
    // are thus x -95 to 110 and y -170 to 20; the view sees them 100 higher. The cases below are
    // chosen against these edges.
    Tree Build() {
        Tree t{};
        t.view = GameObject::Create("view", root);
        t.list = GameObject::Create("list", t.view);
        t.list->SetLocalPosition({0.f, 100.f, 0.f});
        for (int i = 0; i < 4; ++i) {
            GameObject* holder = GameObject::Create("holder", t.list);
            holder->SetLocalPosition({0.f, -50.f * static_cast<float>(i), 0.f});
            GameObject* row = GameObject::Create("row", holder);
            UISprite* cell = Widget("cell", row, 200, 40, {10.f, 0.f, 0.f});
            Widget("icon", row, 30, 30, {-80.f, 0.f, 0.f});
            if (i == 0) {
                t.holder = holder;
                t.cell = cell->GetGameObject();
            }
            if (i == 1) t.other = holder;
            if (i == 3) t.last = holder;
        }
        // The frame hangs on the root and not on the view, so it does not count towards the list's
        // bounds and needs destroying on its own.
        t.frame = Widget("frame", root, 400, 400, {500.f, 0.f, 0.f})->GetGameObject();
        return t;
    }

    std::unique_ptr<Scene> scene;
    GameObject* root = nullptr;
};

// After each kind of change below a list whose every level was measured before, a measure
// of each level answers what carrying every corner afresh answers; each change is one the
// old measure does not survive.
TEST_F(WidgetBounds, EveryChangeThatPlacesAWidgetRenewsTheMeasureOfEachLevelAbove) {
    struct Case {
        const char* what;
        void (*change)(Tree& t);
    };
    const Case cases[] = {
        {"a cell widens", [](Tree& t) { t.cell->GetComponent<UIWidget>()->width(900); }},
        {"a cell grows taller", [](Tree& t) { t.cell->GetComponent<UIWidget>()->height(300); }},
        {"a cell's pivot changes alone",
         [](Tree& t) { t.cell->GetComponent<UIWidget>()->pivot(Pivot::TopLeft); }},
        {"a cell moves within its row",
         [](Tree& t) {
             t.cell->SetLocalPosition({-300.f, 0.f, 0.f});
         }},
        {"a cell is placed by its world position",
         [](Tree& t) {
             // Written through the world position instead of the local one, a second way of moving
             // that must reach the kept measures too.
             t.cell->SetPosition(t.cell->Position() + Vector3{0.f, 250.f, 0.f});
         }},
        {"a holder moves",
         [](Tree& t) {
             t.holder->SetLocalPosition({0.f, 400.f, 0.f});
         }},
        {"a row is scaled",
         [](Tree& t) {
             t.cell->Parent()->SetLocalScale({3.f, 2.f, 1.f});
         }},
        {"a row is mirrored",
         [](Tree& t) {
             // A mirrored row reaches from -110 to 95 instead of -95 to 110. The other rows hold
             // the right edge at 110, so the list grows to the left only.
             t.cell->Parent()->SetLocalScale({-1.f, 1.f, 1.f});
         }},
        {"a row turns",
         [](Tree& t) {
             t.cell->Parent()->SetLocalEulerAngles({0.f, 0.f, 30.f});
         }},
        {"a cell within a turned row grows",
         [](Tree& t) {
             // The holder is turned and measured first, so that the width changes under a turn the
             // kept measure has already taken in.
             t.holder->SetLocalEulerAngles({0.f, 0.f, 45.f});
             (void)CalculateRelativeWidgetBounds(*t.view);
             t.cell->GetComponent<UIWidget>()->width(700);
         }},
        {"a cell is anchored to a frame outside the list",
         [](Tree& t) {
             auto* widget = t.cell->GetComponent<UIWidget>();
             widget->SetAnchor(t.frame);
         }},
        {"the frame an anchored cell follows grows",
         [](Tree& t) {
             auto* widget = t.cell->GetComponent<UIWidget>();
             widget->SetAnchor(t.frame);
             (void)CalculateRelativeWidgetBounds(*t.view);
             t.frame->GetComponent<UIWidget>()->width(1200);
             // No frame runs in this test, so the anchors are brought up to date by hand;
             // otherwise the cell would keep the frame's old size.
             widget->UpdateAnchors();
         }},
        {"a cell is hidden", [](Tree& t) { t.cell->SetActive(false); }},
        {"a hidden row is shown after a cell in it grew",
         [](Tree& t) {
             t.holder->SetActive(false);
             (void)CalculateRelativeWidgetBounds(*t.view);
             // The cell grows while its row is hidden and a measure is taken in between. That
             // measure rightly leaves the row out, but it must not use up the news of the growth,
             // which counts once the row is shown again.
             t.cell->GetComponent<UIWidget>()->width(1000);
             (void)CalculateRelativeWidgetBounds(*t.view);
             t.holder->SetActive(true);
         }},
        {"a widget is added to a bare row object",
         [](Tree& t) { t.cell->Parent()->AddComponent<UISprite>()->SetDimensions(800, 10); }},
        {"a cell's widget is destroyed",
         [](Tree& t) { Object::DestroyImmediate(t.cell->GetComponent<UIWidget>()); }},
        {"a child with a widget is added to a row",
         [](Tree& t) {
             GameObject* added = GameObject::Create("added", t.cell->Parent());
             // Far below the rows, so the new child moves the list's bottom edge.
             added->SetLocalPosition({0.f, -700.f, 0.f});
             added->AddComponent<UISprite>();
         }},
        {"a holder is destroyed", [](Tree& t) { Object::DestroyImmediate(t.holder); }},
        {"a cell moves to another row", [](Tree& t) { t.cell->SetParent(t.other->Child(0)); }},
        {"a cell moves out of the list", [](Tree& t) { t.cell->SetParent(t.frame); }},
        // Every row reaches the list's left and right edges, the last one alone its bottom.
        {"the row alone on an edge moves inwards",
         [](Tree& t) {
             // The bottom edge was held by this row alone, at -170. With the row at -60 the edge
             // falls back to the third row, -100 - 20 = -120, which cannot be known without
             // looking at the other rows again.
             t.last->SetLocalPosition({0.f, -60.f, 0.f});
         }},
        {"a row sharing an edge moves off it and widens the other side",
         [](Tree& t) {
             // The right edge goes from 110 to 115 while the left stays at -95, because the other
             // rows still reach it.
             t.other->SetLocalPosition({5.f, -50.f, 0.f});
         }},
        {"the row alone on an edge is hidden", [](Tree& t) { t.last->SetActive(false); }},
        {"the row on an edge is mirrored",
         [](Tree& t) {
             t.last->SetLocalScale({-1.f, 1.f, 1.f});
         }},
        {"the row on an edge turns",
         [](Tree& t) {
             // Turned by 90 degrees the row stands upright and reaches 95 below its holder, where
             // the icon ends up, so the bottom edge goes from -170 to -245.
             t.last->SetLocalEulerAngles({0.f, 0.f, 90.f});
         }},
        {"rows move in and out across measures",
         [](Tree& t) {
             // The last row leaves the bottom edge, returns far beyond it and leaves again, with
             // measures between the steps. In the end the third row holds the edge at -120, so an
             // extreme remembered from an earlier step would be wrong.
             t.last->SetLocalPosition({0.f, -60.f, 0.f});
             (void)CalculateRelativeWidgetBounds(*t.view);
             t.last->SetLocalPosition({0.f, -400.f, 0.f});
             t.other->SetLocalPosition({0.f, -30.f, 0.f});
             (void)CalculateRelativeWidgetBounds(*t.view);
             t.last->SetLocalPosition({0.f, -90.f, 0.f});
         }},
        {"a hidden row is shown after its list was measured whole",
         [](Tree& t) {
             t.last->SetActive(false);
             (void)CalculateRelativeWidgetBounds(*t.view);
             // The list object, bare until now, gets a widget of its own. It lies inside the first
             // row's area, so it leaves the bounds alone and changes only what the list has to
             // measure.
             t.list->AddComponent<UISprite>()->SetDimensions(10, 10);
             (void)CalculateRelativeWidgetBounds(*t.view);
             t.last->SetActive(true);
             t.other->SetLocalPosition({0.f, -500.f, 0.f});
         }},
        {"a measured holder is copied in",
         [](Tree& t) {
             // Copies a holder that has been measured already and then moves the copy: its top
             // edge belongs at 620, not where the source was measured.
             Object::Instantiate(*t.holder, t.list)->SetLocalPosition({0.f, 600.f, 0.f});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh tree for each case, so that no change builds on the one before.
        Tree t = Build();
        // Held as Ref and not as plain pointers, because some cases destroy a level; Get() then
        // gives null and the comparison below skips it.
        const Ref<GameObject> levels[] = {t.view, t.list, t.holder, t.cell->Parent(), t.cell};
        // Measures the levels once before the change, so that each has an old result which could
        // wrongly survive, and shows that the measure agrees with the reference to begin with.
        for (const Ref<GameObject>& level : levels)
            ASSERT_EQ(CalculateRelativeWidgetBounds(*level.Get()), Walked(*level.Get()));
        const Rect before = CalculateRelativeWidgetBounds(*t.view);

        c.change(t);
        // Guards the case itself: if the change did not alter the bounds, an outdated measure
        // would pass the comparison unnoticed.
        ASSERT_FALSE(Walked(*t.view) == before) << "the change leaves the list's bounds as they were";
        for (const Ref<GameObject>& level : levels) {
            if (const GameObject* object = level.Get()) {
                // An expectation, so the remaining levels are still checked after a failure and
                // the message names the level that went wrong.
                EXPECT_EQ(CalculateRelativeWidgetBounds(*object), Walked(*object)) << object->Name();
            }
        }
        // Both children of the root have to go before the next case. A cell that was moved under
        // the frame goes with the frame.
        Object::DestroyImmediate(t.view);
        Object::DestroyImmediate(t.frame);
    }
}

TEST_F(WidgetBounds, AnInactiveObjectOrOneWithoutWidgetsMeasuresEmpty) {
    Tree t = Build();
    GameObject* bare = GameObject::Create("bare", t.list);
    // Has a place but no widget, and a bare position adds nothing to the bounds.
    GameObject::Create("child", bare)->SetLocalPosition({40.f, 40.f, 0.f});
    EXPECT_EQ(CalculateRelativeWidgetBounds(*bare), Rect{});
    (void)CalculateRelativeWidgetBounds(*t.view);
    // The list's own flag stays on; it is inactive through its parent. The view was measured just
    // before, so the empty answer cannot come from the kept result.
    t.view->SetActive(false);
    EXPECT_EQ(CalculateRelativeWidgetBounds(*t.list), Rect{});
    // Shown again, the list has to measure whole and not keep the empty answer it gave while
    // hidden.
    t.view->SetActive(true);
    EXPECT_EQ(CalculateRelativeWidgetBounds(*t.list), Walked(*t.list));
}

} // namespace
} // namespace Vek::Engine
