// The second tournament's hall of kings: eight entries open on term 2 with entries 5-8,
// the left button pages to term 1, a count that does not split into terms is ignored,
// and rank 4 shows rank 3's icon.

#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "pvp/tournament/view/KingPedestal.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "pvp/tournamentex/model/GlobalPVPExService.h"
#include "pvp/tournamentex/view/GlobalPVPExKingHallPlayer.h"
#include "pvp/tournamentex/view/GlobalPVPExKingHallView.h"
#include "pvp/tournamentex/view/GlobalPVPExViewPorts.h"
#include "widgets/icons/CommonPlayer.h"

#include "TournamentExViewKit.h"

namespace Vek::Module::NationWar {
namespace {

// Walks the hall through one continuous run, each step starting from the state the last one left:
// open on the newest term, page back, then lose an entry. Four entries make a term, and a term's
// entries fill pedestals 0 to 3 in list order. The view reads the history list from the service
// behind the port, so the test changes that list and calls UpdateView to make it count.
TEST(GlobalPVPExKingHallViewTest, TheHallOpensOnTheNewestTermAndPagesBack) {
    EXPECT_EQ(KingRankIcon(1), "T_TrialRank_Rank1");
    EXPECT_EQ(KingRankIcon(4), "T_TrialRank_Rank3");
    GlobalPVPExService service;
    Engine::Scene scene;
    scene.MakeActive();
    GlobalPVPExViewPorts::Current().service = [&service] { return &service; };
    // Eight entries make two full terms, k1 to k4 and k5 to k8.
    for (int n = 1; n <= 8; ++n) {
        auto king = std::make_shared<CommonUI::CommonPlayer>();
        king->name = "k" + std::to_string(n);
        service.model.historyPlayers.push_back(king);
    }
    Engine::GameObject* window = InstantiateTournamentExWindow("GlobalPVPExKingHall");
    ASSERT_NE(window, nullptr);
    window->SetActive(true);
    // The frame lets the activated window start before its view is used.
    scene.RunFrame();
    auto* hall = window->GetComponent<GlobalPVPExKingHallView>();
    ASSERT_NE(hall, nullptr);
    const auto name = [window](int pedestal) {
        return window
            ->FindChild("players/player" + std::to_string(pedestal) + "/myNameContainer/heroNameLabel")
            ->GetComponent<Engine::UILabel>()
            ->text();
    };
    hall->UpdateView();
    // 8 / 4 = 2 terms, and term 2 begins at index (2 - 1) * 4 = 4, which is k5.
    EXPECT_EQ(hall->currentTerm, 2);
    EXPECT_EQ(name(0), "k5");
    EXPECT_EQ(name(3), "k8");
    // The king's icon marks the first pedestal and not the second.
    EXPECT_TRUE(window->FindChild("players/player0/kingIcon")->ActiveSelf());
    EXPECT_FALSE(window->FindChild("players/player1/kingIcon")->ActiveSelf());
    // A paging button shows only while there is a term on its side; term 2 of 2 has one to the
    // left and none to the right.
    EXPECT_TRUE(window->FindChild("LeftButton")->ActiveSelf());
    EXPECT_FALSE(window->FindChild("rightButton")->ActiveSelf());
    hall->OnLeftBtnClick();
    EXPECT_EQ(name(0), "k1");
    EXPECT_FALSE(window->FindChild("LeftButton")->ActiveSelf());
    EXPECT_TRUE(window->FindChild("rightButton")->ActiveSelf());
    EXPECT_EQ(window->FindChild("titleLabel")->GetComponent<Engine::UILabel>()->text(),
              TournamentText(116) + "1" + TournamentText(705));
    // Seven is not a multiple of four, so the update leaves the term and the names as paging back
    // had set them.
    service.model.historyPlayers.pop_back();
    hall->UpdateView();
    EXPECT_EQ(hall->currentTerm, 1) << "seven entries do not split into terms";
    EXPECT_EQ(name(0), "k1");
    // The port's function refers to the local service, so the window goes and the port is reset
    // before that service leaves scope.
    Engine::Object::DestroyImmediate(window);
    GlobalPVPExViewPorts::Current() = {};
}

} // namespace
} // namespace Vek::Module::NationWar
