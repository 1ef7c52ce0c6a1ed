/*
 * Drives the main UI service through signals, server messages and direct calls, then checks what
 * it leaves in the model, what it sends and which signals it raises. A test begins with Start,
 * whose DemoBundle argument holds the stamina price rows as purchase number and price. Deliver
 * plays the server's side, while Sent and sender.frames show what went out. The model is the state
 * these routes share, so a test often presets a count there and looks for the change.
 */
#include "HudTestSupport.h"

#include "proto/C_Player_StaminaBuy_0x23.h"
#include "proto/S_Player_StaminaBuy_0x23.h"
#include "proto/S_Player_Stamina_0x22.h"

namespace Vek::Module::MainUI::Testing {
namespace {

class MainUIServiceTest : public HudFixture {};

// Marks are keyed by menu and kind, as in "12-1" for a red point on menu 12 and "12-5" for the
// word mark on the same menu. Switching a mark off keeps its entry with isShow false, so four
// dispatches leave three entries.
TEST_F(MainUIServiceTest, MarksAreKeptOnePerMenuAndKindAndClearingKeepsTheRecord) {
    Start(DemoBundle({}));
    int refreshes = 0;
    // The signal is reached by name and not through a fixture object, and the listener captures a
    // local by reference. It is therefore removed before the test ends.
    auto id = MainUISignal::updateMarkCells.AddListener([&] { ++refreshes; });
    struct Step {
        std::int32_t menu;
        bool on;
        MenuButtonMark mark;
    };
    for (Step step : {Step{12, true, MenuButtonMark::RedPoint}, Step{12, false, MenuButtonMark::RedPoint},
                      Step{12, true, MenuButtonMark::WordNew}, Step{7, true, MenuButtonMark::RedPoint}})
        hud->MarkSignal().Dispatch(step.menu, step.on, step.mark);
    MainUISignal::updateMarkCells.RemoveListener(id);

    const auto& marks = Model().menuButtonMarkDict;
    ASSERT_EQ(marks.size(), 3u);
    ASSERT_TRUE(marks.contains("12-1"));
    EXPECT_FALSE(marks.at("12-1").isShow);
    EXPECT_EQ(marks.at("12-1").mark, MenuButtonMark::RedPoint);
    ASSERT_TRUE(marks.contains("12-5"));
    EXPECT_TRUE(marks.at("12-5").isShow);
    EXPECT_EQ(marks.at("7-1").menuId, 7);
    // One refresh goes out per dispatch, including the one that only clears a mark.
    EXPECT_EQ(refreshes, 4);
}

// The price for count purchases adds the rows numbered made + 1 to made + count. A number without
// a row adds nothing and does not stop the sum.
TEST_F(MainUIServiceTest, StaminaPriceSumsTheRowsAfterTodaysPurchases) {
    Start(DemoBundle({{1, 10}, {2, 10}, {3, 20}, {5, 80}, {6, 100}}));
    struct Case {
        std::uint32_t made;
        std::int32_t count;
        std::int64_t total;
    };
    // With 2 made and 3 wanted the sum is 20 + 0 + 80 = 100. With 6 made, rows 7 to 10 do not
    // exist and the total is 0. Six from the start cover the whole table: 10 + 10 + 20 + 80 + 100
    // = 220.
    for (Case c : {Case{2, 3, 100}, // rows 3, 4 (missing, adds nothing) and 5
                   Case{0, 1, 10}, Case{0, 0, 0}, Case{5, 1, 100}, Case{6, 4, 0}, Case{0, 6, 220}}) {
        Model().buyStamina_hadBuyCount = c.made;
        EXPECT_EQ(Service().GetTotalStaminaPrice(c.count), c.total)
            << "made " << c.made << " count " << c.count;
    }
}

TEST_F(MainUIServiceTest, FiguresComeFromTheConstantsAndAreZeroWithoutThem) {
    Start(DemoBundle({}));
    EXPECT_EQ(Model().buyStamina_unitCount, 60u);
    EXPECT_EQ(Service().StaminaMax(), 120);
    EXPECT_EQ(Service().StaminaRegainGapCount(), 1);
    EXPECT_EQ(Service().StaminaRegainGapTime(), 300);
    EXPECT_EQ(Service().StaminaMaxBuyCount(), 5);

    // After Cleanup the getters must still be callable: they answer 0 when the constants are gone.
    Service().Cleanup();
    EXPECT_EQ(Model().buyStamina_unitCount, 0u);
    EXPECT_EQ(Service().StaminaMax(), 0);
    EXPECT_EQ(Service().GetTotalStaminaPrice(3), 0);
    // The purchase limit depends on vipStaminaBuyCount, which is emptied separately here; without
    // it the limit reads 0.
    Service().vipStaminaBuyCount = nullptr;
    EXPECT_EQ(Service().StaminaMaxBuyCount(), 0);
}

TEST_F(MainUIServiceTest, PurchaseGoesOutAsOneRequestWithTheCountAndWaitsForNothing) {
    Start(DemoBundle({}));
    Service().SendPlayerStaminaBuy(3);
    auto sent = Sent<Core::PB::C_Player_StaminaBuy_0x23>(0x23);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].count, 3u);
    // Nothing is awaited, so a second request goes out at once.
    packets.OnSendOK(sender.frames[0].id, 0x23, sender.frames[0].generation);
    Service().SendPlayerStamina();
    EXPECT_EQ(sender.frames.size(), 2u);
    // Frames are kept in sending order, so index 1 is the information request that followed the
    // purchase.
    EXPECT_EQ(sender.frames[1].opcode, 0x22);
}

// A result of 0 adds the chosen number to today's purchases, 2 + 3 = 5, and puts the choice back
// to 1. The reply in this test carries only the result, so the number added comes from the model.
TEST_F(MainUIServiceTest, SuccessfulReplyCountsThePurchasesResetsTheChoiceAndClosesTheWindow) {
    Start(DemoBundle({{1, 10}}));
    int updates = 0;
    hud->BuyStaminaUpdate().AddListener([&] { ++updates; });
    OpenNow(49);
    // The counts are set after the window is open, so nothing that opening does to them can
    // disturb the sum.
    Model().buyStamina_hadBuyCount = 2;
    Model().buyStamina_currentBuyCount = 3;

    Core::PB::S_Player_StaminaBuy_0x23 reply;
    reply.result = 0;
    Deliver(std::move(reply));
    // The window is checked only after 30 frames, which leaves time for it to close.
    Frame(30);
    EXPECT_EQ(Model().buyStamina_hadBuyCount, 5u);
    EXPECT_EQ(Model().buyStamina_currentBuyCount, 1u);
    EXPECT_EQ(Model().buyStamina_buyResult, 0u);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(menus->CheckMenuVisible(49));
}

// Any change to the counts here would charge the player for a purchase that did not happen. The
// result code is still stored, the update signal stays silent, and the window closes as it does on
// success.
TEST_F(MainUIServiceTest, FailedReplyKeepsTheCountsAndStillClosesTheWindow) {
    Start(DemoBundle({{1, 10}}));
    int updates = 0;
    hud->BuyStaminaUpdate().AddListener([&] { ++updates; });
    OpenNow(49);
    Model().buyStamina_hadBuyCount = 2;
    Model().buyStamina_currentBuyCount = 3;

    Core::PB::S_Player_StaminaBuy_0x23 reply;
    reply.result = 7;
    Deliver(std::move(reply));
    Frame(30);
    EXPECT_EQ(Model().buyStamina_hadBuyCount, 2u);
    EXPECT_EQ(Model().buyStamina_currentBuyCount, 3u);
    EXPECT_EQ(Model().buyStamina_buyResult, 7u);
    EXPECT_EQ(updates, 0);
    EXPECT_FALSE(menus->CheckMenuVisible(49));
}

// Count and time are optional in the message, and an absent field leaves the model's value alone.
// A time that is present and 0 means regaining has stopped, which differs from no time at all.
TEST_F(MainUIServiceTest, StaminaInfoTakesOnlyTheFieldsPresent) {
    Start(DemoBundle({}));
    int signals = 0;
    auto id = MainUISignal::staminaInfoSignal.AddListener([&] { ++signals; });
    Model().buyStamina_hadBuyCount = 4;

    Core::PB::S_Player_Stamina_0x22 regainStopped;
    regainStopped.time(0);
    Deliver(std::move(regainStopped));
    EXPECT_EQ(Model().buyStamina_hadBuyCount, 4u);
    EXPECT_TRUE(Model().buyStamina_isStopRegain);

    Core::PB::S_Player_Stamina_0x22 both;
    both.count(1);
    both.time(1700000000);
    Deliver(std::move(both));
    EXPECT_EQ(Model().buyStamina_hadBuyCount, 1u);
    EXPECT_FALSE(Model().buyStamina_isStopRegain);
    EXPECT_EQ(Service().StaminaRegainLeftTime(), 1700000000u);

    // An empty message changes neither value but still raises the signal, which makes three
    // signals for three messages.
    Deliver(Core::PB::S_Player_Stamina_0x22{});
    EXPECT_EQ(Model().buyStamina_hadBuyCount, 1u);
    EXPECT_EQ(Service().StaminaRegainLeftTime(), 1700000000u);
    MainUISignal::staminaInfoSignal.RemoveListener(id);
    EXPECT_EQ(signals, 3);
}

// Today's purchases sit at index 7 of the counter list. A shorter list is ignored, and PassDay and
// VipDataChange are read the same way.
TEST_F(MainUIServiceTest, DailyCountersSetTodaysPurchasesFromTheEighthEntryOnly) {
    Start(DemoBundle({}));
    Model().buyStamina_hadBuyCount = 3;
    // Parentheses matter here: this is seven entries of 9, while braces would make a list of the
    // two numbers 7 and 9.
    hud->PassDay().Dispatch(std::vector<std::uint64_t>(7, 9));
    EXPECT_EQ(Model().buyStamina_hadBuyCount, 3u);
    hud->PassDay().Dispatch({});
    EXPECT_EQ(Model().buyStamina_hadBuyCount, 3u);
    hud->VipDataChange().Dispatch({1, 1, 1, 1, 1, 1, 1, 2});
    EXPECT_EQ(Model().buyStamina_hadBuyCount, 2u);
    // The eighth entry is 0 and the ninth is 5. The result 0 shows that the position counts, not
    // the end of the list.
    hud->PassDay().Dispatch({0, 0, 0, 0, 0, 0, 0, 0, 5});
    EXPECT_EQ(Model().buyStamina_hadBuyCount, 0u);
}

// A listener added twice would answer the single dispatch with two refreshes.
TEST_F(MainUIServiceTest, ASecondInitialisationListensOnce) {
    Start(DemoBundle({}));
    Service().Initialize();
    int refreshes = 0;
    auto id = MainUISignal::updateMarkCells.AddListener([&] { ++refreshes; });
    hud->MarkSignal().Dispatch(12, true, MenuButtonMark::RedPoint);
    MainUISignal::updateMarkCells.RemoveListener(id);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(MainUIServiceTest, LogoutForgetsTheDayAndCleanupStopsListening) {
    Start(DemoBundle({}));
    hud->MarkSignal().Dispatch(12, true, MenuButtonMark::RedPoint);
    Model().buyStamina_hadBuyCount = 2;
    Service().ShrinkMainUI(true);
    Service().Logout();
    EXPECT_TRUE(Model().menuButtonMarkDict.empty());
    EXPECT_EQ(Model().buyStamina_hadBuyCount, 0u);
    EXPECT_FALSE(Model().isMainUIShrink);

    Service().Cleanup();
    EXPECT_EQ(Service().Status(), Core::InitState::None);
    // Each of the three routes into the service is tried after Cleanup: a mark signal, a server
    // message and the daily counters. None may change the model that Logout emptied.
    hud->MarkSignal().Dispatch(12, true, MenuButtonMark::RedPoint);
    Core::PB::S_Player_Stamina_0x22 info;
    info.count(4);
    Deliver(std::move(info));
    hud->PassDay().Dispatch({0, 0, 0, 0, 0, 0, 0, 6});
    EXPECT_TRUE(Model().menuButtonMarkDict.empty());
    EXPECT_EQ(Model().buyStamina_hadBuyCount, 0u);
}

} // namespace
} // namespace Vek::Module::MainUI::Testing

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "hud/MenuButtonCell.h"

namespace Vek::Module::MainUI::Testing {
namespace {

// The unnamed namespace reopened above is the same one within this translation unit, so the
// fixture class is still visible.
TEST_F(MainUIServiceTest, AMenuButtonCellIsCopiedUnderItsParentForItsMenu) {
    Start(DemoBundle({}));
    GameObject* shelf = GameObject::Create("Shelf");
    // The inactive shelf keeps the template out of the active scene while the button's own active
    // flag stays on.
    shelf->SetActive(false);
    GameObject* button = GameObject::Create("P_CommonUI_MenuButton", shelf);
    button->AddComponent<Engine::UISprite>();
    GameObject::Create("Name", button)->AddComponent<Engine::UILabel>();
    button->AddComponent<MenuButtonCell>();
    Service().loadTemplate = [&](const std::string& name) {
        return name == button->Name() ? button : nullptr;
    };

    GameObject* parent = GameObject::Create("Prizes", root);
    parent->SetLayer(17);
    GameObject* made = Service().CreateMenuButtonCell(12, "unused", parent, {30.f, -4.f, 0.f});
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Parent(), parent);
    EXPECT_TRUE(made->ActiveSelf());
    // The copy takes the layer of its new parent; the template was never given 17.
    EXPECT_EQ(made->Layer(), 17);
    EXPECT_EQ(made->LocalPosition().x, 30.f);
    auto* cell = made->GetComponent<MenuButtonCell>();
    ASSERT_NE(cell->Config(), nullptr);
    EXPECT_EQ(cell->Config()->menuId, 12);
    EXPECT_EQ(cell->NameLabel()->text(), "Bag");
    // A template that cannot be loaded makes nothing.
    EXPECT_EQ(Service().CreateCommonMenuButton(12, "unused", parent, {}), nullptr);
}

} // namespace
} // namespace Vek::Module::MainUI::Testing
