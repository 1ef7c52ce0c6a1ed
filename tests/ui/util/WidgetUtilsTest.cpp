/*
 * Checks the small helpers for laying out, searching, stacking, tweening and building widgets,
 * plus copying text through the Java bridge. The widget tests work on a bare scene with one root
 * object and never run a frame, so what they check is the direct effect of each call. The
 * clipboard test needs no scene and replaces a shared message hook, which it puts back at the end.
 */
#include "engine/device/JavaBridge.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "ui/util/ClassUtil.h"
#include "ui/util/LabelBuilder.h"
#include "ui/util/NewQuxoTools.h"
#include "ui/util/QuxoUtil.h"
#include "ui/util/TransformUtils.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace Vek::Utils {
namespace {

using Engine::GameObject;
using Engine::UIWidget;

class WidgetUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        root = GameObject::Create("root");
    }
    // Without a parent the widget goes under root. Names may repeat, as the tests work with the
    // returned pointers.
    UIWidget* Widget(const std::string& name, int width, Engine::Pivot pivot, GameObject* parent = nullptr) {
        auto* w = GameObject::Create(name, parent ? parent : root)->AddComponent<UIWidget>();
        w->width(width);
        w->pivot(pivot);
        return w;
    }

    std::unique_ptr<Engine::Scene> scene;
    GameObject* root = nullptr;
};

// Cells of 100, 50 and 100 with a gap of 10 are laid from the left edge, and the pivot decides
// which point of a cell gets the x. From 0, the left edges are 0, 110 and 170, and the centres 50,
// 110 + 25 = 135 and 170 + 50 = 220. With a right pivot and a start of 10, the right edges are
// 110, 170 and 280.
TEST_F(WidgetUtilsTest, RowLayoutByPivot) {
    using P = Engine::Pivot;
    struct Case {
        P pivot;
        int left;
        std::vector<float> xs;
    };
    const Case cases[] = {
        {P::Center, 0, {50, 135, 220}},
        {P::Left, 0, {0, 110, 170}},
        {P::BottomRight, 10, {110, 170, 280}},
    };
    for (const Case& c : cases) {
        std::vector<UIWidget*> row{Widget("a", 100, c.pivot), Widget("b", 50, c.pivot),
                                   Widget("c", 100, c.pivot)};
        row[0]->GetGameObject()->SetLocalPosition({7, 8, 9});
        TransformUtils::HorizonQueueAlignLeft(row, 0, 3, 10, c.left);
        for (std::size_t i = 0; i < row.size(); ++i)
            EXPECT_EQ(row[i]->GetGameObject()->LocalPosition().x, c.xs[i]) << i;
        EXPECT_EQ(row[0]->GetGameObject()->LocalPosition().y, 8); // only x moves
    }
    std::vector<UIWidget*> row{Widget("a", 100, P::Center), Widget("b", 50, P::Center),
                               Widget("c", 100, P::Center)};
    // The row is 100 + 10 + 50 + 10 + 100 = 270 wide, so it starts at -135. The centres follow at
    // -135 + 50 = -85, then 0 and 85.
    TransformUtils::HorizonQueueAlignCenter(row, 0, 3, 10, 0);
    EXPECT_EQ(row[0]->GetGameObject()->LocalPosition().x, -85);
    EXPECT_EQ(row[1]->GetGameObject()->LocalPosition().x, 0);
    EXPECT_EQ(row[2]->GetGameObject()->LocalPosition().x, 85);
}

TEST_F(WidgetUtilsTest, SearchesStartWithTheObjectItself) {
    // Gives root the same name as the deepest object, so the first search shows that the start
    // object is tested before its children, and the search from a shows that it goes down more
    // than one level.
    root->SetName("x");
    GameObject* a = GameObject::Create("a", root);
    GameObject* deep = GameObject::Create("x", GameObject::Create("b", a));
    GameObject* second = GameObject::Create("y", root);
    EXPECT_EQ(TransformUtils::FindInChild(root, "x"), root);
    EXPECT_EQ(TransformUtils::FindInChild(a, "x"), deep);
    EXPECT_EQ(TransformUtils::FindInChild(root, "y"), second);
    EXPECT_EQ(TransformUtils::FindInChild(root, "none"), nullptr);
    // The widget on deep lies three levels down and the one on second only one. Deep is still
    // found first, because the branch of a is searched to its end before the next child of root.
    auto* inDeep = deep->AddComponent<UIWidget>();
    second->AddComponent<UIWidget>();
    EXPECT_EQ(TransformUtils::GetComponentInChild<UIWidget>(root), inDeep); // depth first, in child order

    // The layer change covers a and what lies below it, two levels down here, and leaves the
    // parent as it was.
    ComponentUtils::ChangeLayer(a, 5);
    EXPECT_EQ(deep->Layer(), 5);
    EXPECT_EQ(root->Layer(), 0);
    // An existing component is returned as it is; a has none yet, so one is added.
    EXPECT_EQ(GetOrAddComponent<UIWidget>(deep), inDeep);
    EXPECT_NE(GetOrAddComponent<UIWidget>(a), nullptr);

    TransformUtils::ToLocalPositionXZ(a, 1, 3);
    TransformUtils::ToLocalScaleY(a, 2);
    EXPECT_EQ(a->LocalPosition().x, 1);
    EXPECT_EQ(a->LocalPosition().z, 3);
    EXPECT_EQ(a->LocalScale().y, 2);
    EXPECT_EQ(a->LocalScale().x, 1);
}

// The highest widget gets the lowest depth, and each one below it gets 2 more. In the first case
// the stack starts at 5, the lowest depth present: height 100 gets 5, height 50 gets 7 and height
// 0 gets 9.
TEST_F(WidgetUtilsTest, SortDepthRestacksByHeight) {
    struct Case {
        std::vector<int> depths;
        std::vector<float> heights;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {{5, 9, 7}, {0, 100, 50}, {9, 5, 7}},
        {{1200, 1500, 1100}, {10, 20, 30}, {1004, 1002, 1000}}, // above 1000: the stack starts at 1000
    };
    for (const Case& c : cases) {
        // SortDepth is given this list, while the checks go through widgets, which keeps the order
        // of the case even if the sorted list is rearranged.
        std::vector<Engine::Component*> components;
        std::vector<UIWidget*> widgets;
        for (std::size_t i = 0; i < c.depths.size(); ++i) {
            UIWidget* w = Widget("w", 10, Engine::Pivot::Center);
            w->depth(c.depths[i]);
            w->GetGameObject()->SetLocalPosition({0, c.heights[i], 0});
            widgets.push_back(w);
            components.push_back(w);
        }
        // Starts one above its parent. In the second case the parent goes from 1200 to 1004, so
        // the child has to go from 1201 to 1005.
        auto* child = Widget("child", 10, Engine::Pivot::Center, widgets[0]->GetGameObject());
        child->depth(c.depths[0] + 1);
        QuxoUtil::SortDepth(components, 2);
        for (std::size_t i = 0; i < widgets.size(); ++i) EXPECT_EQ(widgets[i]->depth(), c.expected[i]) << i;
        EXPECT_EQ(child->depth(), c.expected[0] + 1); // children keep their offset
    }
}

// The next depth is two above the highest panel found. With no panel at all, the object form gives
// 1 and the empty map gives 2.
TEST_F(WidgetUtilsTest, PanelDepths) {
    EXPECT_EQ(QuxoUtil::CalculateNextUIPanelDepth(root, true), 1);
    EXPECT_EQ(QuxoUtil::CalculateNextUIPanelDepth(std::map<int, GameObject*>{}), 2);
    GameObject* window = GameObject::Create("win", root);
    window->AddComponent<Engine::UIPanel>()->depth(4);
    GameObject* hidden = GameObject::Create("hidden", window);
    hidden->AddComponent<Engine::UIPanel>()->depth(9);
    hidden->SetActive(false);
    // The flag decides whether inactive panels count: without them the highest is 4, giving 6;
    // with them it is 9, giving 11.
    EXPECT_EQ(QuxoUtil::CalculateNextUIPanelDepth(window, false), 6);
    EXPECT_EQ(QuxoUtil::CalculateNextUIPanelDepth(window, true), 11);

    GameObject* closed = GameObject::Create("closed", root);
    closed->AddComponent<Engine::UIPanel>()->depth(50);
    closed->SetActive(false);
    // The closed window is passed over, or its depth of 50 would give 52, and the null entry is
    // skipped. The hidden panel inside the open window does count, hence 9 + 2 = 11.
    std::map<int, GameObject*> windows{{1, window}, {2, closed}, {3, nullptr}};
    EXPECT_EQ(QuxoUtil::CalculateNextUIPanelDepth(windows), 11);
    // Adding follows the same choice of windows: 4 and 9 in the open one become 14 and 19, and the
    // closed one keeps 50.
    QuxoUtil::AddUIPanelDepth(windows, 10);
    EXPECT_EQ(window->GetComponent<Engine::UIPanel>()->depth(), 14);
    EXPECT_EQ(hidden->GetComponent<Engine::UIPanel>()->depth(), 19);
    EXPECT_EQ(closed->GetComponent<Engine::UIPanel>()->depth(), 50);
}

// The first two arguments add up to the time a tween ends: 1.0 for the position, 1.5 for alpha and
// 1.5 for scale. OnComplete attaches its callback to the latest one and closes the chain to
// further tweens. The negative last argument of AlphaTo makes it start from the widget's current
// alpha, 0.25.
TEST_F(WidgetUtilsTest, TweenBuilderHooksTheLastEndingTween) {
    GameObject* object = GameObject::Create("tweened", root);
    object->AddComponent<UIWidget>()->alpha(0.25f);
    int done = 0;
    QuxoUtil::BuildTween(object)
        .PositionTo(0.5f, 0.5f, {1, 2, 3})
        .AlphaTo(0.f, 1.5f, 1.f, -1.f)
        .ScaleTo(1.f, 0.5f, 2.f, 0.f)
        .OnComplete([&] { ++done; })
        .PositionTo(5.f, 5.f, {0, 0, 0});
    auto tweens = object->GetComponents<Engine::UITweener>();
    ASSERT_EQ(tweens.size(), 3u); // nothing added after the hook
    EXPECT_TRUE(tweens[0]->onFinished.empty());
    ASSERT_EQ(tweens[1]->onFinished.size(), 1u); // 1.5 ties with 1.5: the first wins
    EXPECT_TRUE(tweens[2]->onFinished.empty());
    EXPECT_FLOAT_EQ(object->GetComponent<Engine::TweenAlpha>()->from, 0.25f);
    EXPECT_EQ(object->GetComponent<Engine::TweenScale>()->to.x, 2.f);

    // Stopping disables the tweens and, with true, empties their callbacks, but the components
    // stay on the object.
    QuxoUtil::StopAllTweens(object, true);
    for (auto* tween : object->GetComponents<Engine::UITweener>()) {
        EXPECT_FALSE(tween->Enabled());
        EXPECT_TRUE(tween->onFinished.empty());
    }
    // Clear removes the three stopped tweens at once, without waiting for a frame, so only the new
    // one is counted.
    QuxoUtil::BuildTween(object).Clear().PositionTo(0, 1, {1, 1, 1});
    EXPECT_EQ(object->GetComponents<Engine::UITweener>().size(), 1u);
}

TEST_F(WidgetUtilsTest, LabelBuilderSetsUpAChildLabel) {
    GameObject* anchor = GameObject::Create("anchor", root);
    // Set before the label is built, because the label takes its parent's layer when it is
    // created.
    root->SetLayer(5);
    LabelBuilder& builder = LabelBuilder::BuildLabelText(root);
    EXPECT_FALSE(builder.label->GetGameObject()->ActiveSelf()); // hidden until Get
    Engine::UILabel* label = builder.Size(18)
                                 .Text("hp")
                                 .Pivot(Engine::Pivot::Left)
                                 .leftAnchorTarget(anchor, 4)
                                 .Position(3, 4)
                                 .Outline()
                                 .Get();
    EXPECT_TRUE(label->GetGameObject()->ActiveSelf());
    EXPECT_EQ(label->GetGameObject()->Parent(), root);
    EXPECT_EQ(label->GetGameObject()->Layer(), 5);
    EXPECT_EQ(label->text(), "hp");
    EXPECT_EQ(label->fontSize, 18);
    // The target and its distance are stored as a relative part of 1 and an absolute part of 4, so
    // the distance is not measured from relative 0.
    EXPECT_EQ(label->leftAnchor.relative, 1.f);
    EXPECT_EQ(label->leftAnchor.absolute, 4);
    EXPECT_EQ(label->effectStyle, Engine::UILabel::Effect::Outline);
    EXPECT_EQ(label->GetGameObject()->LocalPosition().y, 4);
}

// The child is created inactive and takes the parent's layer, here 17, so the parent's layer has
// to be set first. BuildLabel names its child the same way but leaves it active, whereas
// BuildLabelText hides it until Get.
TEST_F(WidgetUtilsTest, AHiddenChildIsNamedAfterItsComponentAndTakesTheParentsLayer) {
    root->SetLayer(17);
    auto* sprite = NewQuxoTools::AddChildHide<Engine::UISprite>(root);
    GameObject* child = sprite->GetGameObject();
    EXPECT_EQ(child->Parent(), root);
    EXPECT_EQ(child->Name(), "UISprite");
    EXPECT_FALSE(child->ActiveSelf());
    EXPECT_EQ(child->Layer(), 17);
    EXPECT_EQ(LabelBuilder::BuildLabel(root).label->GetGameObject()->Name(), "UILabel");
    EXPECT_TRUE(LabelBuilder::BuildLabel(root).label->GetGameObject()->ActiveSelf());
}

// Runs once with a working clipboard and once with the Java call made to fail. Either way there is
// one call with the text and one confirmation, so a failure neither escapes nor holds back the
// message.
TEST(CopyUtilTest, CopiesThroughTheClipboardClassAndConfirms) {
    // The confirmation is a system message; here it is only recorded.
    const std::function<void(int)> confirm = CopyUtil::showSysmsg.Plugged();
    for (const bool clipboardFails : {false, true}) {
        // Clears the calls recorded in the previous pass; otherwise the second pass would count
        // two.
        Engine::JavaBridge::Reset();
        if (clipboardFails)
            Engine::JavaBridge::Fail(CopyUtil::kClipboardClass, "SetCopyBufferString", "no clipboard");
        std::vector<int> shown;
        CopyUtil::showSysmsg = [&](int id) { shown.push_back(id); };
        CopyUtil::CopyText("code-123");
        const auto calls = Engine::JavaBridge::CallsTo(CopyUtil::kClipboardClass, "SetCopyBufferString");
        ASSERT_EQ(calls.size(), 1u) << clipboardFails;
        EXPECT_EQ(calls[0].args, std::vector<Engine::JavaValue>{std::string("code-123")});
        EXPECT_EQ(shown, std::vector<int>{CopyUtil::kCopiedMessage}) << clipboardFails;
    }
    // The hook is shared and still holds a lambda that refers to a vector of the finished loop, so
    // it has to be replaced before anything else calls it. The reset after it also drops the
    // planned failure.
    CopyUtil::showSysmsg = confirm;
    Engine::JavaBridge::Reset();
    TextBuilder b;
    // The line ends with a carriage return and a line feed, not a line feed alone.
    EXPECT_EQ(ClassUtil::AppendLineEx(b, "a").Get(), "a\r\n");
}

} // namespace
} // namespace Vek::Utils
