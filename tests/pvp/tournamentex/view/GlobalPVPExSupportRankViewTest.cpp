// The second tournament's support ranking: backgrounds and fonts by rank, "9999+" from
// 10,000 on, and the bets left in the final with limits 3 and 1.

#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "pvp/tournamentex/model/GlobalPVPExService.h"
#include "pvp/tournamentex/view/GlobalPVPExSupportRankCell.h"
#include "pvp/tournamentex/view/GlobalPVPExSupportRankView.h"
#include "pvp/tournamentex/view/GlobalPVPExViewPorts.h"
#include "widgets/icons/CommonPlayer.h"

#include "TournamentExViewKit.h"

namespace Vek::Module::NationWar {
namespace {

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
    service.ports.constant = [](int id) {
        return id == GlobalPVPExService::kQuizMaxConst ? std::vector<int>{3, 1} : std::vector<int>{};
    };
    Engine::Scene scene;
    scene.MakeActive();
    GlobalPVPExViewPorts::Current().service = [&service] { return &service; };
    for (std::uint32_t id = 1; id <= 4; ++id) {
        auto player = std::make_shared<CommonUI::CommonPlayer>();
        player->playerId = id;
        player->params2 = id == 1 ? 12345 : 10 - id;
        service.model.supportRankPlayers.push_back(player);
    }
    service.model.supportRankType = GlobalPVPExModel::SUPPORT_TYPE_QUIZ;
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
    EXPECT_TRUE(cells[2]->FindChild("numberFont2")->ActiveSelf());
    EXPECT_TRUE(cells[3]->FindChild("numberFont1")->ActiveSelf()) << "rank 4 uses the first font";
    EXPECT_EQ(text(window, "infoLabel"), Coloured("d7bd70", TournamentText(194)) + Coloured("11d311", "1"))
        << "the final allows one bet";
    Engine::Object::DestroyImmediate(window);
    GlobalPVPExViewPorts::Current() = {};
}

} // namespace
} // namespace Vek::Module::NationWar
