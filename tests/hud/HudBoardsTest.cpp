/*
 * Exercises the boards of the main HUD, menu 4, which appears when the home city, menu 15, is
 * opened below it. The city's row in the fixture's menu table decides which buttons and currencies
 * show, and each test then changes the account, a service callback or a signal and reads the cells
 * again. OpenCity does the shared setup and must run before the board pointers are used. Button
 * placement and the stamina tip are plain functions, so they are tested without a HUD.
 */
#include "HudTestSupport.h"
#include "tests/heroes/window/GuideViewKit.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "hud/MainUIPanelView.h"
#include "hud/MenuBoardPanelView.h"
#include "hud/MenuButtonCell.h"
#include "hud/MoneyBoardPanelView.h"
#include "hud/MoneyCell.h"
#include "hud/SpeedChat.h"
#include "hud/UserBoardPanelView.h"
#include "ui/framework/GuideHooks.h"

#include <algorithm>

namespace Vek::Module::MainUI::Testing {
namespace {

using Engine::Vector3;

// One call of AreaPositions and its answer: the area number, the width and height of each button
// in order, the gap, and the expected centre of each button.
struct Placed {
    int posType;
    std::vector<std::pair<int, int>> sizes;
    int gap;
    std::vector<Vector3> positions;
};

TEST(MenuBoardPlacement, EachAreaFollowsItsRow) {
    // Positions are centres, worked out from half sizes. In area 1 the last button, 100 wide, sits
    // at -50 and the one before it at -(100 + 5 + 40) = -145. In area 3 the second is at -45 - 90
    // + 2 = -133, so the gap plays no part there. In area 5 the width 81 is halved to the whole
    // number 40, and the next centre is 81 + 5 + 40 = 126.
    const std::vector<Placed> cases = {
        // bottom: from the last button leftwards, ending at the container's right edge
        {1, {{80, 80}, {100, 60}}, 5, {{-145, 45, 0}, {-50, 35, 0}}},
        // top: rightwards from the container
        {2, {{80, 80}, {100, 60}}, 5, {{40, -40, 0}, {135, -30, 0}}},
        // left: downwards, each button 2 units over the one above
        {3, {{70, 90}, {70, 90}}, 5, {{35, -45, 0}, {35, -133, 0}}},
        // right: upwards from the last, so the first is on top
        {4, {{60, 80}, {60, 40}}, 5, {{-30, 85, 0}, {-30, 20, 0}}},
        // bottom-left: rightwards, lifted by 10
        {5, {{81, 81}, {80, 80}}, 5, {{40, 50, 0}, {126, 50, 0}}},
        // top-right: leftwards from the container
        {6, {{80, 80}, {100, 100}}, 5, {{-40, -40, 0}, {-135, -50, 0}}},
        // no area
        {7, {{80, 80}}, 5, {{0, 0, 0}}},
    };
    for (const Placed& c : cases) {
        std::vector<Vector3> got = MenuBoardPanelView::AreaPositions(c.posType, c.sizes, c.gap);
        ASSERT_EQ(got.size(), c.positions.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].x, c.positions[i].x) << "area " << c.posType << " button " << i;
            EXPECT_EQ(got[i].y, c.positions[i].y) << "area " << c.posType << " button " << i;
        }
    }
}

class HudBoardsTest : public HudFixture {
protected:
    // Fills the account before opening, so the boards are first drawn with these figures. Only
    // menu 15 is opened here; menu 4 has to become visible by itself within the frames that
    // follow.
    void OpenCity() {
        Start(DemoBundle({}));
        user.Account.level = 37;
        user.Account.vip = 6;
        user.Account.faction = 1;
        user.Account.gold = 1234;
        user.Account.stamina = 95;
        user.Account.iron = 77;
        OpenNow(15);
        Frame(3);
        ASSERT_TRUE(menus->CheckMenuVisible(4));
        hudView = dynamic_cast<MainUIPanelView*>(menus->GetWindow(4));
        ASSERT_NE(hudView, nullptr);
        board = hudView->MenuBoard();
        money = hudView->MoneyBoard();
        ASSERT_NE(board, nullptr);
        ASSERT_NE(money, nullptr);
    }
    // Menu ids in the order the area holds its cells, which makes sorting visible to the tests.
    std::vector<std::int32_t> AreaIds(int posType) const {
        std::vector<std::int32_t> ids;
        for (MenuButtonCell* cell : board->AreaCells(posType)) ids.push_back(cell->Config()->menuId);
        return ids;
    }
    // Returns null when the board has no entry for the currency. A hidden cell is still found, so
    // callers check its active flag.
    MoneyCell* Cell(Core::CurrencyType type) const {
        for (const MoneyCellVO& vo : money->MoneyVOs())
            if (vo.type == type) return vo.moneyCell;
        return nullptr;
    }

    MainUIPanelView* hudView = nullptr;
    MenuBoardPanelView* board = nullptr;
    MoneyBoardPanelView* money = nullptr;
};

TEST_F(HudBoardsTest, TheWindowBelowChoosesTheButtonsAndTheirAreas) {
    OpenCity();
    // One button per row placed 1 to 9, none for the others.
    EXPECT_EQ(board->AllCells().size(), 8u);
    // The place column reads area, then sort id: 40 has 1|1 and 12 has 1|2, so 40 leads although
    // the city lists 12 first.
    EXPECT_EQ(AreaIds(1), (std::vector<std::int32_t>{40, 12})); // by sort id
    EXPECT_EQ(AreaIds(4), (std::vector<std::int32_t>{41, 42}));
    EXPECT_EQ(AreaIds(2), (std::vector<std::int32_t>{43}));
    EXPECT_EQ(AreaIds(5), (std::vector<std::int32_t>{32}));
    EXPECT_EQ(AreaIds(6), (std::vector<std::int32_t>{45}));
    ASSERT_NE(board->FindCell(44), nullptr);
    EXPECT_FALSE(board->FindCell(44)->GetGameObject()->ActiveSelf()); // placed 7: made, never shown
    EXPECT_TRUE(board->HideButton()->ActiveSelf());

    MenuButtonCell* bag = board->FindCell(12);
    EXPECT_EQ(bag->GetGameObject()->Parent(), board->Area(1));
    // Bag is the last of the bottom row, so its centre is half of its 80 units from the right
    // edge; Heroes before it is at -(80 + 5 + 40) = -125.
    EXPECT_EQ(bag->GetGameObject()->LocalPosition().x, -40.f);
    EXPECT_EQ(board->FindCell(40)->GetGameObject()->LocalPosition().x, -125.f);
    EXPECT_EQ(bag->NameLabel()->text(), "Bag");
    EXPECT_EQ(bag->Icon()->spriteName, "I_Bag");
}

TEST_F(HudBoardsTest, OnlyTheChatButtonShowsTheStripAndAnUnknownMenuShowsNothing) {
    OpenCity();
    std::vector<bool> mutes;
    // Each call is recorded in order, so the checks below also prove that nothing was muted or
    // unmuted twice.
    hud->Services().chatAudioMute = [&](bool mute) { mutes.push_back(mute); };
    hud->Services().chatMessages = [](int channel) {
        std::vector<SpeedChatMessage> lines;
        for (int i = 0; i < 4; ++i)
            lines.push_back({channel * 10 + i, channel, false, 2, "c" + std::to_string(channel * 10 + i)});
        return lines;
    };
    // Menu 32 is the chat button, 999 has no row in the menu table, and 44 is placed in area 7,
    // which is not shown.
    board->UpdateView(std::vector<std::int32_t>{32, 999, 44});
    EXPECT_EQ(mutes, std::vector<bool>{false});
    EXPECT_TRUE(board->AreaCells(1).empty());
    EXPECT_EQ(AreaIds(5), (std::vector<std::int32_t>{32}));
    EXPECT_FALSE(board->HideButton()->ActiveSelf()); // bottom-left does not fold
    // The newest three of all channels, newest first; a flag only on world lines.
    ASSERT_EQ(board->SpeedChats().size(), 3u);
    // The ids grow with the channel, 30 to 33 for channel 3, so its last three lines, c33, c32 and
    // c31, are the newest overall and fill the strip.
    EXPECT_NE(board->SpeedChats()[0]->Label()->text().find("c33"), std::string::npos);
    EXPECT_NE(board->SpeedChats()[2]->Label()->text().find("c31"), std::string::npos);
    EXPECT_FALSE(board->SpeedChats()[0]->Icon()->GetGameObject()->ActiveSelf());

    // No list at all hides the buttons but keeps their cells, which is why 32 can still be found
    // afterwards.
    board->UpdateView(std::nullopt);
    EXPECT_EQ(mutes, (std::vector<bool>{false, true}));
    EXPECT_FALSE(board->FindCell(32)->GetGameObject()->ActiveSelf());
}

// Without a guild the guild button opens the guild list; with one, the guild war decides
// what opens.
TEST_F(HudBoardsTest, TheGuildButtonOpensTheListOrLetsTheGuildWarDecide) {
    OpenCity();
    for (const bool inGuild : {false, true}) {
        int warChecks = 0;
        hud->Services().hasGuild = [inGuild] { return inGuild; };
        hud->Services().guildWarCheckOpenMenu = [&] { ++warChecks; };
        // The city lists no guild button, so a loose cell is built by hand. Its manager and
        // services are set before the click that uses them.
        auto* cell = GameObject::Create("Guild")->AddComponent<MenuButtonCell>();
        cell->menuManager = menus;
        cell->services = &hud->Services();
        cell->playAudio = false;
        cell->Config(table->Get(MenuButtonCell::kGuild));
        cell->OnClick();
        Frame(3);
        EXPECT_EQ(warChecks, inGuild ? 1 : 0) << inGuild;
        EXPECT_EQ(menus->CheckMenuVisible(MenuButtonCell::kGuildList), !inGuild) << inGuild;
        // Closed again so that the second pass starts with the list hidden and its visibility
        // check means something.
        menus->CloseMenu(MenuButtonCell::kGuildList);
        Frame(3);
    }
}

TEST_F(HudBoardsTest, FoldingMovesTheBottomAndRightAreasToTheirFoldedPlaces) {
    OpenCity();
    Vector3 unfolded = board->Area(1)->LocalPosition();
    // No frame runs between the click and the checks, so folding has to put the areas in place at
    // once rather than over time.
    board->OnHideButtonClick();
    EXPECT_TRUE(Model().isMainUIShrink);
    EXPECT_EQ(board->Area(1)->LocalPosition().y, -480.f);
    EXPECT_EQ(board->Area(4)->LocalPosition().x, 755.f);
    EXPECT_EQ(board->Area(4)->LocalPosition().y, -190.f);
    EXPECT_EQ(board->HideButton()->LocalEulerAngles().z, 90.f);
    // The fold state survives a re-open of the HUD.
    board->UpdateView(std::vector<std::int32_t>{12});
    EXPECT_EQ(board->Area(1)->LocalPosition().y, -480.f);
    // A second click must bring back exactly the height noted before the first, not merely some
    // unfolded position.
    board->OnHideButtonClick();
    EXPECT_EQ(board->Area(1)->LocalPosition().y, unfolded.y);
    EXPECT_EQ(board->HideButton()->LocalEulerAngles().z, 0.f);
}

TEST_F(HudBoardsTest, AMarkShowsOnlyOnAnUnlockedMenu) {
    OpenCity();
    // ActiveSelf looks at one object's own flag, so both the mark and the parent that holds it
    // have to be on. A button without such a mark cell fails the test instead of passing as
    // hidden.
    auto shown = [&](std::int32_t menuId, MenuButtonMark mark) {
        for (MenuButtonMarkCell* cell : board->FindCell(menuId)->MarkCells())
            if (cell->mark == mark)
                return cell->GetGameObject()->ActiveSelf() && cell->GetGameObject()->Parent()->ActiveSelf();
        ADD_FAILURE() << "no mark cell";
        return false;
    };
    hud->MarkSignal().Dispatch(12, true, MenuButtonMark::RedPoint);
    // The fixture's progress reports lord level 30, below the 60 that menu 43 needs. The account
    // level of 37 set by OpenCity is a separate figure.
    hud->MarkSignal().Dispatch(43, true, MenuButtonMark::RedPoint); // unlocks at level 60
    EXPECT_TRUE(shown(12, MenuButtonMark::RedPoint));
    EXPECT_FALSE(shown(12, MenuButtonMark::WordNew));
    EXPECT_FALSE(shown(43, MenuButtonMark::RedPoint));

    // The mark is not dispatched again: the cell remembered it while the menu was locked, and
    // UpdateMarkCells weighs it anew against the raised level.
    progress.lord = 60;
    board->FindCell(43)->UpdateMarkCells();
    EXPECT_TRUE(shown(43, MenuButtonMark::RedPoint));
    hud->MarkSignal().Dispatch(12, false, MenuButtonMark::RedPoint);
    EXPECT_FALSE(shown(12, MenuButtonMark::RedPoint));
}

TEST_F(HudBoardsTest, MoneyBoardShowsTheListedCurrenciesFromTheListsLastEntryOn) {
    OpenCity(); // money ids 0, 11, 12, -300
    // The last entry of the list is the x of the whole row and not a currency, so -300 moves the
    // container and three cells remain.
    EXPECT_EQ(money->Container()->LocalPosition().x, -300.f);
    std::vector<Core::CurrencyType> shown;
    for (const MoneyCellVO& vo : money->MoneyVOs())
        if (vo.isShowCell) shown.push_back(vo.type);
    EXPECT_EQ(shown, (std::vector<Core::CurrencyType>{Core::CurrencyType::Gold, Core::CurrencyType::Stamina,
                                                      Core::CurrencyType::Iron}));
    // Gold and stamina carry a plus button 41 wide: 130 + 20; gap 10.
    EXPECT_EQ(Cell(Core::CurrencyType::Gold)->GetGameObject()->LocalPosition().x, 0.f);
    // A cell starts where the one before it ends plus the gap: 130 + 20 + 10 = 160. Stamina is as
    // wide as gold, so iron starts at 320.
    EXPECT_EQ(Cell(Core::CurrencyType::Stamina)->GetGameObject()->LocalPosition().x, 160.f);
    EXPECT_EQ(Cell(Core::CurrencyType::Iron)->GetGameObject()->LocalPosition().x, 320.f);
    EXPECT_FALSE(Cell(Core::CurrencyType::Silver)->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Cell(Core::CurrencyType::Gold)->CountLabel()->text(), "1234");
    // The maximum of 120 is constant 20 of the demo bundle.
    EXPECT_EQ(Cell(Core::CurrencyType::Stamina)->CountLabel()->text(), "95/120");
    EXPECT_EQ(Cell(Core::CurrencyType::Iron)->CountLabel()->text(), "77");
}

TEST_F(HudBoardsTest, VouchersShowOnlyWhileThePlayerHoldsSome) {
    OpenCity();
    struct Case {
        std::optional<std::vector<std::int32_t>> ids;
        std::int64_t vouchers;
        bool shown;
        float x;
    };
    // The row takes x 13 from the one-entry list whether or not the voucher cell shows. With an
    // empty or absent list the cell stays hidden even though four vouchers are held, and the row
    // goes back to 0.
    const std::vector<Case> cases = {
        {std::vector<std::int32_t>{13}, 0, false, 13.f},
        {std::vector<std::int32_t>{13}, 4, true, 13.f},
        {std::vector<std::int32_t>{}, 4, false, 0.f},
        {std::nullopt, 4, false, 0.f},
    };
    for (const Case& c : cases) {
        user.Account.voucher = c.vouchers;
        money->UpdateView(c.ids);
        EXPECT_EQ(Cell(Core::CurrencyType::Voucher)->GetGameObject()->ActiveSelf(), c.shown) << c.vouchers;
        EXPECT_EQ(money->Container()->LocalPosition().x, c.x);
    }
}

TEST_F(HudBoardsTest, ACurrencyChangeRefreshesTheFigures) {
    OpenCity();
    user.Account.gold = 2500000;
    // The account is written before the signal goes out, so record and signal agree. 2500000 shows
    // as 250 units of ten thousand followed by text 308, "W".
    currencyChange.Dispatch(Core::CurrencyType::Gold, 2500000);
    EXPECT_EQ(Cell(Core::CurrencyType::Gold)->CountLabel()->text(), "250W");
}

TEST_F(HudBoardsTest, ATouchOnStaminaOpensThePurchaseAndALongPressShowsTheTipInstead) {
    OpenCity();
    MoneyCell* stamina = Cell(Core::CurrencyType::Stamina);
    // OnPress and OnClick are called in the order of a real touch: down, time passes, up, click.
    // Nine frames are too short for a long press, so the click opens menu 49.
    stamina->OnPress(true);
    Frame(9); // 0.15 s
    stamina->OnPress(false);
    stamina->OnClick();
    Frame(3);
    EXPECT_TRUE(menus->CheckMenuVisible(49));
    menus->CloseMenu(49);
    Frame(30);

    // Set before the press, since the tip shows this count against the allowance of 5.
    Model().buyStamina_hadBuyCount = 2;
    stamina->OnPress(true);
    Frame(30); // 0.5 s
    ASSERT_NE(money->TipsBg(), nullptr);
    EXPECT_TRUE(money->TipsBg()->GetGameObject()->ActiveSelf());
    const std::string tip = stamina->tipsLabel->text();
    EXPECT_NE(tip.find("Bought today: [11d311]2/5[-]"), std::string::npos) << tip;
    EXPECT_NE(tip.find(" until full"), std::string::npos) << tip;
    stamina->OnPress(false);
    // The click that follows a long press must be swallowed, or letting go of the tip would open
    // the purchase window as well.
    stamina->OnClick();
    Frame(3);
    EXPECT_FALSE(menus->CheckMenuVisible(49));
    EXPECT_FALSE(money->TipsBg()->GetGameObject()->ActiveSelf());
}

TEST_F(HudBoardsTest, ATouchOnGoldAsksTheVipServiceForItsPanel) {
    OpenCity();
    Cell(Core::CurrencyType::Gold)->OnClick();
    EXPECT_EQ(vipPanelOpens, 1);
    // Silver has no panel to open, so the counter stays at the one call made for gold.
    Cell(Core::CurrencyType::Silver)->OnClick();
    EXPECT_EQ(vipPanelOpens, 1);
}

TEST(StaminaTip, FullStaminaShowsTheFullTextAndNoTimer) {
    std::string text;
    for (auto [key, value] : std::initializer_list<std::pair<const char*, const char*>>{
             {"317", "Bought: "}, {"314", " to full"}, {"318", "Full"}})
        text += std::string(key) + ";" + value + "\n";
    // A plain test has no fixture to load texts for it, so the three keys the tip uses are loaded
    // here as key;value lines.
    Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0, text);
    // The arguments are purchases made, allowance, stamina held, maximum and seconds until full.
    // At 120 of 120 the time is dropped; otherwise 3725 seconds read as 1 hour, 2 minutes and 5
    // seconds.
    EXPECT_EQ(StaminaTipText(1, 4, 120, 120, 0), "Bought: [11d311]1/4[-]\nFull");
    EXPECT_EQ(StaminaTipText(1, 4, 100, 120, 3725), "Bought: [11d311]1/4[-]\n[11d311]01:02:05[-] to full");
}

TEST_F(HudBoardsTest, UserBoardShowsLevelVipAndCountry) {
    OpenCity();
    UserBoardPanelView* userBoard = hudView->UserBoard();
    ASSERT_NE(userBoard, nullptr);
    EXPECT_TRUE(userBoard->GetGameObject()->ActiveSelf());
    EXPECT_EQ(userBoard->LevelLabel()->text(), "37");
    EXPECT_EQ(userBoard->VipLevelLabel()->text(), "V6");
    // Factions count from 0 starting at text 371, so faction 1 is text 372, "Shu".
    EXPECT_EQ(userBoard->CountryLabel()->text(), "Shu");

    // The signal carries no values, so the board reads the account again and the fields have to be
    // written before the dispatch.
    user.Account.level = 38;
    user.Account.faction = 3; // beyond the country names: the label keeps its text
    infoChange.Dispatch();
    EXPECT_EQ(userBoard->LevelLabel()->text(), "38");
    EXPECT_EQ(userBoard->CountryLabel()->text(), "Shu");
}

using Hero::Testing::RecordingGuideScenario;
using Hero::Testing::RecordingGuideView;

TEST_F(HudBoardsTest, AGuideHighlightPointsAtItsMenuButtonUntilTheScenarioEnds) {
    OpenCity();
    // Makes a guide view under the HUD that points at a menu id for a given step and records what
    // is done to it.
    auto pointer = [this](int menuId, int step) {
        auto* view =
            Engine::GameObject::Create("Quide", hudView->GetGameObject())->AddComponent<RecordingGuideView>();
        view->variable = menuId;
        view->step = step;
        return view;
    };
    RecordingGuideView* bag = pointer(12, 1107);
    RecordingGuideView* missing = pointer(999, 1108);
    RecordingGuideScenario scenario;
    scenario.steps = {1107, 1108};
    // Hidden beforehand, so the later check can only pass if setView itself shows the container.
    hudView->PanelContainer()->SetActive(false);
    hudView->setView({bag, missing}, scenario);

    Engine::GameObject* button = board->FindCell(12)->GetGameObject();
    ASSERT_NE(bag->sObject(), nullptr);
    EXPECT_EQ(bag->sObject()->GetGameObject(), button) << "the button's touch ends the step";
    EXPECT_EQ(scenario.bound, (std::vector<int>{1107})) << "a menu without a button binds nothing";
    EXPECT_EQ(missing->sObject(), nullptr);
    EXPECT_TRUE(hudView->PanelContainer()->ActiveSelf()) << "step 1107 unfolds the panels";

    // Only the step that found its button leaves an end callback. Calling it plays the end of the
    // scenario, after which the target component must be gone from the button.
    ASSERT_EQ(scenario.ended.size(), 1u);
    scenario.ended.front()();
    Frame(1);
    EXPECT_EQ(bag->ends, 1);
    EXPECT_EQ(button->GetComponent<UI::ScenarioObject>(), nullptr) << "the guide's target leaves with it";
}

} // namespace
} // namespace Vek::Module::MainUI::Testing
