// The second tournament's support ranking: backgrounds and fonts by rank, "9999+" from
// 10,000 on, the bets left in the final with limits 3 and 1, and a ranking longer than
// the window under a finger, each row with its player's portrait.

#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "pvp/tournamentex/model/GlobalPVPExService.h"
#include "pvp/tournamentex/view/GlobalPVPExSupportRankCell.h"
#include "pvp/tournamentex/view/GlobalPVPExSupportRankView.h"
#include "pvp/tournamentex/view/GlobalPVPExViewPorts.h"
#include "tests/ui/FingerDrag.h"
#include "widgets/icons/CommonPlayer.h"

#include "TournamentExViewKit.h"

namespace Vek::Module::NationWar {
namespace {

// Ranks are counted from zero: 0, 1 and 2 each have a background of their own, numbered 2, 1 and 3
// in the sprite names, and rank 3 gets the plain ItemBg0. Four digits are still written out, so
// 9999 is shown as it is while 12345 becomes "9999+".
TEST(GlobalPVPExSupportRankCellTest, ThePodiumHasItsOwnBackgroundsAndBigCountsAreCapped) {
    EXPECT_STREQ(GlobalPVPExSupportRankCell::Background(0), "T_CommonUI_List_ItemBg2");
    EXPECT_STREQ(GlobalPVPExSupportRankCell::Background(1), "T_CommonUI_List_ItemBg1");
    EXPECT_STREQ(GlobalPVPExSupportRankCell::Background(2), "T_CommonUI_List_ItemBg3");
    EXPECT_STREQ(GlobalPVPExSupportRankCell::Background(3), "T_CommonUI_List_ItemBg0");
    EXPECT_EQ(GlobalPVPExSupportRankCell::Count(9999), "9999");
    EXPECT_EQ(GlobalPVPExSupportRankCell::Count(12345), "9999+");
}

TEST(GlobalPVPExSupportRankViewTest, TheRankingListsEveryPlayerAndTheBetsLeftOfTheStage) {
    GlobalPVPExService service;
    // The bet limits come through this port. It answers only the quiz constant, with {3, 1}, and
    // gives an empty list for every other id.
    service.ports.constant = [](int id) {
        return id == GlobalPVPExService::kQuizMaxConst ? std::vector<int>{3, 1} : std::vector<int>{};
    };
    Engine::Scene scene;
    scene.MakeActive();
    // The ports object is global and this lambda refers to a local service, so the test has to
    // reset the ports before it returns.
    GlobalPVPExViewPorts::Current().service = [&service] { return &service; };
    for (std::uint32_t id = 1; id <= 4; ++id) {
        auto player = std::make_shared<CommonUI::CommonPlayer>();
        player->playerId = id;
        // Player 1 gets 12345 and players 2 to 4 get 8, 7 and 6. The list is therefore already in
        // descending order, and cells[0] belongs to the player whose count is capped.
        player->params2 = id == 1 ? 12345 : 10 - id;
        service.model.supportRankPlayers.push_back(player);
    }
    service.model.supportRankType = GlobalPVPExModel::SUPPORT_TYPE_QUIZ;
    // The stage selects the entry of {3, 1}: STAGE2 takes the second one, a limit of 1.
    service.model.stage = GlobalPVPExModel::STAGE2;
    Engine::GameObject* window = InstantiateTournamentExWindow("GlobalPVPExSupportRank");
    ASSERT_NE(window, nullptr);
    window->SetActive(true);
    scene.RunFrame();
    auto* view = window->GetComponent<GlobalPVPExSupportRankView>();
    ASSERT_NE(view, nullptr);
    view->InitView();
    const auto cells = window->FindChild("scrollView/scrollPanel")->Children();
    ASSERT_EQ(cells.size(), 4u);
    const auto text = [](Engine::GameObject* cell, const char* path) {
        return cell->FindChild(path)->GetComponent<Engine::UILabel>()->text();
    };
    EXPECT_EQ(text(cells[0], "countLabel"), "9999+");
    // The index is zero-based, so cells[2] is the third rank and shows numberFont2, while the
    // fourth falls back to numberFont1.
    EXPECT_TRUE(cells[2]->FindChild("numberFont2")->ActiveSelf());
    EXPECT_TRUE(cells[3]->FindChild("numberFont1")->ActiveSelf()) << "rank 4 uses the first font";
    // The test records no bets, so the whole limit of 1 is left. The label joins two separately
    // coloured pieces, the caption and the number.
    EXPECT_EQ(text(window, "infoLabel"), Coloured("d7bd70", TournamentText(194)) + Coloured("11d311", "1"))
        << "the final allows one bet";
    Engine::Object::DestroyImmediate(window);
    GlobalPVPExViewPorts::Current() = {};
}

TEST(GlobalPVPExSupportRankViewTest, AFingerScrollsARankingLongerThanTheWindowAndRowsShowPortraits) {
    GlobalPVPExService service;
    Engine::Scene scene;
    scene.MakeActive();
    const Vek::Testing::FingerScreen screen;
    GlobalPVPExViewPorts::Current().service = [&service] { return &service; };
    constexpr std::uint32_t kPlayers = 12;
    for (std::uint32_t id = 1; id <= kPlayers; ++id) {
        auto player = std::make_shared<CommonUI::CommonPlayer>();
        player->playerId = id;
        // Sex alternates with the id. Row 4 holds player 5, and 5 % 2 = 1 gives the portrait
        // T_PlayerIcon_1 expected below.
        player->sex = static_cast<int>(id % 2);
        player->level = static_cast<int>(20 + id);
        service.model.supportRankPlayers.push_back(player);
    }
    Engine::GameObject* window = screen.Hold(InstantiateTournamentExWindow("GlobalPVPExSupportRank"));
    ASSERT_NE(window, nullptr);
    window->SetActive(true);
    scene.RunFrame();
    window->GetComponent<GlobalPVPExSupportRankView>()->InitView();
    const auto rows = window->FindChild("scrollView/scrollPanel")->Children();
    ASSERT_EQ(rows.size(), std::size_t{kPlayers});
    EXPECT_EQ(rows[4]->FindChild("playerIcon")->GetComponent<Engine::UISprite>()->spriteName,
              "T_PlayerIcon_1");

    auto* panel = window->FindChild("scrollView/scrollPanel")->GetComponent<Engine::UIPanel>();
    ASSERT_NE(panel, nullptr) << "the ranking is clipped to its view";
    // The last row has to start outside the clip area, otherwise its visibility after the drag
    // would prove nothing.
    EXPECT_FALSE(panel->IsVisible(rows.back()->Position()));
    // The stroke starts on the third row and moves along y only. The check below asks for more
    // than 300 of the 500 units, which leaves some slack.
    const auto stroke = Vek::Testing::FingerScreen::Drag(rows[2], {0.f, -500.f});
    EXPECT_LT(stroke.lifted.y, -300.f);
    EXPECT_TRUE(panel->IsVisible(rows.back()->Position())) << "the last player comes into view";
    Engine::Object::DestroyImmediate(window);
    GlobalPVPExViewPorts::Current() = {};
}

} // namespace
} // namespace Vek::Module::NationWar
