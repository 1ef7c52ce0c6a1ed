// The nation-war rank window: the siege board's entry asks for the finish board of the war
// kind and shows the country block in the normal war and the union board otherwise; an
// honour board's entry asks for its leaderboard page and shows the right-hand list, which
// then draws the model's copy of the board; the close button closes the window.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "nationwar/rank/NationWarRankView.h"
#include "nationwar/rank/NationWarRewardPanelView.h"
#include "proto/C_Leadboard_Req_0x600.h"
#include "proto/C_NationWar_FinishBoard_0x841.h"
#include "proto/S_Leadboard_Rank_0x600.h"
#include "proto/S_NationWar_FinishBoard_0x841.h"
#include "social/ranklist/NWRankModel.h"
#include "social/ranklist/NWRightList.h"
#include "social/ranklist/RanklistModel.h"
#include "social/ranklist/RanklistServices.h"
#include "tests/login/LoginTestKit.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

namespace PB = Core::PB;

class NationWarRankViewTest : public Core::Testing::PacketsFixture, public ::testing::Test {
protected:
    NationWarRankViewTest() {
        scene.MakeActive();
        ranking.packetManager = &pm;
        ranking.Initialize();
        services.model = &ranking;
        root = Engine::GameObject::Create("NationWarRank");
        for (const char* part : {"sigeRank", "unionView"}) Engine::GameObject::Create(part, root);
        board = Engine::GameObject::Create("rightList", root)->AddComponent<NWRightList>();
        view = root->AddComponent<NationWarRankView>();
        view->services = &services;
        RewardPanelPorts::Current().closeMenu = [this](int menu) { closed.push_back(menu); };
    }
    ~NationWarRankViewTest() override {
        Engine::GameObject::DestroyImmediate(root);
        RewardPanelPorts::Current() = {};
    }
    bool Shown(const char* part) const { return root->FindChild(part)->ActiveSelf(); }
    // Answers the request in flight, so that the next one goes out.
    void AnswerAll() {
        AckAll();
        Deliver(PB::S_Leadboard_Rank_0x600{});
        Deliver(PB::S_NationWar_FinishBoard_0x841{});
    }

    Engine::Scene scene;
    Ranklist::RanklistModel ranking;
    Ranklist::RanklistServices services;
    Engine::GameObject* root = nullptr;
    NWRightList* board = nullptr;
    NationWarRankView* view = nullptr;
    std::vector<int> closed;
};

TEST_F(NationWarRankViewTest, TheSiegeEntryAsksForTheWarKindsBoardAndAnHonourEntryForItsPage) {
    struct Case {
        std::uint32_t type;
        bool openNW;
        std::int32_t thpRank;
        bool right, siege, unionBoard;
    } const cases[] = {
        {NWRankModel::kSiegeType, true, 0, false, true, false},
        {NWRankModel::kSiegeType, false, 1, false, false, true},
        {11, true, 1, true, false, false},
    };
    for (const Case& c : cases) {
        view->IsOpenNW = c.openNW;
        view->ThpRank = c.thpRank;
        view->OnClickCell(c.type, 4);
        EXPECT_EQ(Shown("rightList"), c.right) << c.type << c.openNW;
        EXPECT_EQ(Shown("sigeRank"), c.siege) << c.type << c.openNW;
        EXPECT_EQ(Shown("unionView"), c.unionBoard) << c.type << c.openNW;
        AnswerAll();
    }
    const auto boards = Sent<PB::C_NationWar_FinishBoard_0x841>();
    ASSERT_EQ(boards.size(), 2u);
    EXPECT_EQ(boards[0]->tyep(), 0u);
    EXPECT_EQ(boards[1]->tyep(), 1u) << "the thousand-people war's board";
    const auto pages = Sent<PB::C_Leadboard_Req_0x600>();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0]->type, 11u);
    EXPECT_EQ(pages[0]->ver, 4u);
    EXPECT_EQ(pages[0]->param(), 1u);
}

TEST_F(NationWarRankViewTest, ANewPageDrawsTheModelsBoardAndTheCloseButtonClosesTheWindow) {
    const Ranklist::ListPtr held = std::make_shared<Ranklist::RLCellPlayerinfos>();
    held->type = 11;
    board->ResetDdate(held);
    ASSERT_EQ(board->info(), held);
    view->RefershUpdate();
    EXPECT_EQ(board->info(), ranking.nationWarRankModel()->Find(11))
        << "the right-hand list takes the model's board of the type it holds";

    view->CloseRankView();
    EXPECT_EQ(closed, std::vector<int>{NationWarRankView::kMenuId});
}

} // namespace
} // namespace Vek::Module::NationWar
