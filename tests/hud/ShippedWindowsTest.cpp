/*
 * Opens three shipped windows, found by their numbers 46, 125 and 201, and reads the finished
 * objects to see that the given data arrived. Each test triggers its window, lets some frames pass
 * so that the window can build itself, and only then looks into it. The HUD is started once per
 * test in SetUp.
 */
#include "HudTestSupport.h"

#include "engine/ui/UILabel.h"
#include "ui/util/RuleManager.h"
#include "ui/util/Tooltip.h"
#include "ui/util/WarnTip.h"

namespace Vek::Module::MainUI::Testing {
namespace {

// The tooltip, rule and warning-tip windows as shipped: their templates open through
// the window manager and the views find every part they need.
class ShippedWindowsTest : public HudFixture {
protected:
    // Overriding SetUp replaces the base version, so the base is called by hand, and before Start,
    // which works on what it prepares.
    void SetUp() override {
        HudFixture::SetUp();
        Start(DemoBundle({}));
    }
};

TEST_F(ShippedWindowsTest, TooltipShowsItsTextBubbleOverTheTarget) {
    GameObject* target = GameObject::Create("Target", root);
    target->SetLocalPosition({-200.f, -100.f, 0.f});
    target->AddComponent<Engine::UIWidget>()->SetDimensions(120, 40);
    auto data = std::make_shared<Tooltip::StringTooltipData>();
    data->width = 200;
    data->text = "Gold buys stamina.";
    data->Target(target->GetComponent<Engine::UIWidget>());
    Tooltip::TooltipManager tips;
    // The manager opens its window through this pointer, so it is set before ShowTooltip.
    tips.menuManager = menus;
    tips.ShowTooltip(data);
    Frame(3);
    auto* view = dynamic_cast<Tooltip::ToolTipPanelView*>(menus->GetWindow(46));
    ASSERT_NE(view, nullptr);
    UI::MView* bubble = view->SubView(Tooltip::TooltipType::StringTips);
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(bubble->MWidth(), 212);
    // The bubble is 12 wider than the text width of 200 and is centred over the target: -200 +
    // (120 - 212) / 2 = -246.
    EXPECT_EQ(bubble->GetGameObject()->Position().x, -200.f + (120 - 212) / 2);
    EXPECT_FALSE(view->SubView(Tooltip::TooltipType::CartTips)->GetGameObject()->ActiveSelf());
}

TEST_F(ShippedWindowsTest, RuleWindowShowsTitleAndContent) {
    Rule::RuleManager::OpenRule("Stamina", "Buy more with gold.");
    Frame(3);
    UI::Window* window = menus->GetWindow(125);
    ASSERT_NE(window, nullptr);
    // Paths start at the window's own object, and a slash steps down into a child.
    auto text = [&](const char* path) {
        return window->GetGameObject()->FindChild(path)->GetComponent<Engine::UILabel>()->text();
    };
    EXPECT_EQ(text("Title"), "Stamina");
    EXPECT_EQ(text("Scroll/Content"), "Buy more with gold.");
}

TEST_F(ShippedWindowsTest, WarningTipsShowOneLinePerItem) {
    OpenNow(201);
    auto* view = dynamic_cast<WarnTip::WarnTipPanelView*>(menus->GetWindow(201));
    ASSERT_NE(view, nullptr);
    view->updateContent(std::vector<WarnTip::WarnTipItem>{{"Gold", 100, 7}, {"Horse", 1, 4}});
    ASSERT_EQ(view->CellParent()->ChildCount(), 2u);
    // After these frames the line has to be fully opaque, which the alpha of 1 below checks.
    Frame(30);
    auto* line = view->CellParent()->Child(1)->FindChild("Label")->GetComponent<Engine::UILabel>();
    EXPECT_NE(line->text().find("Horse"), std::string::npos);
    EXPECT_EQ(view->CellParent()->Child(1)->GetComponent<Engine::UIWidget>()->alpha(), 1.f);
}

} // namespace
} // namespace Vek::Module::MainUI::Testing
