/*
 * Checks where a tooltip is placed and how the tooltip window is opened, filled and closed.
 * Placement arithmetic is tested directly on static functions of the panel view. The window tests
 * build a template with a single text tip, hand a data record to the manager, run a few frames and
 * then read the sub view that came up. The cart tip is driven straight through its component, with
 * no window around it.
 */
#include "UtilWindowFixture.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/util/Tooltip.h"

namespace Vek::Module::Tooltip {
namespace {

using Engine::GameObject;

// The offset is (target - tip) / 2 in integer arithmetic, so it rounds toward zero on both sides:
// 200 and 81 give 59.5, kept as 59, while 200 and 203 give -1.5, kept as -1. Flooring would turn
// the last into -2 and the 201 case into -1.
TEST(TooltipPlacement, TheTipStartsCentredOverItsTargetTruncatingTowardZero) {
    struct Case {
        int target, tip, dx;
    };
    for (Case c :
         {Case{200, 80, 60}, Case{200, 81, 59}, Case{200, 201, 0}, Case{200, 203, -1}, Case{0, 0, 0}})
        EXPECT_EQ(ToolTipPanelView::OffsetOverTarget(c.target, c.tip), c.dx) << c.target << " " << c.tip;
}

// x is the tip's left edge and the panel is centred on 0, so a 1280 panel spans -640 to 640. The
// highest left edge for a tip of 100 is 640 - 100 = 540, which is where 600 ends up. For a tip of
// 2000 that limit is -1360, below the left limit of -640, and the right limit wins.
TEST(TooltipPlacement, ClampKeepsTheTipInsideThePanelHorizontally) {
    struct Case {
        float x, tipWidth, panel, want;
    };
    for (Case c : {Case{-700, 100, 1280, -640}, Case{-640, 100, 1280, -640}, Case{0, 100, 1280, 0},
                   Case{540, 100, 1280, 540}, Case{600, 100, 1280, 540},
                   Case{600, 2000, 1280, -1360} /* wider than the panel: its right edge is kept */})
        EXPECT_EQ(ToolTipPanelView::ClampX(c.x, c.tipWidth, c.panel), c.want) << c.x;
}

class TooltipWindowTest : public Utils::Testing::UtilWindowFixture {
protected:
    // The base SetUp has to run first, because Template and menus depend on objects it creates.
    // The template is registered as the bare name ToolTipPanel, while row 46 of the menu table
    // holds a path ending in that name. Only a text tip is added, which the cart data test relies
    // on.
    void SetUp() override {
        UtilWindowFixture::SetUp();
        GameObject* t = Template("ToolTipPanel");
        t->AddComponent<ToolTipPanelView>();
        GameObject* tip = GameObject::Create("StringTooltip", t);
        tip->AddComponent<Engine::UIWidget>()->pivot(Engine::Pivot::BottomLeft);
        tip->AddComponent<StringTooltip>();
        auto* bg = GameObject::Create("Bg", tip)->AddComponent<Engine::UISprite>();
        bg->pivot(Engine::Pivot::BottomLeft);
        auto* label = GameObject::Create("Label", tip)->AddComponent<Engine::UILabel>();
        // The label keeps its width and grows in height as the text wraps, so the height of the
        // background can be checked against it.
        label->overflowMethod = Engine::UILabel::Overflow::ResizeHeight;
        manager.menuManager = menus;
    }
    // A target widget of this width at the given world position.
    Engine::UIWidget* Target(float x, float y, int width) {
        GameObject* object = GameObject::Create("Target", root);
        object->SetLocalPosition({x, y, 0});
        auto* widget = object->AddComponent<Engine::UIWidget>();
        widget->SetDimensions(width, 40);
        return widget;
    }
    // Runs three frames after the request, so callers check the window once the manager and the
    // widgets have been updated.
    void Show(std::shared_ptr<ITooltipData> data) {
        manager.ShowTooltip(std::move(data));
        Frame(3);
    }
    // Null when window 46 is not there or its view is of another type, so tests that depend on
    // opening assert on it first.
    ToolTipPanelView* View() { return dynamic_cast<ToolTipPanelView*>(menus->GetWindow(46)); }

    TooltipManager manager;
};

TEST_F(TooltipWindowTest, TextTipSitsAboveItsTargetAndGrowsWithItsText) {
    auto data = std::make_shared<StringTooltipData>();
    data->width = 180;
    data->text = "A rather long line that wraps";
    data->Target(Target(-100, 0, 200));
    Show(data);
    ASSERT_NE(View(), nullptr);
    UI::MView* sub = View()->SubView(TooltipType::StringTips);
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->GetGameObject()->ActiveSelf());
    Engine::UIWidget* bg = sub->GetGameObject()->FindChild("Bg")->GetComponent<Engine::UIWidget>();
    auto* label = sub->GetGameObject()->FindChild("Label")->GetComponent<Engine::UILabel>();
    // The background is 12 wider than the data's width, 180 + 12 = 192, and likewise 12 taller
    // than the label.
    EXPECT_EQ(bg->width(), 192);
    EXPECT_EQ(bg->height(), label->height() + 12);
    EXPECT_EQ(sub->MWidth(), 192);
    // dx = (200 - 192) / 2 = 4; above the target by the tip's height + 10.
    Engine::Vector3 at = sub->GetGameObject()->Position();
    EXPECT_EQ(at.x, -100.f + 4.f);
    EXPECT_EQ(at.y, static_cast<float>(sub->MHeight() + 10));
}

TEST_F(TooltipWindowTest, ATipPastThePanelEdgeIsMovedInsideButNeverVertically) {
    auto data = std::make_shared<StringTooltipData>();
    data->width = 288;
    data->text = "edge";
    data->Target(Target(600, 100, 100));
    Show(data);
    UI::MView* sub = View()->SubView(TooltipType::StringTips);
    // The unclamped x would be 600 + (100 - 300) / 2 = 500, with 300 being 288 + 12. The right
    // limit is 640 - 300 = 340, so the tip moves left while y keeps its usual height above the
    // target.
    EXPECT_EQ(sub->GetGameObject()->LocalPosition().x, 640.f - 300.f);
    EXPECT_EQ(sub->GetGameObject()->LocalPosition().y, 100.f + sub->MHeight() + 10);

    // The same record is shown again with a new target while the window is open, so placement has
    // to be worked out anew. Here x would be -900 - 100 = -1000 and is raised to -640.
    data->Target(Target(-900, 0, 100));
    Show(data);
    EXPECT_EQ(sub->GetGameObject()->LocalPosition().x, -640.f);
}

TEST_F(TooltipWindowTest, AKindWithoutItsSubViewOpensTheWindowWithNothingShown) {
    auto data = std::make_shared<CartTooltipData>();
    data->Target(Target(0, 0, 100));
    Show(data);
    ASSERT_TRUE(menus->CheckMenuVisible(46));
    EXPECT_FALSE(View()->SubView(TooltipType::StringTips)->GetGameObject()->ActiveSelf());
}

TEST_F(TooltipWindowTest, HideClosesOnlyAVisibleTooltip) {
    manager.HideTooltip(); // not open: nothing happens
    Frame();
    EXPECT_FALSE(menus->CheckMenuVisible(46));
    auto data = std::make_shared<StringTooltipData>();
    data->Target(Target(0, 0, 100));
    Show(data);
    manager.HideTooltip();
    // Closing is given thirty frames, half a second on the virtual clock, before visibility is
    // read.
    Frame(30);
    EXPECT_FALSE(menus->CheckMenuVisible(46));
}

// Needs a scene of its own because it does not use the window fixture. No frame is run: the texts
// and the size are already in place when ShowTooltip returns.
TEST(CartTooltipTest, ShowsBothNumbersAndTakesTheBackgroundsSize) {
    Engine::Scene scene;
    scene.MakeActive();
    GameObject* tip = GameObject::Create("CartTooltip");
    tip->AddComponent<Engine::UIWidget>();
    auto* cart = tip->AddComponent<CartTooltip>();
    GameObject::Create("Bg", tip)->AddComponent<Engine::UISprite>()->SetDimensions(160, 60);
    auto* one = GameObject::Create("Label1", tip)->AddComponent<Engine::UILabel>();
    auto* two = GameObject::Create("Label2", tip)->AddComponent<Engine::UILabel>();
    auto data = std::make_shared<CartTooltipData>();
    data->m1 = 12;
    data->m2 = -3;
    cart->ShowTooltip(data);
    EXPECT_EQ(one->text(), "12");
    EXPECT_EQ(two->text(), "-3");
    EXPECT_EQ(cart->MWidth(), 160);
    cart->ShowTooltip(nullptr); // a null record changes nothing
    EXPECT_EQ(one->text(), "12");
}

} // namespace
} // namespace Vek::Module::Tooltip
