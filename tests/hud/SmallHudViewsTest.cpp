/*
 * Checks two small HUD views on objects built by hand: a strip that scrolls queued texts, and a
 * currency cell that works on its own. Both are driven by running frames, and the cell also by
 * currency signals and press and click calls.
 */
#include "HudTestSupport.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "hud/MoneyItemView.h"
#include "hud/ScrollMessagePanelView.h"

namespace Vek::Module::MainUI::Testing {
namespace {

class SmallHudViewsTest : public HudFixture {
protected:
    ScrollMessagePanelView* Marquee() {
        GameObject* strip = GameObject::Create("Marquee", root);
        // The view is added before its clip and label exist, so it can find them only later. Tests
        // run frames before they ask for its parts.
        auto* view = strip->AddComponent<ScrollMessagePanelView>();
        GameObject* clip = GameObject::Create("Clip", strip);
        auto* panel = clip->AddComponent<Engine::UIPanel>();
        panel->clipping = Engine::UIPanel::Clipping::SoftClip;
        panel->baseClipRegion = {0.f, 0.f, 400.f, 30.f};
        auto* label = GameObject::Create("Label", clip)->AddComponent<Engine::UILabel>();
        label->overflowMethod = Engine::UILabel::Overflow::ResizeFreely;
        return view;
    }
};

TEST_F(SmallHudViewsTest, QueuedMarqueeTextsScrollOneAfterAnotherAndTheStripGoes) {
    ScrollMessagePanelView* marquee = Marquee();
    marquee->texts = {"first", "second", "third"};
    Frame(2);
    ASSERT_TRUE(marquee->IsStartRoll());
    EXPECT_EQ(marquee->Label()->text(), "first");
    EXPECT_TRUE(marquee->ClippingPanel()->Enabled());
    // Starts just outside the right edge and moves left at 200 units per second.
    const float width = static_cast<float>(marquee->Label()->width());
    // The text travels the clip's width of 400 plus its own width, so one pass takes a little over
    // 2 seconds.
    const float seconds = (400.f + width) / 200.f;
    std::vector<std::string> seen{marquee->Label()->text()};
    // The limit of 900 frames allows five seconds for each of the three texts at 60 frames a
    // second, and it ends the loop if the strip never stops.
    for (int i = 0; i < 3 * 60 * 5 && marquee->IsStartRoll(); ++i) {
        Frame();
        if (marquee->IsStartRoll() && marquee->Label()->text() != seen.back())
            seen.push_back(marquee->Label()->text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_FALSE(marquee->IsStartRoll());
    EXPECT_FALSE(marquee->ClippingPanel()->Enabled());
    EXPECT_FALSE(marquee->Label()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(marquee->texts.empty());
    EXPECT_GT(seconds, 2.f);
}

TEST_F(SmallHudViewsTest, AStandAloneCellFollowsItsOwnCurrencyAndOpensWhereItIsBought) {
    Start(DemoBundle({}));
    user.Account.soulGem = 42;
    GameObject* cell = GameObject::Create("SoulGem", root);
    // The label is created before the view because CountLabel is read straight after AddComponent.
    GameObject::Create("Count", cell)->AddComponent<Engine::UILabel>();
    auto* view = cell->AddComponent<MoneyItemView>();
    ASSERT_NE(view->CountLabel(), nullptr);
    Frame();
    EXPECT_EQ(view->CountLabel()->text(), "42");
    // The signal carries the type along with the amount, and a change of gold must not reach this
    // cell. The next one shows 43 although the account still holds 42, so the amount comes from
    // the signal.
    currencyChange.Dispatch(Core::CurrencyType::Gold, 999);
    EXPECT_EQ(view->CountLabel()->text(), "42");
    currencyChange.Dispatch(Core::CurrencyType::SoulGem, 43);
    EXPECT_EQ(view->CountLabel()->text(), "43");

    GameObject* stamina = GameObject::Create("Stamina", root);
    auto* staminaView = stamina->AddComponent<MoneyItemView>();
    Frame();
    // The click follows a complete press and release with frames between them, as a real tap would
    // arrive.
    staminaView->OnPress(true);
    Frame(6);
    staminaView->OnPress(false);
    staminaView->OnClick();
    Frame(3);
    EXPECT_TRUE(menus->CheckMenuVisible(49));
}

} // namespace
} // namespace Vek::Module::MainUI::Testing
